// CHECKF326: the house data check in metric units with the F326 check of the
// ventilation capacity switched on (IODFLT(47)), diagnostics off.
//
// A house in other units is converted to metric and back around the check.
// A single-precision round trip may change the last bits of a value, so the
// values the check itself did not change are put back from a copy taken
// before the conversion: the house comes back as it was apart from what the
// check wrote.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/house/house_snapshot.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/runs/run_checks/run_checks.h"
#include "core/services/units/units.h"

namespace {

using namespace ovt;

constexpr std::string_view kUnitLetters = "MIU";
constexpr int32_t kF326Switch = 47;
// The weather-location check of the house data check belongs to the run
// proper; here only the ventilation capacity matters.
constexpr int32_t kCheckWithoutWeather = 0;

// Bytes the check changed, widened to every 2- or 4-byte field they may
// belong to (fields start at even offsets), so that no value is put back
// in part.
constexpr std::ptrdiff_t kWidestField = 4;

class RoundTripGuard {
public:
    RoundTripGuard() : records_(houseOwnedRecords()), before_(copy()) {}

    void convertedToMetric() { metric_ = copy(); }

    // Call after the check, before converting back.
    void checkDone() {
        changed_.clear();
        for (std::size_t r = 0; r < records_.size(); ++r) {
            const std::span<std::byte> now = records_[r];
            std::vector<bool> mask(now.size(), false);
            for (std::size_t b = 0; b < now.size(); ++b) {
                if (now[b] == metric_[r][b]) continue;
                const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, std::ptrdiff_t(b) - (kWidestField - 1));
                const std::size_t last = std::min(now.size() - 1, b + (kWidestField - 1));
                for (std::size_t k = std::size_t(first); k <= last; ++k) mask[k] = true;
            }
            changed_.push_back(std::move(mask));
        }
        metric_.clear();
    }

    void putBackUnchanged() const {
        for (std::size_t r = 0; r < records_.size(); ++r) {
            const std::span<std::byte> now = records_[r];
            for (std::size_t b = 0; b < now.size(); ++b) {
                if (!changed_[r][b]) now[b] = before_[r][b];
            }
        }
    }

private:
    std::vector<std::vector<std::byte>> copy() const {
        std::vector<std::vector<std::byte>> out;
        out.reserve(records_.size());
        for (const auto& record : records_) out.emplace_back(record.begin(), record.end());
        return out;
    }

    std::vector<std::span<std::byte>> records_;
    std::vector<std::vector<std::byte>> before_;
    std::vector<std::vector<std::byte>> metric_;
    std::vector<std::vector<bool>> changed_;
};

int32_t unitsPosition(char letter) {
    const std::size_t at = kUnitLetters.find(letter);
    return at == std::string_view::npos ? 0 : int32_t(at + 1);
}

}  // namespace

OVT_API void CHECKF326(int32_t& pass) {
    DeviceRecord& device = DEVICE;
    const int32_t diagnostics = device.diagnosticsSwitch();
    device.diagnosticsSwitch() = 0;
    pass = 0;

    const char letter = RAWCHR.IUNITS(1);
    const std::string_view kept(&letter, 1);
    const bool metric = letter == 'M';
    std::optional<RoundTripGuard> guard;
    if (!metric) {
        guard.emplace();
        CVUNIT(kept, "M");
        guard->convertedToMetric();
    }

    int32_t units = unitsPosition(letter);
    RAWDAT.GenDes(126) = static_cast<int16_t>(units);
    RAWCHR.IUNITS(1) = 'M';
    HRVDAT.HRVPASS = 0;
    device.IODFLT(kF326Switch) = 1;
    int32_t mode = kCheckWithoutWeather;
    HSECHK(mode, units);
    const int32_t result = HRVDAT.HRVPASS;

    if (guard) guard->checkDone();
    RAWCHR.IUNITS(1) = letter;
    if (!metric) {
        CVUNIT("M", kept);
        guard->putBackUnchanged();
    }
    pass = result;
    device.diagnosticsSwitch() = diagnostics;
    device.IODFLT(kF326Switch) = 0;
}
