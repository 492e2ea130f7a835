// The house's opening placement table and opening lists, which the room and
// garage checks fill with their own openings while they work: a copy taken
// on construction is put back on destruction, on every way out.
#pragma once

#include <memory>

#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {

class BorrowedOpeningTables {
public:
    BorrowedOpeningTables()
        : placedType_(SUMMR1.WHSTYP), placedItem_(SUMMR1.WHSENT), placedGroup_(SUMMR1.WGROUP),
          wallSizes_(std::make_unique<decltype(ROOMDAT.OPNWAL)>(ROOMDAT.OPNWAL)), counts_(ROOMDAT.OPNCNT),
          widths_(ROOMDAT.OPNWID), heights_(ROOMDAT.OPNHGT) {}
    ~BorrowedOpeningTables() {
        SUMMR1.WHSTYP = placedType_;
        SUMMR1.WHSENT = placedItem_;
        SUMMR1.WGROUP = placedGroup_;
        ROOMDAT.OPNWAL = *wallSizes_;
        ROOMDAT.OPNCNT = counts_;
        ROOMDAT.OPNWID = widths_;
        ROOMDAT.OPNHGT = heights_;
    }
    BorrowedOpeningTables(const BorrowedOpeningTables&) = delete;
    BorrowedOpeningTables& operator=(const BorrowedOpeningTables&) = delete;

private:
    decltype(SUMMR1.WHSTYP) placedType_;
    decltype(SUMMR1.WHSENT) placedItem_;
    decltype(SUMMR1.WGROUP) placedGroup_;
    std::unique_ptr<decltype(ROOMDAT.OPNWAL)> wallSizes_;
    decltype(ROOMDAT.OPNCNT) counts_;
    decltype(ROOMDAT.OPNWID) widths_;
    decltype(ROOMDAT.OPNHGT) heights_;
};

}  // namespace ovt
