/*
 * Looks up the feature codes of a foundation configuration and turns them into lines of
 * descriptive text. The codes come from numbered selection lists, read together into one table
 * that BSMCFGL builds on demand and rebuilds when the language word changes. BSMCFG gets its codes
 * from BSMCFGL and adds the title and one message per code. A read error is kept with the table,
 * so later calls return it until the table is rebuilt or reset.
 */
#include "core/services/params/foundation_configurations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/format/format.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kFirstList = 1060;
constexpr int32_t kItemsPerList = 14;
constexpr int32_t kSetsPerItem = 4;
constexpr int32_t kHighestCode = 47;
constexpr std::string_view kItemFormat = "(4(8i2))";

using SetCodes = std::array<int32_t, kFeatureCodes>;

struct FeatureTable {
    bool built = false;
    int32_t language = 0;
    int32_t status = 0;
    // Indexed by configuration number minus one.
    std::array<SetCodes, maxParameterSets> codes{};
};

FeatureTable table;

// Reads one item of a list into the codes of its four configurations; the
// read status.
int32_t readItem(int32_t list, int32_t item, int32_t line) {
    Chars<64> label;
    int32_t at = item;
    GETTGL(list, at, label);
    std::vector<format::Target> targets;
    for (int32_t s = 0; s < kSetsPerItem; ++s) {
        for (int32_t& code : table.codes[kSetsPerItem * (line - 1) + s]) targets.emplace_back(code);
    }
    const std::string_view record = label.view();
    const int32_t status = format::read(std::span(&record, 1), kItemFormat, targets);
    if (status != format::kOk) {
        ROUTSTR(" Dum64c=<--" + std::string(label.view()));
        return status;
    }
    return 0;
}

void buildTable() {
    table = FeatureTable{};
    // Both divisions round up. For 57 configurations there are 15 lines and 2 lists, and
    // configuration 57 is the first of item 1 in list 1061.
    const int32_t lines = (DIRWTH.NPARM + 3) / 4;
    const int32_t lists = (lines + kItemsPerList - 1) / kItemsPerList;
    for (int32_t s = 1; s <= lists; ++s) {
        const int32_t list = kFirstList + s - 1;
        for (int32_t j = 1; j <= kItemsPerList; ++j) {
            const int32_t line = kItemsPerList * (s - 1) + j;
            if (line > lines) break;
            const int32_t error = readItem(list, j, line);
            if (error != 0) {
                ROUTSTR(composeLine("(a,4i6)", {" BSMCFGL NumS, i, j, m", lists, list, j, error}));
                table.status = error;
                // Leaves only the current list; the following lists are still read, so the status
                // kept is that of the last failure.
                break;
            }
        }
    }
    // Set even after a read error, so that failing lists are not read again on every call.
    table.built = true;
    table.language = DEVICE.IODFLT(6);
    if (DEVICE.IODFLT(7) != 0) {
        ROUTSTR(composeLine("(a,3i5)", {" Nparm, NumL", DIRWTH.NPARM, lines, lists}));
    }
}

}  // namespace

void resetFoundationConfigurations() { table = FeatureTable{}; }

}  // namespace ovt

void BSMCFGL(const int32_t& iBsm, int32_t& n, int32_t* codes, int32_t& status) {
    using namespace ovt;
    if (!table.built || table.language != DEVICE.IODFLT(6)) buildTable();
    status = table.status;
    n = 0;
    // Cleared before any check, so a refused call also leaves defined codes behind.
    for (int32_t c = 0; c < kFeatureCodes; ++c) codes[c] = 0;
    if (status != 0 || iBsm < 1 || iBsm > DIRWTH.NPARM) return;
    for (const int32_t code : table.codes[iBsm - 1]) {
        // Codes 3, 12, 0, 5 give 3 and 12 with n = 2; whatever follows the first invalid code is
        // ignored.
        if (code < 1 || code > kHighestCode) break;
        codes[n++] = code;
    }
}

namespace ovt {
namespace {

constexpr int32_t kTitleMessage = 6001;
constexpr int32_t kFirstFeatureMessage = 12000;
constexpr int32_t kNoFeatures = 234;

// Lines count from 1. Each is padded with blanks to its full width without a terminating null, and
// a longer value is cut.
void putLine(char* text, int32_t line, std::string_view value) {
    char* out = text + static_cast<std::ptrdiff_t>(line - 1) * kDescriptionLineSize;
    const std::size_t size = std::min<std::size_t>(value.size(), kDescriptionLineSize);
    std::fill(out, out + kDescriptionLineSize, ' ');
    std::copy_n(value.data(), size, out);
}

}  // namespace
}  // namespace ovt

void BSMCFG(int32_t* iBsm, int32_t* n, char* text, int32_t* status) {
    using namespace ovt;
    const int32_t set = *iBsm;
    int32_t count = 0;
    std::array<int32_t, kFeatureCodes> codes{};
    BSMCFGL(set, count, codes.data(), *status);
    *n = 0;
    if (*status != 0) return;
    int32_t lines = 0;
    if (set < 1 || set > DIRWTH.NPARM) {
        const std::string first = "ERROR in call to BSMCFG";
        const std::string second = composeLine("(a,2i5,a)", {" Nparm, iBsm", DIRWTH.NPARM.get(), set, " <--Bad iBsm"});
        putLine(text, 1, first);
        putLine(text, 2, second);
        ROUTSTR(first);
        ROUTSTR(second);
        // Counts the second error line only; the first is added below, where a valid configuration
        // adds its title.
        lines = 1;
    } else {
        putLine(text, 1, trimmed(composeLine(messageText(kTitleMessage), {std::string(PARMCH.PRMNAM(set).view())})));
        for (int32_t j = 1; j <= count; ++j) putLine(text, 1 + j, trimmed(messageText(kFirstFeatureMessage + codes[j - 1])));
        lines = count;
    }
    // A configuration with no line of features, and a bad number, are
    // refused; the error lines of a bad number stay counted.
    if (lines == 0 || set < 1 || set > DIRWTH.NPARM) {
        *status = set >= kNoFeatures + 1 ? set : kNoFeatures;
        ROUTSTR(composeLine("(a,3i6)", {" Nparm, iBsm <--Bad iBsm", *status, DIRWTH.NPARM.get(), set}));
    }
    // Adds the title line: 8 features make 9 lines.
    if (lines != 0) lines += 1;
    *n = lines;
}
