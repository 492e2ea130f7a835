// The record classes of the core's tables linked into the database: a
// case's results table and its supplementary table. Both are read only.
#pragma once

#include "platform/database/linked_recordset.h"
#include "reports/db/record_members.h"
#include "reports/db/reports_files.h"

namespace ovt::tabulo {

// A results table: 85 columns (PV_Credit, WindCredit, AuditDate and
// DateConstruction bound as text).
class CTabuloDaoText : public database::LinkedRecordset {
public:
    explicit CTabuloDaoText(database::Database* database);
    OVT_COLUMNS_ResultsTable(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;
};

// A supplementary table: AuditID and the twenty base-case energies.
class CTabuloExtraDaoText : public database::LinkedRecordset {
public:
    explicit CTabuloExtraDaoText(database::Database* database);
    OVT_COLUMNS_SupplementaryTable(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;
};

}  // namespace ovt::tabulo
