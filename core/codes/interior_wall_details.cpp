/*
 * Checks the insulation sections of a quick-entry foundation and turns their area shares and
 * resistances into one composite resistance per block. SETIWD goes over the model first and then
 * the case images; checkStore copies the details of each into one array, lets IWDCAL work on it
 * through DetailCheck, and writes the array back only when a section was reset. The same steps
 * serve model and images because DetailStore hides where the values live. The wall composites of
 * crawl spaces, which IWDCAL leaves out, are worked out last from the image values.
 */
#include "core/codes/interior_wall_details.h"

#include <algorithm>
#include <string>

#include "core/house/case_images.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr float kRPerRsi = 5.678263f;
// The least insulation of a section, R units (imperial).
constexpr float kLeastSectionR = 0.71f;
constexpr float kWallFilm = 0.346f;
constexpr float kSlabFilm = 0.173f;
// Lower limit of the summed share over resistance. It keeps the division off zero and holds 100 /
// sum to at most 1000, which is also the quotient of a block without shares.
constexpr float kLeastSum = 0.1f;

constexpr int32_t kFirstCrawlSpaceType = 7;
constexpr int32_t kLastCrawlSpaceType = 9;
constexpr int32_t kCaseLabels = 54;
constexpr int32_t kFoundationTypeLabels = 545;

// Messages of a reset section: interior, exterior, slab of a basement, and
// the floor of a crawl space or slab.
constexpr int32_t kInteriorReset = 1586;
constexpr int32_t kExteriorReset = 1587;
constexpr int32_t kSlabReset = 1588;
constexpr int32_t kFloorReset = 1589;

// Quick-entry values: the 32 details from 198, the three composites, and
// the codes of the crawl-space walls and the slab.
constexpr std::size_t kFirstDetail = 198;
constexpr std::size_t kDetails = 32;
constexpr std::size_t kInteriorComposite = 107;
constexpr std::size_t kExteriorComposite = 89;
constexpr std::size_t kSlabComposite = 71;
constexpr std::size_t kCrawlWallCode = 4;
constexpr std::size_t kSlabCode = 10;
constexpr std::size_t kUpgradeOption = 66;

struct Block {
    // Four percentages start here and their four resistances follow: with first = 25 the shares
    // are details 25 to 28 and the resistances 29 to 32.
    int32_t first;    // detail number of the first percentage
    float film;       // surface film, RSI
    int32_t message;  // message of a reset section
    int32_t result;   // detail number of the composite
};

// Works in place on the caller's array and flag, so both must outlive the object. The flag is set
// to 1 but not cleared here; the caller starts it at 0.
class DetailCheck {
public:
    DetailCheck(int32_t section, int32_t type, bool metric, bool show, DetailValues& values, int32_t& changed)
        : section_(section), type_(type), metric_(metric), show_(show), values_(values), changed_(changed) {}

    // Sections act as parallel paths: each share is divided by resistance plus film, and the film
    // is taken off the result again. Metric example with film 0.346, 50 % at RSI 2 and 50 % at 0:
    // 50 / 2.346 + 50 / 0.346 = 165.8, and 100 / 165.8 - 0.346 = 0.257.
    void block(const Block& b) {
        const float film = metric_ ? b.film : b.film * kRPerRsi;
        // The limit is kept in R units, so metric resistances are compared with 0.71 / 5.678 =
        // 0.125.
        const float least = metric_ ? kLeastSectionR / kRPerRsi : kLeastSectionR;
        float sum = 0.0f;
        for (int32_t i = 1; i <= 4; ++i) {
            const float p = at(b.first + i - 1);
            float& r = at(b.first + 3 + i);
            // A resistance of exactly 0 counts as uninsulated and raises no message. A section
            // without a share is not reset and adds nothing to the sum.
            if (p > 0.0f && r > 0.0f && r < least) {
                changed_ = 1;
                if (show_) {
                    CAPMB(title(), composeLine(messageText(b.message), {listItemText(kCaseLabels, section_), i, r, least}));
                }
                // Reset only after the message, which still has to show the entered resistance.
                r = 0.0f;
            }
            sum += p / (r + film);
        }
        at(b.result) = 100.0f / std::max(sum, kLeastSum) - film;
    }

private:
    float& at(int32_t n) { return values_[static_cast<std::size_t>(n - 1)]; }
    std::string title() const { return "OvtCore - " + listItemText(kFoundationTypeLabels, type_); }

    int32_t section_;
    int32_t type_;
    bool metric_;
    bool show_;
    DetailValues& values_;
    int32_t& changed_;
};

// The quick-entry values or one case image, read and written alike.
struct DetailStore {
    float (*value)(std::size_t c, std::size_t n);
    void (*setValue)(std::size_t c, std::size_t n, float v);
    int32_t (*flag)(std::size_t c, std::size_t n);
    void (*setCode)(std::size_t c, std::size_t n, std::string_view code);
};

