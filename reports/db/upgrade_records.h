// The record classes of TabuloUpgs: the upgrade and recommendation rows,
// several to a report.
#pragma once

#include "platform/database/table_recordset.h"
#include "reports/db/record_members.h"
#include "reports/db/reports_files.h"

namespace ovt::tabulo {

// TabuloUpgs of Tabulo5a.mdb (and of Tabulo5.mdb while it is upgraded).
class CTabuloDaoUpgRec : public database::TableRecordset {
public:
    explicit CTabuloDaoUpgRec(database::Database* database);
    OVT_COLUMNS_TabuloUpgs(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;

protected:
    database::DatabaseFile defaultDatabase() const override { return kTabulo5aFile; }
};

// TabuloUpgs of Tabulo4.mdb: the same six columns.
class CTabuloDaoUpgRecV3 : public database::TableRecordset {
public:
    explicit CTabuloDaoUpgRecV3(database::Database* database);
    OVT_COLUMNS_TabuloUpgs_V4(OVT_DECLARE_FIELD)
    void doFieldExchange(database::FieldExchange& exchange) override;

protected:
    database::DatabaseFile defaultDatabase() const override { return kTabulo4File; }
};

}  // namespace ovt::tabulo
