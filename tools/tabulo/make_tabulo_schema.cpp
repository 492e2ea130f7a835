// Writes, from the schema source of the reports database, the header of the
// record classes' column lists or an empty reports database.
//
//   make_tabulo_schema header SOURCE HEADER
//   make_tabulo_schema database SOURCE FILE VERSION
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/tabulo/schema_source.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "header" && argc == 4) || (mode == "database" && argc == 5))) {
        std::cerr << "usage: make_tabulo_schema header SOURCE HEADER | database SOURCE FILE VERSION\n";
        return 2;
    }
    try {
        const ovt::tools::SchemaSource schema = ovt::tools::readSchemaSource(argv[2]);
        if (mode == "header") {
            const std::string text = ovt::tools::columnListsHeader(schema);
            std::ifstream old(argv[3]);
            const std::string before{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
            if (before != text) std::ofstream(argv[3], std::ios::binary) << text;
        } else {
            ovt::tools::writeEmptyReportsDatabase(schema, argv[3], std::stoi(argv[4]));
        }
    } catch (const std::exception& error) {
        std::cerr << "make_tabulo_schema: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
