// A results table (-B.Txt, -U.Txt) and a supplementary table (.Sup) as
// Tabulo's import reads them through its text-table reader: the columns of
// its record classes bound by name, the first data row read. A table the
// reader refuses throws its database error; nothing else may escape.
#include "harness/fuzz_home.h"
#include "platform/database/database_error.h"
#include "platform/database/text_table.h"
#include "reports/db/text_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("HOUSE-B.TXT", {data, size});
    const std::filesystem::path table = fuzz::fuzzHome() / "HOUSE-B.TXT";
    tabulo::CTabuloDaoText results(nullptr);
    tabulo::CTabuloExtraDaoText supplementary(nullptr);
    for (database::Record* record : {static_cast<database::Record*>(&results),
                                     static_cast<database::Record*>(&supplementary)}) {
        try {
            database::readTextTable(table, record->bindings());
        } catch (const database::DatabaseError&) {
        }
    }
    return 0;
}
