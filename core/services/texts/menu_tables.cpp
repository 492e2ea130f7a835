/*
 * Keeps a single shared set of tables, created on the first call.
 */
#include "core/services/texts/menu_tables.h"

namespace ovt::texts {

MenuDialogTables& menuDialogTables() {
    static MenuDialogTables tables{};
    return tables;
}

}  // namespace ovt::texts
