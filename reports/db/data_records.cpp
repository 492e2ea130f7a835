/*
 * Binds both layouts of the report table to their members. The field count is a literal beside
 * each column list, so changing a list means changing its count.
 */
#include "reports/db/data_records.h"

namespace ovt::tabulo {

CTabuloDaoRec::CTabuloDaoRec(database::Database* database) : TableRecordset(database) { m_nFields = 111; }

void CTabuloDaoRec::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_TabuloData(OVT_EXCHANGE_FIELD)
}

CTabuloDaoRecV4::CTabuloDaoRecV4(database::Database* database) : TableRecordset(database) { m_nFields = 107; }

void CTabuloDaoRecV4::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_TabuloData_V4(OVT_EXCHANGE_FIELD)
}

}  // namespace ovt::tabulo
