/*
 * Builds, stores and reloads house parts whose archive form is driven by one table of field
 * layouts. The constructor, store and load of a component walk the same layout, so the slots sized
 * at construction are exactly those written and read later. A house object writes its own header
 * fields first and its component last, and on reading checks the component's class against the
 * kind in the header. The list gives out part numbers on adding and leaves its first element in
 * place when sorting.
 */
#include "app/shell/house_objects.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <initializer_list>
#include <utility>

namespace ovt::shell {
namespace {

// These are encodings, not meanings. FirstTextAgain takes no slot of its own: it writes text 0 a
// second time, and on loading the second copy replaces the first.
enum class Field { Text, FirstTextAgain, Short, Long, Real, Array };
using Layout = std::initializer_list<std::pair<Field, int>>;

struct ComponentClass {
    uint16_t kind;
    const char* name;
    Layout layout;
};

using F = Field;
// Each layout is the archive's field order, so reordering or changing a count makes existing
// archives unreadable. Neighbouring runs of one encoding share a numbering: the house has 1 + 14
// texts, slots 0 to 14, with the repeat of text 0 between them.
const std::array<ComponentClass, 11> kComponents{{
    {0, "CHouseData", {{F::Text, 1}, {F::FirstTextAgain, 1}, {F::Text, 14}, {F::Short, 4}, {F::Real, 1},
                       {F::Short, 7}, {F::Real, 2}, {F::Long, 2}, {F::Text, 1}, {F::Long, 2}, {F::Array, 1},
                       {F::Short, 4}, {F::Real, 8}}},
    {1, "CWallData", {{F::Text, 2}, {F::Short, 3}, {F::Real, 4}}},
    {2, "CWindowData", {{F::Text, 1}, {F::Short, 4}, {F::Real, 10}}},
    {3, "CDoorData", {{F::Short, 2}, {F::Real, 4}}},
    {4, "CCeilingData", {{F::Short, 1}, {F::Text, 1}, {F::Short, 1}, {F::Real, 5}}},
    {5, "CFloorData", {{F::Text, 1}, {F::Real, 3}}},
    {8, "CNatAirData", {{F::Short, 7}, {F::Real, 8}}},
    {9, "CVentData", {{F::Short, 7}, {F::Real, 15}, {F::Text, 2}, {F::Real, 9}, {F::Short, 6}, {F::Real, 6},
                      {F::Short, 6}, {F::Real, 2}}},
    {10, "CHotWaterData", {{F::Text, 2}, {F::Short, 6}, {F::Real, 5}, {F::Text, 2}, {F::Short, 6}, {F::Real, 5}}},
    {11, "CBaseloadData", {{F::Short, 4}, {F::Real, 10}, {F::Long, 6}, {F::Real, 6}, {F::Short, 3}, {F::Long, 3},
                           {F::Real, 5}, {F::Short, 2}, {F::Real, 23}}},
    {12, "CTempData", {{F::Long, 4}, {F::Short, 8}}},
}};

const char* const kPlainClass = "CStoredData";
constexpr std::size_t kUserLength = 30;
constexpr std::size_t kHouseArrayLength = 60;
constexpr int kNumberedKinds = 6;
constexpr uint32_t kMostNumbers = 10;

const ComponentClass* componentOf(uint16_t kind) {
    for (const ComponentClass& c : kComponents)
        if (c.kind == kind) return &c;
    return nullptr;
}

// A kind without an entry gets an empty layout, so walking it visits nothing.
Layout layoutOf(uint16_t kind) {
    const ComponentClass* c = componentOf(kind);
    return c != nullptr ? c->layout : Layout{};
}

// Walks a layout with the slot of each field in its own vector.
template <typename Visit>
void walk(uint16_t kind, Visit visit) {
    // Each encoding counts its own slots across the whole layout. For a wall this visits texts 0
    // and 1, then shorts 0 to 2, then reals 0 to 3.
    std::size_t text = 0, shortSlot = 0, longSlot = 0, real = 0;
    for (const auto& [field, count] : layoutOf(kind)) {
        for (int k = 0; k < count; ++k) {
            switch (field) {
                case Field::Text: visit(field, text++); break;
                case Field::FirstTextAgain: visit(field, 0); break;
                case Field::Short: visit(field, shortSlot++); break;
                case Field::Long: visit(field, longSlot++); break;
                case Field::Real: visit(field, real++); break;
                case Field::Array: visit(field, 0); break;
            }
        }
    }
}

}  // namespace

HouseOrigin HouseOrigin::now() {
    HouseOrigin origin;
    // Without a password entry for the user id the name stays empty.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr)
        origin.user = std::string(entry->pw_name).substr(0, kUserLength);
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The date takes 10 characters and a terminator, so 16 bytes are enough for a four-digit year.
    std::array<char, 16> date{};
    std::strftime(date.data(), date.size(), "%Y/%m/%d", &local);
    origin.date = date.data();
    return origin;
}

std::string CStoredData::classOf(uint16_t kind) {
    const ComponentClass* c = componentOf(kind);
    return c != nullptr ? c->name : kPlainClass;
}

CStoredData::CStoredData(uint16_t kind, const HouseOrigin& origin) : kind_(kind) {
    // Slots arrive in rising order within each encoding, so every resize adds one element, empty
    // or zero, and the last one leaves the final size. Store and load index the vectors without
    // checking and rely on these sizes.
    walk(kind, [this](Field field, std::size_t slot) {
        if (field == Field::Text) texts.resize(slot + 1);
        if (field == Field::Short) shorts.resize(slot + 1);
        if (field == Field::Long) longs.resize(slot + 1);
        if (field == Field::Real) reals.resize(slot + 1);
    });
    if (kind == static_cast<uint16_t>(HouseKind::House)) {
        // Slots 14 and 5 exist because the house layout holds 15 texts; a shorter layout would put
        // these writes out of range.
        texts[14] = origin.date;
        texts[5] = origin.user.substr(0, kUserLength);
        array.values.assign(kHouseArrayLength, 0);
        longs[0] = 1;
    }
    if (kind == static_cast<uint16_t>(HouseKind::Baseload)) {
        shorts[0] = 3;
        shorts[1] = 1;
    }
}

// The public vectors must still have at least the sizes the constructor gave them.
void CStoredData::store(platform::ArchiveWriter& out) const {
    walk(kind_, [&](Field field, std::size_t slot) {
        switch (field) {
            case Field::Text:
            case Field::FirstTextAgain: out.text(texts[slot]); break;
            case Field::Short: out.i16(shorts[slot]); break;
            case Field::Long: out.i32(longs[slot]); break;
            case Field::Real: out.f32(reals[slot]); break;
            case Field::Array: array.store(out); break;
        }
    });
}

void CStoredData::load(platform::ArchiveReader& in) {
    walk(kind_, [&](Field field, std::size_t slot) {
        // After a failure the remaining fields keep the values they had; the walk itself still
        // runs to its end.
        if (in.failed()) return;
        switch (field) {
            case Field::Text:
            case Field::FirstTextAgain: texts[slot] = in.text(); break;
            case Field::Short: shorts[slot] = in.i16(); break;
            case Field::Long: longs[slot] = in.i32(); break;
            case Field::Real: reals[slot] = in.f32(); break;
            case Field::Array: array.load(in); break;
        }
    });
}

CHouseObject::CHouseObject(uint32_t firstNumber, uint32_t secondNumber, std::string objectName, uint16_t objectKind,
                           const HouseOrigin& origin)
    : kind(objectKind),
      name(std::move(objectName)),
      first(firstNumber),
      second(secondNumber),
      component_(std::make_unique<CStoredData>(objectKind, origin)) {}

void CHouseObject::store(platform::ArchiveWriter& out) const {
    out.text(name);
    out.u32(first);
    out.u16(kind);
    out.u32(second);
    out.u32(number);
    out.u32(group);
    out.object(component_.get());
}

// Reads in the order store writes. The kind has to be known before the component, because it
// decides which class is acceptable.
void CHouseObject::load(platform::ArchiveReader& in) {
    name = in.text();
    first = in.u32();
    kind = in.u16();
    second = in.u32();
    number = in.u32();
    group = in.u32();
    loaded = false;
    // On a failed header the old component stays in place, so component() still has an object to
    // return.
    if (in.failed()) return;
    const auto* read = dynamic_cast<const CStoredData*>(in.object());
    // A "CWallData" under kind 2 is refused, since that kind calls for "CWindowData". All kinds
    // outside the table share the plain class and so accept one another's component.
    if (read == nullptr || read->className() != CStoredData::classOf(kind)) {
        in.fail();
        return;
    }
    // The component is copied, so this object owns its own and does not hold on to the one the
    // reader returned.
    component_ = std::make_unique<CStoredData>(*read);
}

void addHouseClasses(platform::ArchiveReader& in) {
    in.addClass("CHouseObject", 0, [] { return std::make_unique<CHouseObject>(); });
    // 0xFFFF is not in the table, which gives an empty layout. The empty origin spares a lookup of
    // user and clock for an object about to be filled from the archive.
    in.addClass(kPlainClass, 0, [] { return std::make_unique<CStoredData>(uint16_t{0xFFFF}, HouseOrigin{}); });
    for (const ComponentClass& c : kComponents) {
        // The kind is what load walks by, so each factory must carry the kind that belongs to its
        // class name.
        const uint16_t kind = c.kind;
        in.addClass(c.name, 0, [kind] { return std::make_unique<CStoredData>(kind, HouseOrigin{}); });
    }
}

// The object must not be null. The returned reference stays good when the list grows or is sorted,
// because the list moves pointers and not the objects.
CHouseObject& CHouseObjectList::add(std::unique_ptr<CHouseObject> object) {
    CHouseObject& added = *object;
    if (added.kind >= 1 && added.kind <= kNumberedKinds) {
        const bool window = added.kind == static_cast<uint16_t>(HouseKind::Window);
        // The object is not in the list yet, so it cannot block its own number. With walls 1 and 3
        // present, a new wall finds 1 taken and gets 2. Kinds outside 1 to 6 keep the number they
        // came with.
        added.number = 0;
        for (uint32_t n = 1; n <= kMostNumbers && added.number == 0; ++n) {
            const bool taken = std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) {
                return o->kind == added.kind && o->number == n && (!window || o->group == added.group);
            });
            if (!taken) added.number = n;
        }
    }
    objects_.push_back(std::move(object));
    return added;
}

void CHouseObjectList::sort() {
    // This also protects the begin() + 1 below, which is invalid for an empty list.
    if (objects_.size() < 2) return;
    const auto begin = objects_.begin() + 1;
    // Objects with a nonzero second number move behind the others and keep their relative order;
    // the sort below does not touch them.
    const auto unlinked = std::stable_partition(begin, objects_.end(), [](const auto& o) { return o->second == 0; });
    std::stable_sort(begin, unlinked, [](const auto& a, const auto& b) {
        return a->kind != b->kind ? a->kind < b->kind : a->name < b->name;
    });
}

}  // namespace ovt::shell
