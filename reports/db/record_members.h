// The members and the field exchange of a record class, from its column
// list in tabulo_columns.h: X(member, column, type) declares
// `Field<typeValue> m_member` and exchanges it under the column's name.
#pragma once

#include "platform/database/field_exchange.h"

#define OVT_DECLARE_FIELD(member, column, type) ::ovt::database::Field<::ovt::database::type##Value> m_##member;
#define OVT_EXCHANGE_FIELD(member, column, type) exchange.field(column, m_##member);
