/*
 * Binds the TabuloUpgs columns to the field exchange through the same column lists that declare
 * the members, while the count of 6 is set by hand in each constructor.
 */
#include "reports/db/upgrade_records.h"

namespace ovt::tabulo {

CTabuloDaoUpgRec::CTabuloDaoUpgRec(database::Database* database) : TableRecordset(database) { m_nFields = 6; }

void CTabuloDaoUpgRec::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_TabuloUpgs(OVT_EXCHANGE_FIELD)
}

CTabuloDaoUpgRecV3::CTabuloDaoUpgRecV3(database::Database* database) : TableRecordset(database) { m_nFields = 6; }

void CTabuloDaoUpgRecV3::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_TabuloUpgs_V4(OVT_EXCHANGE_FIELD)
}

}  // namespace ovt::tabulo
