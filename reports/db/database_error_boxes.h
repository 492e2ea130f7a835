// How the report program shows a database error: two boxes, the error's
// description and then its number in decimal, each with OK and the
// exclamation icon, under the program's name.
#pragma once

#include "platform/database/database_error.h"

namespace ovt::tabulo {

void showDatabaseError(const database::DatabaseError& error);

}  // namespace ovt::tabulo
