/*
 * Looks up the display name of a component type in the section texts or in one text list.
 */
#include "core/house/component_names.h"

#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr int32_t kComponentNames = 521;
constexpr int kFloorHeaders = 26;
constexpr int kFloorHeadersItem = 15;
constexpr int kNamedBySection = 3;  // types 1-3 take the section names

}  // namespace

std::string componentTypeName(int t) {
    if (t == kFloorHeaders) return listItemText(kComponentNames, kFloorHeadersItem);
    // Types 4 to 17 take items 1 to 14, and type 26 follows as item 15.
    if (t > kNamedBySection) return listItemText(kComponentNames, t - kNamedBySection);
    return std::string(trimmed(REPTCHC.RESC40(t).view()));
}

}  // namespace ovt::house
