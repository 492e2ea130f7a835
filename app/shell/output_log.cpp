/*
 * Collects text in one string made on first use; the limit is checked before appending, so the log
 * can end above it.
 */
#include "app/shell/output_log.h"

namespace ovt::shell {

std::string& OutputLogText() {
    static std::string text;
    return text;
}

int32_t AppendOutputLog(const char* text) {
    std::string& log = OutputLogText();
    if (log.size() > kOutputLogLimit) log.clear();
    log += text;
    return 0;
}

}  // namespace ovt::shell
