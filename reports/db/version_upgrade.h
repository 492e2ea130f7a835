// The copy of an older reports database into the current one at start-up:
// Tabulo4.mdb (version 4, whose TabuloData lacks the last four columns) and
// Tabulo5.mdb (version 5, the current tables), from the current folder.
//
// Each copies every report of the old file that the current database does
// not hold yet (same AuditID), with its TabuloExtraData row (all 41
// columns) and its TabuloUpgs rows (those of its own AuditID, at most its
// NumOfECMs), in one transaction: a database error shows its two boxes and
// rolls the whole copy back. TRUE means the caller may rename the old file
// (it was empty, or all of it is in the current database now); FALSE that it
// stays: there is no such file, it is no reports database of its version,
// the user declined, or the copy failed.
#pragma once

#include <functional>

#include "platform/database/database.h"
#include "platform/database/database_error.h"
#include "reports/db/database_error_boxes.h"
#include "reports/db/data_records.h"
#include "reports/db/extra_records.h"
#include "reports/db/upgrade_records.h"

namespace ovt::tabulo {

// The questions asked before a copy (OK and Cancel).
inline constexpr int kAskCopyVersion4 = 193;
inline constexpr int kAskCopyVersion5 = 194;

// The main dialog's open current database: its database object, its three
// record objects (table-type, index AuditID) and its record count.
struct CurrentDatabase {
    database::Database& database;
    CTabuloDaoRec& data;
    CTabuloExtraDaoRec& extra;
    CTabuloDaoUpgRec& upgs;
    int& recordCount;
};

struct UpgradeHooks {
    // Asks the question of that message number; true for OK.
    std::function<bool(int message)> askToCopy;
    std::function<void(const database::DatabaseError&)> showError = showDatabaseError;
    // Tells, once after a copy, how many reports were left out because the
    // current database holds them already (called only when some were).
    std::function<void(int reports)> tellReportsAlreadyHeld;
};

bool UpgradeFromV4(CurrentDatabase& current, const UpgradeHooks& hooks);
bool UpgradeFromV5(CurrentDatabase& current, const UpgradeHooks& hooks);

}  // namespace ovt::tabulo
