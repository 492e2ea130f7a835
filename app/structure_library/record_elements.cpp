/*
 * Ties the members of a library record to the numbered elements of LIBREC1, in both directions.
 * copyRecordNumbers writes the elements from the slot tables, adding each choice's offset;
 * recordOfChoices subtracts it again to rebuild a record from what LIBREC1 holds now. The hold
 * functions look an element up in the same tables and return the record form's limits in the
 * element's own numbering, or nothing for an element they don't find.
 */
#include "app/structure_library/record_elements.h"

#include <type_traits>

#include "app/structure_library/record_check.h"
#include "app/structure_library/record_form_limits.h"
#include "core/records/librec.h"

namespace ovt::structlib {
namespace {

// The number and name the record gives its member at `at`.
struct Numbered {
    // Stays -1 when no member lies at the address.
    int n = -1;
    MemberName name;
};
// Finds a member by address, so `at` must point into this same `record`, not into a copy.
template <typename T>
Numbered numbered(const CLibRecord& record, const T* at) {
    Numbered found;
    forEachMember(
        [&](int n, MemberName name, const auto& member) {
            // Pointers to different types can't be compared, so members of other types are left
            // out at compile time.
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, T>) {
                if (&member == at) found = {n, name};
            }
        },
        record);
    return found;
}

std::string memberNamed(const CLibRecord& record, const float* at, int level) {
    const std::string named(numbered(record, at).name.name);
    return level < 0 ? named : named + "[" + std::to_string(level) + "]";
}

// The record a transfer would have made LIBREC1's choices from, as far as
// the lists of the choices follow one another.
CLibRecord recordOfChoices() {
    CLibRecord record;
    for (const ChoiceSlot& choice : kChoiceSlots)
        record.*choice.member = LIBREC1.LibOpt(choice.element) - choice.offset;
    constexpr int32_t kMostRoofTypes = 24;
    // The roof mappings have no simple inverse, so each v is tried. Sloped 2 and 5 both give 6 and
    // the later is kept; the insulation bounds only ask whether the type is 0, and only v = 0
    // gives 1.
    for (int32_t v = 0; v < kMostRoofTypes; ++v) {
        if (flatRoofType(v) == LIBREC1.LibOpt(3)) record.FlatCeilingRoofType = v;
        if (slopedRoofType(v) == LIBREC1.LibOpt(5)) record.SlopedCeilingRoofType = v;
    }
    return record;
}

}  // namespace

int32_t flatRoofType(int32_t v) {
    const int32_t t = v + 1;
    // Number 4 is skipped: v = 2 gives 3, v = 3 gives 5.
    return t > 3 ? t + 1 : t;
}

int32_t slopedRoofType(int32_t v) {
    switch (v) {
        case 0: return 1;
        case 1: return 4;
        case 2: return 6;
        case 3: return 7;
        default: return v + 1;
    }
}

void copyRecordNumbers(const CLibRecord& record) {
    for (const ChoiceSlot& choice : kChoiceSlots)
        LIBREC1.LibOpt(choice.element) = record.*choice.member + choice.offset;
    for (const RealSlot& real : kRealSlots) LIBREC1.LibRel(real.element) = record.*real.member;
    for (const LevelSlots& levels : kLevelSlots) {
        // A level array fills ten consecutive elements, starting at its `first`.
        for (std::size_t level = 0; level < 10; ++level)
            LIBREC1.LibRel(levels.first + int32_t(level)) = (record.*levels.member)[level];
    }
}

std::optional<HeldReal> recordRealHold(int32_t element, int32_t units) {
    // A default record is enough, since it only supplies addresses and names; the ranges don't
    // depend on its values.
    const CLibRecord record;
    for (const RealSlot& real : kRealSlots) {
        if (real.element != element) continue;
        const std::optional<RealRange> range = realRange(real.member, units);
        if (!range) return std::nullopt;
        return HeldReal{memberNamed(record, &(record.*real.member), -1), {range->low, range->high}};
    }
    for (const LevelSlots& levels : kLevelSlots) {
        // If a table started at 30, element 33 would be level 3 and its name would end in [3].
        const int32_t level = element - levels.first;
        if (level < 0 || level >= 10) continue;
        const std::optional<ranges::Range> range = levelRange(levels.member, std::size_t(level), units);
        if (!range) return std::nullopt;
        return HeldReal{memberNamed(record, &(record.*levels.member)[std::size_t(level)], level), *range};
    }
    return std::nullopt;
}

std::optional<HeldChoice> recordChoiceHold(int32_t element, int32_t units) {
    // Some bounds follow other choices, such as a heating type its fuel, so the answer can change
    // whenever LIBREC1 does.
    const CLibRecord record = recordOfChoices();
    for (const ChoiceSlot& choice : kChoiceSlots) {
        if (choice.element != element) continue;
        const Numbered member = numbered(record, &(record.*choice.member));
        const IntegerBounds bounds = integerBounds(record, member.n, member.name, units);
        // Shifted like the stored choice: a list of five items, 0 to 4, with offset 1 is held to 1
        // to 5.
        return HeldChoice{std::string(member.name.name), bounds.low + choice.offset, bounds.high + choice.offset};
    }
    return std::nullopt;
}

std::optional<HeldRoofTypes> recordRoofTypes(int32_t element, int32_t units) {
    constexpr int32_t kFlatRoofElement = 3, kSlopedRoofElement = 5;
    const CLibRecord record = recordOfChoices();
    // `member` is taken by reference because numbered compares its address with those in `record`.
    const auto offered = [&](const int32_t& member, int32_t (*roofType)(int32_t)) {
        const Numbered held = numbered(record, &member);
        const IntegerBounds bounds = integerBounds(record, held.n, held.name, units);
        HeldRoofTypes roofs{std::string(held.name.name), {}};
        // The types are listed one by one because a low and high would hide the gaps: flat choices
        // 0 to 4 give 1, 2, 3, 5, 6. An empty core list leaves none.
        for (int32_t v = bounds.low; v <= bounds.high; ++v) roofs.types.push_back(roofType(v));
        return roofs;
    };
    if (element == kFlatRoofElement) return offered(record.FlatCeilingRoofType, flatRoofType);
    if (element == kSlopedRoofElement) return offered(record.SlopedCeilingRoofType, slopedRoofType);
    return std::nullopt;
}

}  // namespace ovt::structlib
