// Start-up's quick-entry code tables: the construction codes that the quick-entry model
// offers for its walls and ceilings, from numbered selection lists.
//
// A wall list: item 1 holds n, the number of wall types, then the number
// c(t) of insulation choices of each type; item 2 holds n + 1 further
// numbers; from item 3 on the codes of type after type, five to an item
// ("(5(a10,2x))"), each type starting on a fresh item. Item 1 and item 2 go
// to two rows of QemLst, the codes to the type's row of a code table.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kCodesPerItem = 5;
constexpr int32_t kCeilingCodes = 15;
constexpr std::string_view kNoCode = "0000000000";

template <std::size_t Types>
using CodeTable = Array<Chars<10>, Types, 12>;

struct WallList {
    int32_t number;
    std::string_view numberFormat;
    int32_t countRow;  // row of QemLst for item 1; item 2 goes 3 rows below
};

Chars<64> listItem(int32_t list, int32_t item) {
    Chars<64> label;
    GETTGL(list, item, label);
    return label;
}

// The sixteen numbers of item `item` (blank fields read as 0).
Array<I4, 16> readNumbers(const WallList& w, int32_t item) {
    Array<I4, 16> n{};
    const Chars<64> label = listItem(w.number, item);
    format::read(label.view(), w.numberFormat,
                 {n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10), n(11), n(12), n(13), n(14),
                  n(15), n(16)});
    return n;
}

// Types and choices beyond what the code table holds are refused: the
// list is reported and its table left at "0000000000".
template <std::size_t Types>
bool fits(const WallList& w, const Array<I4, 16>& counts) {
    const int32_t types = counts(1);
    bool ok = types >= 0 && types <= int32_t(std::min<std::size_t>(Types, 15));
    for (int32_t t = 1; ok && t <= types; ++t) ok = counts(t + 1) >= 0 && counts(t + 1) <= 12;
    if (!ok) {
        const std::string line = composeLine("(a,i5,a)", {" Wall list", w.number, " does not fit its code table"});
        ROUTSTR(line);
        COREMB(line);
    }
    return ok;
}

template <std::size_t Types>
void readWallList(const WallList& w, CodeTable<Types>& codes) {
    const Array<I4, 16> counts = readNumbers(w, 1);
    if (!fits<Types>(w, counts)) return;
    const Array<I4, 16> lists = readNumbers(w, 2);
    for (int32_t k = 1; k <= 16; ++k) {
        QEM001.QemLst(w.countRow, k) = counts(k);
        QEM001.QemLst(w.countRow + 3, k) = lists(k);
    }
    int32_t item = 3;
    for (int32_t t = 1; t <= counts(1); ++t) {
        for (int32_t first = 1; first <= counts(t + 1); first += kCodesPerItem, ++item) {
            const Chars<64> label = listItem(w.number, item);
            std::vector<format::Target> targets;
            for (int32_t i = first; i < first + kCodesPerItem && i <= counts(t + 1); ++i) {
                targets.emplace_back(codes(t, i));
            }
            const std::string_view record = label.view();
            format::read(std::span(&record, 1), "(5(a10,2x))", targets);
        }
    }
}

void readCeilingList(int32_t list, int32_t roof) {
    for (int32_t i = 1; i <= kCeilingCodes; ++i) {
        QEM002.QemCodTbD(roof, i).assign(listItem(list, i).view().substr(0, 10));
    }
}

template <typename Table>
void clear(Table& table) {
    for (Chars<10>& code : table) code.assign(kNoCode);
}

}  // namespace

void fillQuickEntryCodeTables() {
    Qem002Record& q = QEM002;
    clear(q.QemCodTbA);
    clear(q.QemCodTbB);
    clear(q.QemCodTbC);
    clear(q.QemCodTbD);
    readWallList({1020, "(16i5)", 1}, q.QemCodTbA);
    readWallList({1021, "(16i5)", 2}, q.QemCodTbC);
    readWallList({1055, "(16i4)", 3}, q.QemCodTbB);
    readCeilingList(1041, 1);
    readCeilingList(1042, 2);
}

}  // namespace ovt
