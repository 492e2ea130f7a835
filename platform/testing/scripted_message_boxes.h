// A message-box hook for tests: records every box and answers from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace ovt::testing {

struct ShownBox {
    std::string caption;
    std::string text;
    int32_t style;
    int32_t owner;

    int32_t buttons() const { return style & platform::kButtonSetMask; }
};

class ScriptedMessageBoxes {
public:
    // Installs this fake as the platform's hook; uninstalls on destruction.
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // The next boxes answer these button codes in order; once the script is
    // used up every box answers the default (OK unless changed).
    void script(std::initializer_list<int32_t> answers);
    void setDefaultAnswer(int32_t answer) { defaultAnswer_ = answer; }

    const std::vector<ShownBox>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

    // The hook itself, for hosts that install it through another entry.
    static int32_t hook(const char* caption, const char* text, int32_t style, int32_t owner,
                        void* self);

private:
    std::vector<ShownBox> shown_;
    std::deque<int32_t> answers_;
    int32_t defaultAnswer_ = platform::kButtonOk;
};

}  // namespace ovt::testing
