// The report program's database files, tables and names, as it opens them
// from its current folder.
#pragma once

#include "platform/database/table_recordset.h"
#include "reports/db/tabulo_columns.h"

namespace ovt::tabulo {

// The schema versions of the files: the current one, and that of Tabulo4.mdb
// whose TabuloData lacks the last four columns.
inline constexpr int32_t kCurrentVersion = 5;
inline constexpr int32_t kVersion4 = 4;

inline const database::DatabaseFile kTabulo5aFile{"Tabulo5a.mdb", {kApplicationId, kCurrentVersion}};
inline const database::DatabaseFile kTabulo5File{"Tabulo5.mdb", {kApplicationId, kCurrentVersion}};
inline const database::DatabaseFile kTabulo4File{"Tabulo4.mdb", {kApplicationId, kVersion4}};

inline constexpr const char* kTabuloData = "TabuloData";
inline constexpr const char* kTabuloUpgs = "TabuloUpgs";
inline constexpr const char* kTabuloExtraData = "TabuloExtraData";
// The index of every table, keyed by its AuditID.
inline constexpr const char* kAuditIdIndex = "AuditID";
// The name a results or supplementary table is linked under.
inline constexpr const char* kImportLink = "Import Data";

}  // namespace ovt::tabulo
