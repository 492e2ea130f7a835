/*
 * Reads a region's name from the core's French or English table, after a range check that keeps 0
 * and numbers past regionSlots from indexing it.
 */
#include "app/lumiva/region_names.h"

#include "app/lumiva/core_fields.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {

QString regionName(int32_t region, bool french) {
    if (region < 1 || region > int32_t(regionSlots)) return {};
    const auto& names = french ? DIRWTHC.REGNMF : DIRWTHC.REGNAM;
    return QString::fromStdString(fieldText(names(std::size_t(region)).view()));
}

}  // namespace ovt::lumiva
