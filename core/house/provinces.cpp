// FndReg and FixPrv: the client's and the mailing province matched to the
// regions of the weather library; the province a house stands for and
// prints.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/house/provinces.h"
#include "core/house/reader_steps.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kClientProvinceMessage = 2094;
constexpr int32_t kMailingProvinceMessage = 2095;
constexpr std::size_t kWeatherRegion = 1;  // QemOpt word
constexpr std::string_view kLineBreak = "\r";

int32_t regionCount() { return std::clamp<int32_t>(DIRWTH.NUMREG, 0, int32_t(regionSlots)); }

bool heldRegion(int32_t index) { return index >= 1 && index <= regionCount(); }

// The house's weather region, within the library's regions.
int32_t houseRegion() {
    const int32_t regions = regionCount();
    return regions < 1 ? 0 : std::clamp<int32_t>(QEM001.QemOpt(kWeatherRegion), 1, regions);
}

void warn(int32_t message, const Chars<20>& province, const Chars<20>& used) {
    const std::string format = messageText(message);
    const std::string_view given = trimmed(province.view());
    const std::string_view region = trimmed(used.view());
    const std::string text =
        DEVICE.IODFLT(6) == 1
            ? composeLine(format, {kLineBreak, given, kLineBreak, kLineBreak, kLineBreak, region,
                                   kLineBreak, kLineBreak, kLineBreak})
            : composeLine(format, {kLineBreak, given, kLineBreak, kLineBreak, kLineBreak, region,
                                   kLineBreak, kLineBreak});
    COREMB(text);
}

// A province index outside the library's regions is replaced by the region
// its text names, else by the house's weather region; the text becomes the
// region's name. A province kept as not picked whose text names the house's
// own region (the name a new house gives it) stays not picked, so that it
// goes on following the house's region.
void fixProvince(std::size_t word, Chars<20>& province, int32_t message, int32_t warnUser) {
    I4& index = QEM001.QemOpt(word);
    if (heldRegion(index)) return;
    const int32_t fallback = std::max(houseRegion(), 1);
    int32_t found = 0;
    FndReg(province.view(), found);
    if (index == kProvinceNotPicked && found == houseRegion()) {
        province = DIRWTHC.REGNAM(found);
        return;
    }
    if (found == 0 && warnUser != 0) warn(message, province, DIRWTHC.REGNAM(fallback));
    index = found != 0 ? found : fallback;
    province = DIRWTHC.REGNAM(index);
}

}  // namespace

// Names are compared in capitals on both sides: the weather library stores
// its region names in mixed case, which a name upper-cased alone never
// matches, and every house would then be told its own region is unknown.
void FndReg(std::string_view name, int32_t& index) {
    const auto capitals = [](std::string_view text) {
        Chars<20> upper;
        upper.assign(text);
        UPCASE(upper);
        return upper;
    };
    const Chars<20> wanted = capitals(name);
    index = 0;
    for (int32_t k = 1; k <= regionCount(); ++k) {
        if (wanted.view() == capitals(DIRWTHC.REGNAM(k).view()).view() ||
            wanted.view() == capitals(DIRWTHC.REGNMF(k).view()).view()) {
            index = k;
            return;
        }
    }
}

void FixPrv(int32_t warn) {
    fixProvince(kClientProvinceWord, RAWCHR.CLTPRV, kClientProvinceMessage, warn);
    fixProvince(kMailingProvinceWord, RAWCHR.MALPRV, kMailingProvinceMessage, warn);
}

int32_t provinceRegion(std::size_t word) {
    const int32_t index = QEM001.QemOpt(word);
    return heldRegion(index) ? index : houseRegion();
}

const Chars<20>& provinceName(std::size_t word, const Chars<20>& text, bool french) {
    const int32_t region = provinceRegion(word);
    if (DEVICE.IODFLT(23) != kInteractiveProgram || region < 1) return text;
    return french ? DIRWTHC.REGNMF(region) : DIRWTHC.REGNAM(region);
}

void followHouseRegion() {
    const int32_t region = houseRegion();
    if (region < 1) return;
    const std::pair<std::size_t, Chars<20>*> provinces[] = {{kClientProvinceWord, &RAWCHR.CLTPRV},
                                                            {kMailingProvinceWord, &RAWCHR.MALPRV}};
    for (const auto& [word, text] : provinces)
        if (!heldRegion(QEM001.QemOpt(word))) *text = DIRWTHC.REGNAM(region);
}

}  // namespace ovt
