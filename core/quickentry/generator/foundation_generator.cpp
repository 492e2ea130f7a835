/*
 * Turns the model's foundation choice and the outer house sides into foundation 1 of the house
 * record. BuildFdn works out the inside plan, lets the user's area and perimeter override it,
 * stores the exposed length and then passes the plan to the crawl-space, slab or basement step;
 * walkouts go to BuildWalkout instead. The steps communicate through global records, so order
 * matters: the exposed length must be stored before the basement sizes its floor header, and the
 * pony wall's resistance must be settled before the garage wall uses it. Any early return leaves
 * status at 0.
 */
#include "core/quickentry/generator/foundation_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/quickentry/footprint_dimensions.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/generator/foundation_configuration.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/walkout.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/path_helpers.h"
#include "core/services/texts/text_store.h"
#include "platform/paths.h"

namespace ovt::generator {
namespace {

constexpr int32_t kTooSmallMessage = 2205;  // format: width, depth
// rFndatn(i, 26): the foundation's air volume, which the crawl space's air
// change and the report read.
constexpr int32_t kAirVolume = 26;
constexpr int32_t kFoundationNames = 954;
constexpr std::string_view kSwitchFile = "Quessel.OVT";
constexpr float kRsiMin = 0.1f;             // smallest resistance of a wall, m2K/W
constexpr float kSmallestExposedFloor = 0.05f;  // m2
constexpr int32_t kSideFromAreaAndPerimeter = 2;  // DIMENSIONSF function
constexpr int32_t kPonyWallCode = 39;             // QEMFUN: pony wall code and RSI into QemRel(90)
constexpr int32_t kPonyWallWithoutConstructionAlert = 938;
constexpr int32_t kPonyWallAboveTheWallAlert = 936;

// Unknown means the disk has not been asked yet; the other two values are the remembered answer.
enum class SwitchFile { Unknown, Absent, Present };
SwitchFile switchFile = SwitchFile::Unknown;

// The answer is kept after the first look, so a switch file added or removed later goes unnoticed
// until forgetParameterSetSwitch puts the state back to Unknown.
bool showsParameterSet() {
    if (switchFile == SwitchFile::Unknown) {
        PathField home = FILNAM.HOMDIR;
        FIXPATH(std::span<char>(home.c, home.size()));
        // The directory is trimmed first, as padding would otherwise end up between it and the
        // file name.
        const std::string path = std::string(trimmed(home.view())) + std::string(kSwitchFile);
        switchFile = platform::resolveExisting(path) ? SwitchFile::Present : SwitchFile::Absent;
    }
    return switchFile == SwitchFile::Present;
}

// The DFLTD01 column, area and perimeter elements of each generated class.
struct ClassColumns {
    // column picks the DFLTD01(3, column) factor that scales the plan; the two elements index the
    // QemRel values that may replace the computed area and perimeter.
    int32_t column, areaElement, perimeterElement;
};
// Both basement kinds share elements 45 and 51 and differ only in their column. Walkout kinds
// never get here, because BuildFdn branches off before the call.
ClassColumns columnsOf(int32_t kind) {
    switch (kind) {
        case qem::kCrawlSpaceKind: return {1, 46, 52};
        case qem::kSlabKind: return {4, 47, 53};
        case qem::kShallowBasementKind: return {2, 45, 51};
        default: return {3, 45, 51};
    }
}

// Without an overlap the area stays as the storeys left it, marked the
// user's only when typed in Geometry Details: the one the storeys give the
// floor over the garage is the garage's, which goes with the garage.
void exposedFloorOverGarage(bool overlap, float garageArea) {
    Qem001Record& m = QEM001;
    if (!overlap) {
        // A remnant of 0.05 m2 or less is cleared along with its user flag, so 0.04 becomes 0 and
        // no exposed floor is written below.
        if (m.QemRel(59) <= kSmallestExposedFloor) {
            m.QemRel(59) = 0.0f;
            m.QemRelFlg(59) = 0;
        }
    } else {
        // The garage area is only the starting value: honourUserValue may replace it before it is
        // stored.
        float area = garageArea;
        honourUserValue(59, area);
        m.QemRel(59) = area;
    }
    const float ef = m.QemRel(59);
    ROUTSTR(composeLine("(a,2f10.2)", {" Bsm Garage Ovrhang floor", ef, garageArea}));
    if (ef > kSmallestExposedFloor) writeExposedFloor(ef, "EXPFloor-");
}

// Inside width, depth, area and perimeter. A and P need not agree with W and D: a garage reduces A
// alone, and the user's values can replace either one.
struct Plan {
    float W, D, A, P;
};

// The basement heights the user did not enter take the defaults of a
// basement with pony walls. Those kept from before the pony walls were
// chosen leave a part above grade no higher than the default pony wall,
// so no concrete wall above grade at all.
void heightsOfABasementWithPonyWalls() {
    Qem001Record& m = QEM001;
    constexpr std::array<std::pair<int32_t, int32_t>, 2> kEnteredAndDefault = {{
        {176, 183},  // the part above grade
        {177, 184},  // the whole basement wall
    }};
    for (const auto& [entered, byDefault] : kEnteredAndDefault) {
        // A default of zero counts as not worked out yet, and copying it would wipe out the height
        // already in the model.
        const bool defaultWorkedOut = m.QemRel(byDefault) > 0.0f;
        if (m.QemRelFlg(entered) == 0 && defaultWorkedOut) m.QemRel(entered) = m.QemRel(byDefault);
    }
}

// The pony wall of a basement: its code, empty without a pony wall; none
// when the pony wall has no construction or leaves no basement wall above
// grade.
std::optional<std::string> ponyWall(const Plan& plan, int32_t Cnr, float& height) {
    Qem001Record& m = QEM001;
    height = 0;
    // The empty string means success without a pony wall, with height 0; basement() gives up only
    // on nullopt.
    if (m.QemOpt(83) != 2) return std::string();
    heightsOfABasementWithPonyWalls();
    if (m.QemRel(96) < 0.01f) m.QemRel(96) = qem::kDefaultPonyHeightMetres;
    height = m.QemRel(96);
    // This test must follow the default heights set above, since they can change QemRel(176), the
    // wall above grade that the pony wall has to fit within.
    if (!qem::ponyWallFits(height, m.QemRel(176))) {
        int32_t answer = 0;
        ALERT(kPonyWallAboveTheWallAlert, kAlertOk, answer);
        return std::nullopt;
    }
    // The height counts as the user's own once it differs from QemRel(186) by more than 0.009:
    // 0.62 against 0.60 sets the flag, 0.605 clears it.
    m.QemRelFlg(96) = std::fabs(height - m.QemRel(186)) > 0.009f ? 1 : 0;
    // Each side loses twice DFLTD01(2, 4). With a 10 by 8 plan and 0.2 there, the perimeter is 2 *
    // (18 - 0.8) = 34.4.
    const float perimeter = 2 * ((plan.W + plan.D) - 4 * m.DFLTD01(2, 4));
    const float area = height * perimeter;
    m.QemRel(91) = area;
    const std::optional<std::string> code = ponyWallCode();
    if (code) writePonyWall(height, perimeter, area, *code, Cnr, "-PW");
    return code;
}

// The basement wall facing the garage (section 9): the pony wall's code and
// RSI, or no code and the basement wall's RSI.
float garageWall(const std::string& ponyCode, int32_t Cnr) {
    // The returned area is added by basement() to its above-grade wall area.
    const Qem001Record& m = QEM001;
    const float height = m.QemRel(176);
    const float length = m.QemRel(15) + m.QemRel(16);
    const float area = height * length;
    writeFoundationSection(kGarageWall, height, length, 2, area, Cnr);
    const bool pony = !ponyCode.empty();
    RAWCHR.SectCod()(kGarageWall, 1).assign(pony ? std::string_view(ponyCode) : qem::kNoCode);
    // The minimum applies only to the basement wall's value; ponyWallCode has already turned down
    // a pony wall whose resistance is not above zero.
    CALDAT.SectRSI(kGarageWall, 1) = pony ? static_cast<float>(m.QemRel(90)) : std::max(kRsiMin, static_cast<float>(m.QemRel(107)));
    RAWDAT.SectNum()(kGarageWall) = 1;
    return area;
}

void crawlSpace(const Plan& plan, int32_t type, int32_t Cnr, WorkResults& rQemRel) {
    Qem001Record& m = QEM001;
    Bsmt96Record& fdn = BSMT96;
    Bsmt96cRecord& texts = BSMT96C;
    const float height = m.QemRel(178);
    // The stored number falls as the type rises: one type higher gives one lower.
    fdn.iFndatn(1, 1) = 13 - type;
    fdn.iFndatn(1, 2) = 1;
    fdn.iFndatn(1, 3) = Cnr;
    fdn.iFndatn(1, 12) = 2;
    fdn.rFndatn(1, 1) = height;
    // The exposed length is capped at P, so the extra 0.001 keeps the recorded perimeter just
    // above it even when every side is exposed.
    fdn.rFndatn(1, 3) = plan.P + 0.001f;
    fdn.rFndatn(1, 5) = plan.A;
    // A set flag on the resistance drops the construction code, so the wall is then described by
    // its RSI alone.
    const std::string_view wall = m.QemRelFlg(107) != 0 ? qem::kNoCode : QEM002.QemCod(4).view();
    const std::string_view above = m.QemRelFlg(88) != 0 ? qem::kNoCode : QEM002.QemCod(8).view();
    texts.cFnd10(1, 1).assign(wall);
    texts.FndNam(1, 2).assign(wall);
    texts.cFnd10(1, 2).assign(above);
    texts.FndNam(1, 4).assign(above);
    // The wall's RSI is passed on only when there is no code, otherwise 0; the value from
    // QemRel(88) goes in either way.
    fdn.rFndatn(1, 15) = isNoCode(wall) ? static_cast<float>(m.QemRel(107)) : 0.0f;
    fdn.rFndatn(1, 16) = m.QemRel(88);
    // The slab step may clamp the insulation choice, so it runs before the configuration is
    // derived from the model's choices.
    slabStep(kCrawlSpaceFloor);
    int32_t config = 0;
    float overlap = 0;
    FdnConfig(kFloorOnly, config, overlap);
    fdn.iFndatn(1, 11) = config;
    fdn.rFndatn(1, 17) = overlap;
    writeFoundationTexts(true);
    const bool heated = m.QemOpt(29) == 1;
    // An unheated crawl space leaves TCRAWL as it was.
    if (heated) RAWDAT.TCRAWL = m.QemRel(8);
    RAWCHR.CSHEAT() = heated ? 'H' : 'U';
    // Floor area times height: 100 m2 at 0.9 m gives 90 m3, which is also stored as the air
    // volume.
    RAWDAT.GenDat(1) = plan.A * height;
    fdn.rFndatn(1, kAirVolume) = RAWDAT.GenDat(1);
    rQemRel(40) = height * plan.P;
    rQemRel(46) = plan.A;
    rQemRel(52) = plan.P;
}

void slab(const Plan& plan, WorkResults& rQemRel) {
    Bsmt96Record& fdn = BSMT96;
    fdn.iFndatn(1, 1) = 3;
    fdn.iFndatn(1, 2) = 1;
    fdn.iFndatn(1, 12) = 2;
    fdn.rFndatn(1, 3) = plan.P + 0.001f;
    fdn.rFndatn(1, 5) = plan.A;
    slabStep(kSlabFloor);
    int32_t config = 0;
    float overlap = 0;
    // With no substitution argument the default applies, so a substituted set is only logged here,
    // even in the full build.
    FdnConfig(kFloorOnly, config, overlap);
    fdn.iFndatn(1, 11) = config;
    fdn.rFndatn(1, 17) = overlap;
    writeFoundationTexts(false);
    rQemRel(47) = plan.A;
    rQemRel(53) = plan.P;
}

bool basement(const Plan& plan, int32_t Cnr, bool garageOverlap, Substitution substitution, WorkResults& rQemRel) {
    Qem001Record& m = QEM001;
    Bsmt96Record& fdn = BSMT96;
    float ponyHeight = 0;
    const std::optional<std::string> pony = ponyWall(plan, Cnr, ponyHeight);
    // Returning false leaves BuildFdn's status at 0, which ends the run.
    if (!pony) return false;
    const std::string& ponyCode = *pony;
    fdn.iFndatn(1, 1) = 2;
    fdn.iFndatn(1, 2) = 1;
    fdn.iFndatn(1, 3) = Cnr;
    fdn.iFndatn(1, 12) = 2;
    // The pony wall is taken off the full height to leave the concrete, while the next value is
    // the depth below grade. With a 2.4 wall, 0.9 above grade and a 0.6 pony wall, they are 1.8
    // and 1.5, leaving 0.3 of concrete above grade.
    fdn.rFndatn(1, 1) = m.QemRel(177) - ponyHeight;
    fdn.rFndatn(1, 2) = m.QemRel(177) - m.QemRel(176);
    fdn.rFndatn(1, 3) = plan.P + 0.001f;
    fdn.rFndatn(1, 5) = plan.A;
    // Unless QemOpt(4) is 1, the header runs along the exposed length only, which BuildFdn has
    // just stored.
    const float headerLength = m.QemOpt(4) == 1 ? plan.P : static_cast<float>(fdn.rSpecExposed(1, 1));
    writeBasementFloorHeader(m.QemRel(130), headerLength, Cnr);
    int32_t parts = 0;
    BsmParts(parts);
    if (parts == 0) return false;
    int32_t config = 0;
    // Mode 1 expects the depth below grade as its starting overlap, so rFndatn(1, 2) must already
    // be set.
    float overlap = fdn.rFndatn(1, 2);
    FdnConfig(kWallsAndFloor, config, overlap, substitution);
    fdn.iFndatn(1, 11) = config;
    fdn.rFndatn(1, 17) = overlap;
    writeFoundationTexts(false);
    BSMT96C.cFnd10(1, 2) = QEM002.QemCod(15);
    BSMT96C.FndNam(1, 4).assign(QEM002.QemCod(15).view());
    const float garageSide = garageOverlap ? garageWall(ponyCode, Cnr) : 0.0f;
    // This volume includes the floor header's height, whereas rQemRel(34) and the air volume leave
    // it out: 100 m2 with a 2.4 wall and a 0.25 header gives 265 here and 240 there.
    RAWDAT.GenDat(2) = plan.A * m.QemRel(177) + plan.A * m.QemRel(130);
    rQemRel(27) = fdn.rFndatn(1, 3) * m.QemRel(176) + garageSide;
    rQemRel(28) = fdn.rFndatn(1, 2) * fdn.rFndatn(1, 3);
    rQemRel(34) = plan.A * m.QemRel(177);
    fdn.rFndatn(1, kAirVolume) = rQemRel(34);
    rQemRel(45) = plan.A;
    rQemRel(51) = plan.P;
    return true;
}

void showParameterSet() {
    if (!showsParameterSet()) return;
    const int32_t n = BSMT96.iFndatn(1, 11);
    // The number is checked against both the loaded count and the array size before it indexes the
    // names; one outside them is shown with a blank name.
    const bool loaded = n >= 1 && n <= DIRWTH.NPARM && n <= static_cast<int32_t>(maxParameterSets);
    const std::string_view name = loaded ? PARMCH.PRMNAM(n).view() : std::string_view("        ");
    COREMB(composeLine("(a,i5,2x,a,a,f8.2)",
                       {"Quessel: Lumiva Parameter set #", n, name, " Overlap=", BSMT96.rFndatn(1, 17)}));
}

}  // namespace

std::string foundationName() {
    int32_t item = 1;
    Chars<64> label;
    GETTGL(kFoundationNames, item, label);
    // The result is cut to 16 characters, so only a label of up to 12 keeps its whole " - 1"
    // ending.
    return composeLine("(2a)", {trimmed(label.view()), " - 1"}).substr(0, 16);
}

void writeFoundationSection(int32_t t, float height, float length, int16_t third, float area, int32_t Cnr) {
    RawdatRecord& raw = RAWDAT;
    raw.SectDim()(t, 1, 1) = height;
    raw.SectDim()(t, 2, 1) = length;
    raw.SectInt()(t, 1, 1) = 1;
    raw.SectInt()(t, 2, 1) = static_cast<int16_t>(Cnr);
    raw.SectInt()(t, 3, 1) = third;
    ARNET(t, 4) = area;
    ARNET(t, 2) = area;
}

void writeBasementFloorHeader(float height, float length, int32_t Cnr) {
    writeFoundationSection(kFloorHeaders, height, length, 4, height * length, Cnr);
    RAWCHR.SectLbl(5, 1).assign(numberedName("BWhdr", 1));
    RAWDAT.SectNum()(kFloorHeaders) = 1;
    RAWDAT.HdrFnd(1) = 1;
}

std::optional<std::string> ponyWallCode() {
    Qem001Record& m = QEM001;
    Qem002Record& codes = QEM002;
    std::string code;
    if (m.QemOpt(75) == 3) {
        code = std::string(codes.QemCod(3).view());
        // Without a code on the main wall there is nothing to calculate from, so its resistance is
        // taken over directly.
        if (isNoCode(code)) m.QemRel(90) = m.QemRel(106);
        codes.QemCod(11).assign(code);
        m.QemRelFlg(90) = 0;
    } else {
        code = m.QemRelFlg(90) != 0 ? std::string(qem::kNoCode) : std::string(codes.QemCod(11).view());
    }
    if (!isNoCode(code)) {
        // The operation receives only its number, so the code has to be in the record before the
        // call.
        codes.QemCod(6).assign(code);
        int32_t status = 0;
        qem::operation(kPonyWallCode, status);
    }
    // Neither a code nor a resistance: the wall would be built at the
    // calculation's smallest resistance and carry most of the house's loss.
    if (m.QemRel(90) > 0.0f) return code;
    int32_t answer = 0;
    ALERT(kPonyWallWithoutConstructionAlert, kAlertOk, answer);
    return std::nullopt;
}

void writePonyWall(float height, float perimeter, float area, const std::string& code, int32_t Cnr,
                   std::string_view lintelSuffix) {
    writeFoundationSection(kPonyWalls, height, perimeter, 2, area, Cnr);
    RawchrRecord& chr = RAWCHR;
    chr.SectCod()(kPonyWalls, 1).assign(code);
    chr.SectLbl(6, 1).assign(numberedName("PonyWall-", 1));
    chr.SectLbl(14, 1).assign(code);
    CALDAT.SectRSI(kPonyWalls, 1) = QEM001.QemRel(90);
    const std::string lintel(QEM002.QemCod(16).view().substr(0, 3));
    chr.LinCod(3, 1).assign(lintel);
    chr.ponyWallLintelName(1).assign(lintel + std::string(lintelSuffix));
    RAWDAT.LinRef(1) = 1;
    // The section's values are written regardless, but a wall of 0.1 m2 or less does not set the
    // component count.
    if (area > 0.1f) RAWDAT.SectNum()(kPonyWalls) = 1;
    ROUTSTR(composeLine("(a,3f10.2,2x,a)", {" Pony Wall", height, perimeter, area, code}));
}

void writeFoundationTexts(bool crawl) {
    Bsmt96cRecord& texts = BSMT96C;
    texts.FndNam(1, 1).assign(foundationName());
    texts.cFnd3(1).assign(QEM002.QemCod(16).view().substr(0, 3));
    // A slab passes false as well, so it gets the basement label.
    texts.FndNam(1, 5).assign(crawl ? "Crawl Lintel" : "Bsmnt Lintel");
}

void forgetParameterSetSwitch() { switchFile = SwitchFile::Unknown; }

void BuildFdn(const int32_t& mode, const float& W0, const float& D0, const HeightsAbove& above, const float& winW,
              const int32_t& Cnr, const float& garageArea, const int32_t& garageFlag, float& heatedArea,
              FacadeValues& facadeRatios, WorkResults& rQemRel, int32_t& walkoutFlag, int32_t& status) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    status = 0;
    walkoutFlag = 0;
    const bool garage = garageFlag != 0;
    // The garage overlaps the foundation only if it is present, QemOpt(34) is not 2 and its area
    // exceeds 0.1.
    const bool overlap = garage && m.QemOpt(34) != 2 && garageArea > 0.1f;
    // An out-of-range type is corrected in the model itself, so later readers of QemOpt(7) see 1
    // too.
    if (m.QemOpt(7) < 1 || m.QemOpt(7) > 10) m.QemOpt(7) = 1;
    const int32_t type = m.QemOpt(7);
    const int32_t kind = qem::foundationKind(type);
    if (kind >= qem::kFirstWalkoutKind) {
        BuildWalkout(mode, above, winW, Cnr, heatedArea, facadeRatios, rQemRel, walkoutFlag, status);
        raw.GenDes(128) = 2;
    } else {
        RAWCHR.foundationLetters(static_cast<std::size_t>(kind)) = 'I';
        const bool isBasement = kind == qem::kShallowBasementKind || kind == qem::kFullBasementKind;
        CALDAT.BSMTFL = isBasement ? 1 : 0;
        const ClassColumns cols = columnsOf(kind);
        float t = 0;
        qem::FdnWallThick(type, t);
        // The factor applies to area, so each side takes its square root: 0.81 shortens the sides
        // to 0.9. The wall thickness then comes off both ends: 10 by 8 with factor 1 and 0.2 walls
        // gives 9.6 by 7.6.
        const float s = std::sqrt(m.DFLTD01(3, cols.column));
        Plan plan{s * W0 - 2 * t, s * D0 - 2 * t, 0, 0};
        if (plan.W <= 0 || plan.D <= 0) {
            COREMB(composeLine(messageText(kTooSmallMessage), {plan.W, plan.D}));
            return;
        }
        plan.A = plan.W * plan.D;
        plan.P = 2 * (plan.W + plan.D);
        if (garage) {
            // Only the area gives way to the garage; the sides and perimeter stay whole. The lower
            // limit keeps the area positive when the garage is as large as the plan.
            plan.A = std::max(0.1f, plan.A - garageArea);
            m.QemRel(cols.areaElement) = 0.0f;
            ROUTSTR(composeLine("(a,2f10.2)", {" Bsm Slab Garage", plan.A, garageArea}));
            exposedFloorOverGarage(overlap, garageArea);
        }
        // Both calls are made before the test, because || would skip the second one whenever the
        // first returned true.
        const bool perimeterTaken = honourUserValue(cols.perimeterElement, plan.P);
        const bool areaTaken = honourUserValue(cols.areaElement, plan.A);
        if (perimeterTaken || areaTaken) {
            R4 width = plan.W, depth = plan.D, area = plan.A, perimeter = plan.P;
            int32_t sides = 0;
            // Looks for sides that match the area and perimeter now in force; 80 and 36 fit 10 by
            // 8. Unless sides comes back 0, the old width and depth stay, while A and P keep the
            // values taken.
            qem::footprint(kSideFromAreaAndPerimeter, width, depth, area, perimeter, sides);
            if (sides == 0) {
                plan.W = width;
                plan.D = depth;
            }
        }
        float exposed = 2 * (plan.W + plan.D);
        if (m.QemOpt(4) != 1) {
            // A length in QemRel(240) is subtracted as given. Without one, values of QemOpt(4)
            // below 4 drop one depth side and the rest drop both: a 10 by 8 plan goes from 36 to
            // 28 or 20.
            if (m.QemRel(240) >= 0.01f) exposed -= m.QemRel(240);
            else exposed = m.QemOpt(4) < 4 ? 2 * plan.W + plan.D : 2 * plan.W;
        }
        // The sides may add up to more than a perimeter the user entered, so the exposed length is
        // held to P, and below to zero.
        exposed = std::min(exposed, plan.P);
        BSMT96.rSpecExposed(1, 1) = exposed > 0 ? exposed : 0.0f;
        // heatedArea is a running total from the caller, so the basement adds to it rather than
        // setting it.
        if (isBasement) heatedArea += plan.A;
        if (kind == qem::kCrawlSpaceKind) {
            crawlSpace(plan, type, Cnr, rQemRel);
        } else if (kind == qem::kSlabKind) {
            slab(plan, rQemRel);
        } else if (!basement(plan, Cnr, overlap, substitutionOf(mode), rQemRel)) {
            return;
        }
        BSMT96.iSpecExposed(1) = 1;
        rQemRel(39) = rQemRel(27);
        rQemRel(44) = rQemRel(28);
        // Reached only when the chosen step has succeeded.
        status = 1;
        raw.GenDes(128) = isBasement ? 2 : 1;
    }
    // Reads the configuration and overlap back from BSMT96, so it has to follow the step that
    // stores them.
    showParameterSet();
    raw.GenDes(129) = 1;
}

}  // namespace ovt::generator
