/*
 * Keeps a target's handlers and update rules by command id, and walks a route of targets to find a
 * command's state or to run it. Running asks for the state first, so a rule on one target can
 * block a handler on another.
 */
#include "platform/ui/command_target.h"

namespace ovt::ui {

void CommandTarget::handleRange(int first, int last, std::function<void(int)> action) {
    ranges_.push_back({{first, last}, std::move(action)});
}

bool CommandTarget::runCommand(int id) {
    if (auto it = actions_.find(id); it != actions_.end()) {
        it->second();
        return true;
    }
    // Exact ids come before ranges; where ranges overlap, the one added first wins.
    for (const auto& [range, action] : ranges_)
        if (id >= range.first && id <= range.second) {
            action(id);
            return true;
        }
    return false;
}

bool CommandTarget::updateCommand(CommandState& state) const {
    if (auto it = rules_.find(state.id); it != rules_.end()) {
        // Enabled is set before the rule runs, so a rule that only sets the check mark or text
        // leaves the command enabled.
        state.enabled = true;
        it->second(state);
        return true;
    }
    if (actions_.contains(state.id)) {
        state.enabled = true;
        return true;
    }
    for (const auto& [range, action] : ranges_)
        if (state.id >= range.first && state.id <= range.second) {
            state.enabled = true;
            return true;
        }
    return false;
}

CommandState commandState(const CommandRoute& route, int id) {
    CommandState state;
    state.id = id;
    for (const CommandTarget* target : route)
        if (target != nullptr && target->updateCommand(state)) return state;
    return state;
}

bool executeCommand(const CommandRoute& route, int id) {
    if (!commandState(route, id).enabled) return false;
    for (CommandTarget* target : route)
        if (target != nullptr && target->runCommand(id)) return true;
    return false;
}

}  // namespace ovt::ui
