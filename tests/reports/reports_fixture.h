// Fixtures of the reports database tests: a folder of their own made the
// current folder (the report program opens its files from there), with
// reports databases of either version written from the schema source.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/temporary_folder.h"
#include "tools/tabulo/schema_source.h"

namespace ovt::testing {

inline const tools::SchemaSource& schemaSource() {
    static const tools::SchemaSource schema = tools::readSchemaSource(OVT_TABULO_SCHEMA);
    return schema;
}

// A temporary folder that is the current folder while the fixture lives.
class ReportsFolder : public TemporaryFolder {
public:
    ReportsFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }
    ~ReportsFolder() { std::filesystem::current_path(previous_); }

    // An empty reports database of that version, under that name.
    std::filesystem::path database(const std::string& name, int version) const {
        const std::filesystem::path file = path() / name;
        tools::writeEmptyReportsDatabase(schemaSource(), file, version);
        return file;
    }

private:
    std::filesystem::path previous_;
};

}  // namespace ovt::testing
