#include "app/lumiva/foundation/library_model_scope.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kMetric = 1, kImperial = 2;
constexpr int32_t kWidth = 1, kDepth = 2;
constexpr std::size_t kFeetPerMetre = 2;  // CONDAT.CNVFAC
// The value elements whose flags mark composite resistances.
constexpr int32_t kCompositeValueElements[] = {71, 72, 73, 88, 89, 90, 103, 104, 105, 106, 107};

}  // namespace

LibraryModelScope::LibraryModelScope(int imperial) : qem001_(QEM001), qem002_(QEM002) {
    const bool houseMetric = QEM001.QemOpt(6) == kMetric;
    const bool libraryMetric = imperial == 0;
    QEM001.QemOpt(6) = libraryMetric ? kMetric : kImperial;
    // A library record has no composite resistances: the operations must not
    // take the house's.
    for (int32_t element : kCompositeValueElements) QEM001.QemRelFlg(element) = 0;
    if (houseMetric == libraryMetric) return;
    const float feetPerMetre = CONDAT.CNVFAC(kFeetPerMetre);
    const float factor = libraryMetric ? 1.0f / feetPerMetre : feetPerMetre;
    QEM001.QemRel(kWidth) *= factor;
    QEM001.QemRel(kDepth) *= factor;
}

LibraryModelScope::~LibraryModelScope() {
    QEM001 = qem001_;
    QEM002 = qem002_;
}

}  // namespace ovt::lumiva
