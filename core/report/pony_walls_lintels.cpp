// Pony walls and basement floor headers of the house description with their
// codes, the lintels of the main walls, foundations and pony walls, the
// house's own lintels in use, and the rule that closes the foundations.
//
// A pony wall that stands on no foundation, and a floor header without net
// area, are left out and count as uncoded; the house itself is not changed.
#include <algorithm>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/code_list.h"
#include "core/report/description_blocks.h"
#include "core/report/house_elements.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kPonyWallHeading = 1037,
    kHeaderHeading = 1049,
    kElementLine = 1048,
    kPonyWallCodes = 1043,
    kHeaderCodes = 1050,
    kCodesEnd = 1394,
    kLintelHeading = 1507,
    kLintelFirstLine = 1508,
    kLintelFurtherLine = 1509,
    kUserLintelHeading = 1512,
    kUserLintelLine = 1513,
};
constexpr int32_t kWallTypes = 449;
constexpr float kSmallestHeaderArea = 0.01f;

// The foundation slot of a pony wall or header, 0 for none.
int32_t foundationOf(int32_t slot) { return slot >= 1 && slot <= int32_t(maxFoundations) ? slot : 0; }
int32_t ponyWallFoundation(int32_t j) { return foundationOf(RAWDAT.PonyFnd(std::size_t(j))); }
bool ponyWallListed(int32_t j) { return ponyWallFoundation(j) != 0; }
bool headerListed(int32_t j) { return CALDAT.CmpA(kFloorHeaders, j) > kSmallestHeaderArea; }

std::string foundationName(int32_t slot) {
    return slot == 0 ? std::string() : std::string(trimmed(BSMT96C.FndName(slot).view()));
}

void elementLine(int32_t kind, int32_t j, int32_t slot, const std::string& lintel) {
    writeNumbered(kElementLine,
                  {RAWCHR.componentLabel(kind, j), slot, foundationName(foundationOf(slot)),
                   RAWCHR.componentCodeName(kind, j), lintel, listItemText(kWallTypes, RAWDAT.CmpInt(kind, 1, j)),
                   RAWDAT.CmpInt(kind, 2, j), RAWDAT.CmpInt(kind, 3, j), RAWDAT.CmpRel(kind, 1, j),
                   RAWDAT.CmpRel(kind, 2, j), CALDAT.CmpA(kind, j), CALDAT.ELANET(kind, j)});
}

// The element lines of a kind, headed once before the first listed one.
template <typename Listed, typename Line>
void elementLines(Description& d, int32_t kind, int32_t heading, Listed listed, Line line) {
    bool first = true;
    for (int32_t j = 1; j <= elementCount(kind); ++j) {
        if (!listed(j)) continue;
        if (first) writeNumbered(heading, {d.P, d.U2, d.U2, d.U3a, d.U3b});
        first = false;
        d.P = d.M;
        line(j);
    }
}

// The library wall codes of a kind's listed elements with their
// descriptions and, with the marker file, their layers.
template <typename Listed>
void elementCodes(const Description& d, int32_t kind, Listed listed, int32_t heading, std::string_view banner) {
    CodeList list;
    for (int32_t j = 1; j <= elementCount(kind); ++j) {
        const std::string_view code = RAWCHR.CmpCod(kind, j).view();
        if (listed(j) && code[0] == '1' && code[1] != '1') {
            list.add(RAWCHR.componentCodeName(kind, j).view(), code, describeStructure);
        }
    }
    if (!list.empty()) {
        writeNumbered(heading, {d.S});
        list.write(1501, 1502);
        writeNumbered(kCodesEnd, {});
    }
    if (d.layerDetails) writeLayerDetails(list, banner, d.S);
}

// The lintels of the main walls, foundations and pony walls, and the house's
// own lintels that walls name.
class Lintels {
public:
    Lintels() : userFlags_(std::size_t(std::clamp<int32_t>(CODAT1.LNumCds(), 0, int32_t(userLintels))), false) {}

    void collect() {
        for (int32_t j = 1; j <= elementCount(kMainWalls); ++j) {
            take(RAWCHR.LntRef(1, j).view(), RAWCHR.LntName(j, 1).view(), true);
        }
        for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) {
            const int32_t t = BSMT96.iFndatn(i, 1);
            if (t == 2 || (t >= 4 && t <= 7)) take(BSMT96C.FndLntCode(i).view(), BSMT96C.FndLntNm(i).view(), false);
        }
        const int32_t ponyWalls = elementCount(kPonyWalls);
        for (int32_t j = 1; j <= ponyWalls; ++j) {
            const int32_t f = ponyWallFoundation(j);
            if (f == 0) {
                writeFormat("(a,3i4)", {"Error @Lintels in Pony walls", ponyWalls, j, RAWDAT.PonyFnd(std::size_t(j))});
                return;
            }
            take(RAWCHR.LntRef(3, f).view(), RAWCHR.LntName(f, 2).view(), true);
        }
    }

    void write(const Description& d) const {
        if (!list_.empty()) {
            writeNumbered(kLintelHeading, {d.M});
            list_.write(kLintelFirstLine, kLintelFurtherLine);
        }
        if (std::find(userFlags_.begin(), userFlags_.end(), true) == userFlags_.end()) return;
        writeNumbered(kUserLintelHeading, {d.S});
        for (std::size_t k = 1; k <= userFlags_.size(); ++k) {
            if (!userFlags_[k - 1]) continue;
            const std::string reference = std::string(CODAT2.LCodID(k).view().substr(1, 2)) + " ";
            writeNumbered(kUserLintelLine, {CODAT2.LintelName()(k), reference, CODAT2.uLinStr(k)});
        }
    }

private:
    void take(std::string_view reference, std::string_view name, bool userLintelsFlagged) {
        const char first = reference[0];
        if (first >= '0' && first <= '2') {
            list_.add(name, reference, describeLintel);
        } else if (first == 'L' && userLintelsFlagged) {
            for (std::size_t k = 1; k <= userFlags_.size(); ++k) {
                if (CODAT2.LCodID(k).view().substr(0, 3) == reference) {
                    userFlags_[k - 1] = true;
                    break;
                }
            }
        }
    }

    CodeList list_;
    std::vector<bool> userFlags_;
};

}  // namespace

void writePonyWallsAndLintels(Description& d) {
    elementLines(d, kPonyWalls, kPonyWallHeading, ponyWallListed, [&d](int32_t j) {
        elementLine(kPonyWalls, j, RAWDAT.PonyFnd(std::size_t(j)),
                    lintelText(RAWCHR.LntRef(3, std::size_t(j)).view(), d.notApplicable));
    });
    elementLines(d, kFloorHeaders, kHeaderHeading, headerListed,
                 [&d](int32_t j) { elementLine(kFloorHeaders, j, RAWDAT.HdrFnd(std::size_t(j)), d.notApplicable); });
    elementCodes(d, kPonyWalls, ponyWallListed, kPonyWallCodes,
                 "(//a1,'  *** Pony Wall Code Layer Details demo Jan/2001 ***')");
    elementCodes(d, kFloorHeaders, headerListed, kHeaderCodes,
                 "(//a1,'  *** Basement Floor Header Code Layer Details Jan/2001 ***')");
    Lintels lintels;
    lintels.collect();
    lintels.write(d);
    if (d.foundationUserCodes >= 1) writeFormat("(1x,t27,a)", {std::string(26, '-')});
}

}  // namespace ovt::report
