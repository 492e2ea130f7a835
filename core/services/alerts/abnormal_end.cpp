#include "core/services/alerts/abnormal_end.h"

#include <algorithm>
#include <string>

#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/io_status.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kAbnormalEndMessage = 1061;
constexpr int32_t kShutdownMessage = 1062;
constexpr int32_t kFileProblemMessage = 1222;
constexpr int32_t kFileNameProblemMessage = 1637;
constexpr int32_t kReadOnlyFileMessage = 1226;
constexpr int32_t kReadOnlyFolderMessage = 1236;
constexpr std::size_t kLineWidth = 256;
constexpr std::size_t kFileErrorWidth = 1024;

// A report raised while a report is being shown (a text it needs is missing
// from the text files) is dropped, so the two cannot call each other forever.
bool reporting = false;

void show(std::string line, std::size_t width) {
    line.resize(std::min(line.size(), width));
    COREMB(line);
}

}  // namespace

void ABTERM(int32_t code) {
    if (reporting) return;
    reporting = true;
    // Before the texts are loaded the built-in table answers 1061 and 1062.
    show(composeLine(messageText(kAbnormalEndMessage), {code}), kLineWidth);
    if (code > 0) {
        show(textsLoaded() ? composeLine(messageText(code), {})
                           : composeLine("(a,I6,a,2h -)", {" String NOT LOADED #", code}),
             kLineWidth);
    }
    show(composeLine(messageText(kShutdownMessage), {}), kLineWidth);
    reporting = false;
}

void FILERR(std::string_view name, int32_t iostat) {
    const std::string_view file = trimmed(name);
    std::string line;
    switch (iostat) {
        case kFileNameOnlyStatus: line = composeLine(messageText(kFileNameProblemMessage), {file}); break;
        case kIoFileReadOnly: line = composeLine(messageText(kReadOnlyFileMessage), {file}); break;
        case kIoFolderReadOnly: line = composeLine(messageText(kReadOnlyFolderMessage), {file}); break;
        default: line = composeLine(messageText(kFileProblemMessage), {file, iostat});
    }
    line.resize(std::min(line.size(), kFileErrorWidth));
    COREMB(line);
    ROUTSTR(line);
}

}  // namespace ovt
