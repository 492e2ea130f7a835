// FndReg and FixPrv: the client's and the mailing province matched to the
// regions of the weather library.
#include <algorithm>
#include <string>
#include <string_view>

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
constexpr std::size_t kClientRegion = 149;  // QemOpt words
constexpr std::size_t kMailingRegion = 150;
constexpr std::size_t kWeatherRegion = 1;
constexpr std::string_view kLineBreak = "\r";

int32_t regionCount() { return std::clamp<int32_t>(DIRWTH.NUMREG, 0, int32_t(regionSlots)); }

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
// region's name.
void fixProvince(std::size_t word, Chars<20>& province, int32_t message, int32_t warnUser) {
    const int32_t regions = regionCount();
    I4& index = QEM001.QemOpt(word);
    if (index >= 1 && index <= regions) return;
    const int32_t fallback =
        std::clamp<int32_t>(QEM001.QemOpt(kWeatherRegion), 1, std::max(regions, 1));
    int32_t found = 0;
    FndReg(province.view(), found);
    if (found == 0 && warnUser != 0) warn(message, province, DIRWTHC.REGNAM(fallback));
    index = found != 0 ? found : fallback;
    province = DIRWTHC.REGNAM(index);
}

}  // namespace

void FndReg(std::string_view name, int32_t& index) {
    Chars<20> wanted;
    wanted.assign(name);
    UPCASE(wanted);
    index = 0;
    for (int32_t k = 1; k <= regionCount(); ++k) {
        if (wanted.view() == DIRWTHC.REGNAM(k).view() ||
            wanted.view() == DIRWTHC.REGNMF(k).view()) {
            index = k;
            return;
        }
    }
}

void FixPrv(int32_t warn) {
    fixProvince(kClientRegion, RAWCHR.CLTPRV, kClientProvinceMessage, warn);
    fixProvince(kMailingRegion, RAWCHR.MALPRV, kMailingProvinceMessage, warn);
}

}  // namespace ovt
