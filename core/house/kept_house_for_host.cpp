// The plain host's copy of the house around a command that only reports on
// it: the command's routines may reset the house, turn it into another, or
// leave it under other conditions, and the host puts it back as it was.
#include "core/export.h"
#include "core/house/house_snapshot.h"

struct OvtKeptHouse {
    ovt::HouseSnapshot records;
};

OVT_API OvtKeptHouse* OVTHOST_KEEP_HOUSE();
OVT_API void OVTHOST_PUT_HOUSE_BACK(OvtKeptHouse* kept);

OvtKeptHouse* OVTHOST_KEEP_HOUSE() { return new OvtKeptHouse; }

void OVTHOST_PUT_HOUSE_BACK(OvtKeptHouse* kept) {
    kept->records.restore();
    delete kept;
}
