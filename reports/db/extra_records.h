// The record classes of TabuloExtraData: each report's annual energy by fuel
// and end use, base case and upgrade case.
#pragma once

#include "platform/database/table_recordset.h"
#include "reports/db/record_members.h"
#include "reports/db/reports_files.h"

namespace ovt::tabulo {

// TabuloExtraData of Tabulo5a.mdb (and of Tabulo5.mdb while it is upgraded).
class CTabuloExtraDaoRec : public database::TableRecordset {
public:
    explicit CTabuloExtraDaoRec(database::Database* database);
    OVT_COLUMNS_TabuloExtraData(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;

protected:
    database::DatabaseFile defaultDatabase() const override { return kTabulo5aFile; }
};

// TabuloExtraData of Tabulo4.mdb: the same 41 columns.
class CTabuloExtraDaoRecV3 : public database::TableRecordset {
public:
    explicit CTabuloExtraDaoRecV3(database::Database* database);
    OVT_COLUMNS_TabuloExtraData_V4(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;

protected:
    database::DatabaseFile defaultDatabase() const override { return kTabulo4File; }
};

}  // namespace ovt::tabulo
