/*
 * Binds the two linked tables' columns to members, through the same column-list macros as the
 * stored tables but on the linked recordset base, each with its own field count.
 */
#include "reports/db/text_records.h"

namespace ovt::tabulo {

CTabuloDaoText::CTabuloDaoText(database::Database* database) : LinkedRecordset(database) { m_nFields = 85; }

void CTabuloDaoText::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_ResultsTable(OVT_EXCHANGE_FIELD)
}

CTabuloExtraDaoText::CTabuloExtraDaoText(database::Database* database) : LinkedRecordset(database) {
    m_nFields = 21;
}

void CTabuloExtraDaoText::doFieldExchange(database::FieldExchange& exchange) {
    OVT_COLUMNS_SupplementaryTable(OVT_EXCHANGE_FIELD)
}

}  // namespace ovt::tabulo
