/*
 * Writes main walls and the exposed floor into the house records, where one component's values are
 * spread over RAWDAT, RAWCHR and the CALDAT area table. honourUserValue() settles which value
 * counts before a writer stores it.
 */
#include "core/quickentry/generator/house_sections.h"

#include "core/quickentry/model_conventions.h"
#include <cmath>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"

namespace ovt::generator {

R4& ARNET(int32_t t, int32_t m) { return CALDAT.componentTable(t, m); }

std::string numberedName(std::string_view stem, int32_t n) { return composeLine("(a,i2.2)", {stem, n}); }

std::string_view mainWallLintel() { return QEM002.QemCod(13).view().substr(0, 3); }

bool isNoCode(std::string_view code) { return code.substr(0, qem::kNoCode.size()) == qem::kNoCode; }

// Wall 1 goes to ARNET(2, 4), wall 2 to ARNET(2, 5). With addToTotal the area is added to what the
// total already holds, so writing a wall twice that way counts it twice.
void writeMainWall(int32_t k, const MainWall& wall, bool addToTotal) {
    RawdatRecord& raw = RAWDAT;
    RawchrRecord& chr = RAWCHR;
    chr.LinCod(1, k).assign(wall.lintelCode);
    chr.LintelName(k).assign(wall.lintelName);
    raw.SectDim()(kMainWalls, 1, k) = wall.height;
    raw.SectDim()(kMainWalls, 2, k) = wall.perimeter;
    for (int f = 1; f <= 3; ++f) raw.SectInt()(kMainWalls, f, k) = wall.descriptors[f - 1];
    ARNET(kMainWalls, k + 3) = wall.area;
    if (addToTotal) ARNET(kMainWalls, 2) += wall.area;
    chr.SectCod()(kMainWalls, k).assign(wall.code);
    chr.SectLbl(kMainWalls + 8, k).assign(wall.code);
    chr.SectLbl(kMainWalls, k).assign(wall.name);
}

// The flag is an output, rewritten on every call. With 100 computed, an entry of 100.04 keeps 100
// and clears the flag, while 102 is taken and sets it.
bool honourUserValue(int32_t element, float& value) {
    constexpr float kRounding = 0.05f;
    Qem001Record& m = QEM001;
    const float user = m.QemRel(element);
    const bool taken = user > kRounding && std::fabs(user - value) > kRounding;
    m.QemRelFlg(element) = taken ? 1 : 0;
    if (taken) value = user;
    return taken;
}

void writeExposedFloor(float area, std::string_view stem) {
    RawdatRecord& raw = RAWDAT;
    RawchrRecord& chr = RAWCHR;
    raw.SectInt()(kExposedFloors, 2, 1) = 2;
    const int32_t slot = CONDAT.SectSlot(kExposedFloors);
    if (slot >= 1) raw.SectAD(slot, 1, 1) = std::sqrt(area);
    ARNET(kExposedFloors, 4) = area;
    // Assigned, not added: the section has this one floor, so a second call replaces the first.
    ARNET(kExposedFloors, 2) = area;
    chr.SectCod()(kExposedFloors, 1) = QEM002.QemCod(28);
    chr.SectLbl(kExposedFloors + 8, 1).assign(QEM002.QemCod(28).view());
    chr.SectLbl(kExposedFloors, 1).assign(numberedName(stem, 1));
    CALDAT.SectRSI(kExposedFloors, 1) = QEM001.QemRel(73);
    raw.SectNum()(kExposedFloors) = 1;
}

}  // namespace ovt::generator
