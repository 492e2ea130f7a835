// The record classes of TabuloData: one row per report.
#pragma once

#include "platform/database/table_recordset.h"
#include "reports/db/record_members.h"
#include "reports/db/reports_files.h"

namespace ovt::tabulo {

// TabuloData of Tabulo5a.mdb (and of Tabulo5.mdb while it is upgraded):
// 111 columns.
class CTabuloDaoRec : public database::TableRecordset {
public:
    explicit CTabuloDaoRec(database::Database* database);
    OVT_COLUMNS_TabuloData(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;

protected:
    database::DatabaseFile defaultDatabase() const override { return kTabulo5aFile; }
};

// TabuloData of Tabulo4.mdb: the first 107 columns, without BuilderName,
// DateConstruct, GHGBase and GHGAt68.
class CTabuloDaoRecV4 : public database::TableRecordset {
public:
    explicit CTabuloDaoRecV4(database::Database* database);
    OVT_COLUMNS_TabuloData_V4(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;

protected:
    database::DatabaseFile defaultDatabase() const override { return kTabulo4File; }
};

}  // namespace ovt::tabulo