// The model holds one set of values, so its accessors ignore the case number.
float modelValue(std::size_t, std::size_t n) { return QEM001.QemRel(n); }
void setModelValue(std::size_t, std::size_t n, float v) { QEM001.QemRel(n) = v; }
int32_t modelFlag(std::size_t, std::size_t n) { return QEM001.QemRelFlg(n); }
void setModelCode(std::size_t, std::size_t n, std::string_view code) { QEM002.QemCod(n).assign(code); }
void setImageCode(std::size_t c, std::size_t n, std::string_view code) { setCaseCode(c, n, chars<10>(code)); }

constexpr DetailStore kModel{modelValue, setModelValue, modelFlag, setModelCode};
constexpr DetailStore kImage{caseValue, setCaseValue, caseValueFlag, setImageCode};

bool crawlSpace(int32_t type) { return type >= kFirstCrawlSpaceType && type <= kLastCrawlSpaceType; }

// Checks the details of one store (section 1 the model or the base image,
// 2 the upgrade image) and writes them back when a section was reset.
void checkStore(const DetailStore& store, std::size_t c, int32_t type, bool metric, bool show) {
    const bool basement = type < kFirstCrawlSpaceType;
    const bool slab = store.flag(c, kSlabComposite) != 0;
    // From type 7 on the wall blocks stay unselected, whatever their flags say.
    const bool interior = basement && store.flag(c, kInteriorComposite) != 0;
    const bool exterior = basement && store.flag(c, kExteriorComposite) != 0;
    DetailValues values{};
    for (std::size_t n = 1; n <= kDetails; ++n) values[n - 1] = store.value(c, kFirstDetail + n - 1);
    values[32] = store.value(c, kInteriorComposite);
    values[33] = store.value(c, kExteriorComposite);
    values[34] = store.value(c, kSlabComposite);
    int32_t changed = 0;
    IWDCAL(static_cast<int32_t>(c), type, metric, interior, exterior, slab, show, values, changed);
    // IWDCAL recomputes the composites of selected blocks even without a reset; leaving here keeps
    // the stored ones as they were.
    if (changed == 0) return;
    for (std::size_t n = 1; n <= kDetails; ++n) store.setValue(c, kFirstDetail + n - 1, values[n - 1]);
    if (basement) {
        store.setValue(c, kInteriorComposite, values[32]);
        store.setValue(c, kExteriorComposite, values[33]);
    }
    store.setValue(c, kSlabComposite, values[34]);
    if (slab) store.setCode(c, kSlabCode, "00000");
}

// The composite of a crawl space's wall sections, without films; a section
// with a share and no resistance makes it 0.
float crawlSpaceComposite(std::size_t c) {
    // Example: 50 % at 2 and 50 % at 4 give 25 + 12.5 = 37.5, so the composite is 100 / 37.5 =
    // 2.67.
    float sum = 0.0f;
    for (std::size_t i = 1; i <= 4; ++i) {
        const float p = caseValue(c, kFirstDetail + i - 1);
        const float r = caseValue(c, kFirstDetail + i + 3);
        if (p <= 0.0f) continue;
        // Without a film there is nothing to keep the divisor below off zero.
        if (r <= 0.0f) return 0.0f;
        sum += p / r;
    }
    return 100.0f / std::max(sum, kLeastSum);
}

}  // namespace

void IWDCAL(int32_t section, int32_t type, bool metric, bool interior, bool exterior, bool slab, bool show,
            DetailValues& values, int32_t& changed) {
    DetailCheck check(section, type, metric, show, values, changed);
    if (type < kFirstCrawlSpaceType) {
        if (interior) check.block({1, kWallFilm, kInteriorReset, 33});
        if (exterior) check.block({9, kWallFilm, kExteriorReset, 34});
        if (slab) {
            check.block({25, kSlabFilm, kSlabReset, 35});
            ROUTSTR(composeLine("(a,f10.3)", {" Details", values[34]}));
        }
    } else if (slab) {
        check.block({25, kSlabFilm, kFloorReset, 35});
    }
}

void SETIWD() {
    const int32_t type = QEM001.QemOpt(7);
    const bool metric = QEM001.QemOpt(6) < 2;
    checkStore(kModel, kBaseCase, type, metric, true);
    const std::size_t images = QEM001.QemOpt(kUpgradeOption) > 0 ? kUpgradeCase : kBaseCase;
    // The base image is checked silently because the model's check has already run with messages
    // on; the upgrade image reports its own resets.
    for (std::size_t c = kBaseCase; c <= images; ++c) checkStore(kImage, c, type, metric, c == kUpgradeCase);
    if (!crawlSpace(type) || QEM001.QemRelFlg(kInteriorComposite) == 0) return;
    for (std::size_t c = kBaseCase; c <= images; ++c) {
        const float r = crawlSpaceComposite(c);
        setCaseValue(c, kInteriorComposite, r);
        setImageCode(c, kCrawlWallCode, "0000000000");
        // The model is kept in step with the base image, so value and code are set in both.
        if (c == kBaseCase) {
            QEM001.QemRel(kInteriorComposite) = r;
            QEM002.QemCod(kCrawlWallCode).assign("0000000000");
        }
    }
}

}  // namespace ovt
