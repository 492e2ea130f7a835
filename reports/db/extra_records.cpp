/*
 * Binds the energy table's columns to members for the current and the older file; each class
 * exchanges its own column list, though both set the same field count.
 */
#include "reports/db/extra_records.h"

namespace ovt::tabulo {

CTabuloExtraDaoRec::CTabuloExtraDaoRec(database::Database* database) : TableRecordset(database) {
    m_nFields = 41;
}

void CTabuloExtraDaoRec::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_TabuloExtraData(OVT_EXCHANGE_FIELD)
}

CTabuloExtraDaoRecV3::CTabuloExtraDaoRecV3(database::Database* database) : TableRecordset(database) {
    m_nFields = 41;
}

void CTabuloExtraDaoRecV3::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_TabuloExtraData_V4(OVT_EXCHANGE_FIELD)
}

}  // namespace ovt::tabulo
