/*
 * Stands in for the message-box hook while an object of this class lives, logging each call and
 * taking its answer from a queue that script() extends.
 */
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

ScriptedMessageBoxes::ScriptedMessageBoxes() { platform::setMessageBoxHook(&hook, this); }

ScriptedMessageBoxes::~ScriptedMessageBoxes() { platform::setMessageBoxHook(nullptr, nullptr); }

void ScriptedMessageBoxes::script(std::initializer_list<int32_t> answers) {
    answers_.insert(answers_.end(), answers);
}

int32_t ScriptedMessageBoxes::hook(const char* caption, const char* text, int32_t style,
                                   int32_t owner, void* self) {
    // The hook is static, so self must point to a live fake; a host that installs it another way
    // has to pass one too.
    auto& fake = *static_cast<ScriptedMessageBoxes*>(self);
    fake.shown_.push_back({caption, text, style, owner});
    if (fake.answers_.empty()) return fake.defaultAnswer_;
    const int32_t answer = fake.answers_.front();
    fake.answers_.pop_front();
    return answer;
}

}  // namespace ovt::testing
