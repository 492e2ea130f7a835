// Fixtures of Tabulo's tests: a folder of their own made the current folder
// (the program's working folder), the program folder of the build (the
// shipped empty database and libtabulof.so), and results tables, their
// supplementary tables and pass files written the way the core writes them:
// quoted TAB-separated names, CR LF, Windows-1252.
#pragma once


#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sqlite3.h>

#include "platform/cp1252.h"
#include "platform/resources/resource_modules.h"
#include "platform/ui/program_resources.h"
#include "platform/database/field_exchange.h"
#include "platform/temporary_folder.h"
#include "reports/db/text_records.h"

extern "C" const unsigned char* tabuloResourceModule(unsigned long* size);

namespace ovt::testing {

// Runs statements on the reports database of the current folder.
inline void sqlExec(const std::string& statement) {
    sqlite3* db = nullptr;
    sqlite3_open("Tabulo5a.mdb", &db);
    sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The rows of a query, fields separated by "|", rows by "\n".
inline std::string sql(const std::string& query) {
    sqlite3* db = nullptr;
    sqlite3_open("Tabulo5a.mdb", &db);
    std::string out;
    sqlite3_exec(db, query.c_str(), [](void* o, int n, char** values, char**) {
        auto& text = *static_cast<std::string*>(o);
        for (int i = 0; i < n; ++i) text += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        text += "\n";
        return 0;
    }, &out, nullptr);
    sqlite3_close(db);
    return out;
}

inline void addTabuloResources() {
    unsigned long size = 0;
    const unsigned char* bytes = tabuloResourceModule(&size);
    resources::addBuiltInModule(std::span<const uint8_t>(bytes, size));
    ui::addProgramResources();
}

inline const std::filesystem::path kProgramFolder = OVT_PROGRAM_DIR;

// Values by column name; a column not named gets a plain value of its type.
using Row = std::map<std::string, std::string>;

inline void writeTable(const std::filesystem::path& file, const std::vector<database::BoundColumn>& columns,
                       const Row& row) {
    std::string header, values;
    for (const database::BoundColumn& c : columns) {
        if (!header.empty()) {
            header += '\t';
            values += '\t';
        }
        header += '"' + c.name + '"';
        auto given = row.find(c.name);
        std::string value = given != row.end() ? given->second
                            : c.type == database::ColumnType::Text ? "\"x\""
                                                                    : "1";
        values += value;
    }
    std::ofstream out(file, std::ios::binary);
    out << platform::utf8ToCp1252(header + "\r\n" + values + "\r\n").bytes;
}

inline std::string quoted(const std::string& text) { return '"' + text + '"'; }

inline void writeResultsTable(const std::filesystem::path& file, Row row) {
    tabulo::CTabuloDaoText record(nullptr);
    row.try_emplace("AuditID", quoted("HOUSE-1   "));
    row.try_emplace("AuditDate", quoted("25/12/2004"));
    row.try_emplace("DateConstruction", quoted("15/06/98"));
    row.try_emplace("ClientN", quoted("Smith     "));
    row.try_emplace("pHeatFuel", quoted("Natural gas"));
    row.try_emplace("pDHWFuel", quoted("Electricity"));
    row.try_emplace("ElectricCst", "500.0");
    writeTable(file, record.bindings(), row);
}

inline void writeSupplementaryTable(const std::filesystem::path& file, Row row) {
    tabulo::CTabuloExtraDaoText record(nullptr);
    row.try_emplace("AuditID", quoted("HOUSE-1   "));
    writeTable(file, record.bindings(), row);
}

inline void writePassFile(const std::string& text) {
    std::ofstream out("TolvarTabulo.OVT", std::ios::binary);
    out << text;
}

}  // namespace ovt::testing
