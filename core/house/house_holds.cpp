#include "core/house/house_holds.h"

#include "core/house/choice_checks.h"
#include "core/house/code_checks.h"
#include "core/house/house_value_checks.h"
#include "core/house/meter_checks.h"
#include "core/house/save_preparation.h"
#include "core/records/qem001.h"

namespace ovt::house {

bool detailedHouseHolds(int32_t& status, HouseCheck check) {
    return metersHold(status, check) && codesHold(status, check) && houseValuesHold(status, check);
}

bool savedHouseHolds(int32_t& status) {
    constexpr HouseCheck saving = HouseCheck::Saving;
    // The file carries the model, with the images and measures it flags, as
    // the writer puts them.
    if (savedWithModel()) {
        if (!modelHolds(status, saving)) return false;
        if (QEM001.QemOpt(66) > 0 && !caseImagesHold(status, saving)) return false;
        if (QEM001.QemOpt(67) > 0 && !measuresHold(status, saving)) return false;
    }
    return detailedHouseHolds(status, saving);
}

}  // namespace ovt::house
