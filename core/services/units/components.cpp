#include "core/services/units/components.h"

#include "core/records/condat.h"
#include "core/records/rawdat.h"

namespace ovt::units {
namespace {

constexpr int kTypeInSlot18 = 26;
constexpr int kRowOfType26 = 11;
constexpr int kSectionRows = 11;  // rows of SectAD

}  // namespace

CodeSlot codeSlotOf(int type) {
    CodeSlot out;
    if (type >= 1 && type <= 17) {
        out = {type, CONDAT.SectSlot(type)};
    } else if (type == kTypeInSlot18) {
        out = {static_cast<int>(codeSlots), kRowOfType26};
    }
    // A row the section data cannot hold counts as none.
    if (out.row < 1 || out.row > kSectionRows) out.row = 0;
    return out;
}

}  // namespace ovt::units
