/*
 * Keeps byte copies of a fixed list of fields in the shared records and writes them back on
 * request. The constructor takes the copies, so the object must be made before a run changes the
 * inputs. Nothing is put back on destruction: the caller has to call putBack.
 */
#include "core/runs/calculation/entered_inputs.h"

#include <cstring>

#include "core/records/coolcm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {

namespace {

template <typename T>
std::span<std::byte> bytesOf(T& field) {
    return std::as_writable_bytes(std::span<T, 1>(&field, 1));
}

// The spans point into the global records themselves, so a field added here is both kept and put
// back with no other change. A field that a run replaces but this list lacks would keep the run's
// value.
std::vector<std::span<std::byte>> replacedFields() {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& v = HRVDAT;
    std::vector<std::span<std::byte>> f{
        // Standard inputs.
        bytesOf(r.DHWUSE), bytesOf(r.TMAIN), bytesOf(r.TBSMNT), bytesOf(r.TCRAWL), bytesOf(r.DHWTMP()),
        bytesOf(r.AIMHGT()), bytesOf(r.OCCPCT), bytesOf(r.designWords257), bytesOf(r.DHWOCC()), bytesOf(r.BLDAY),
        bytesOf(r.BLFAC), bytesOf(r.BLXTRA), bytesOf(r.AIMSIT), bytesOf(v.HRVF326), bytesOf(RAWCHR.AIRCON),
        bytesOf(COOLCM.COOLCAP), bytesOf(COOLCM.ACTYPE),
        // Stove and dryer with their fuel energies.
        bytesOf(r.applianceSettings), bytesOf(r.applianceValues),
        // Ventilation of the rating runs.
        bytesOf(r.VNTTYP), bytesOf(r.VNTACH), bytesOf(v.HRVSUP), bytesOf(v.HRVEXH), bytesOf(v.HRVACS),
        bytesOf(v.HRVACE), bytesOf(v.HRVPW1), bytesOf(v.HRVPW2), bytesOf(r.SUPPCT)};
    for (int k : {10, 11, 12, 13, 14}) f.push_back(bytesOf(r.GenDat(k)));
    for (int k : {15, 16, 17, 18, 22, 26, 32, 42, 43}) f.push_back(bytesOf(r.GenDes(k)));
    return f;
}

}  // namespace

EnteredInputs::EnteredInputs() : fields_(replacedFields()) {
    saved_.reserve(fields_.size());
    for (const auto field : fields_) saved_.emplace_back(field.begin(), field.end());
}

void EnteredInputs::putBack() const {
    for (std::size_t i = 0; i < fields_.size(); ++i) std::memcpy(fields_[i].data(), saved_[i].data(), saved_[i].size());
}

}  // namespace ovt
