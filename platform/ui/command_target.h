// Commands and their update rules.
//
// A command (a menu item, toolbar button or accelerator, by id) goes along
// a route of targets — the active view, its document, its frame, the main
// frame, the application — and the first target that handles it wins. The
// same route decides its state: the first target with an update rule for
// the id sets enabled, checked and text; else the first with a handler
// enables it; a command nobody handles is disabled. The state is checked
// again when the command fires, so a disabled command's key does nothing.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace ovt::ui {

struct CommandState {
    int id = 0;
    bool enabled = false;
    bool checked = false;
    std::optional<QString> text;  // a new menu text, when the rule gives one
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    void handle(int id, std::function<void()> action) { actions_[id] = std::move(action); }
    void handleRange(int first, int last, std::function<void(int)> action);
    void updateWith(int id, std::function<void(CommandState&)> rule) { rules_[id] = std::move(rule); }

    // True when this target handled the command.
    bool runCommand(int id);
    // True when this target decided the state.
    bool updateCommand(CommandState& state) const;

private:
    std::map<int, std::function<void()>> actions_;
    std::vector<std::pair<std::pair<int, int>, std::function<void(int)>>> ranges_;
    std::map<int, std::function<void(CommandState&)>> rules_;
};

using CommandRoute = std::vector<CommandTarget*>;

CommandState commandState(const CommandRoute& route, int id);
// Runs the command when its state is enabled; false when it is disabled or
// nobody handled it.
bool executeCommand(const CommandRoute& route, int id);

}  // namespace ovt::ui
