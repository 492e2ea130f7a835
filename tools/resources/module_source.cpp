/*
 * Prints the bytes as decimal numbers, twenty to a line, into an array, followed by the function
 * that returns it and stores its size.
 */
#include "tools/resources/module_source.h"

namespace ovt::resources_tool {

std::string moduleSource(const std::vector<uint8_t>& bytes, const std::string& symbol) {
    std::string out = "// Written by the resource compiler.\nnamespace {\nconst unsigned char kModule[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0) out += "\n";
        out += std::to_string(bytes[i]) + ",";
    }
    out += "\n};\n}  // namespace\n\n";
    // C linkage keeps the symbol unmangled, so it can be found by its plain name.
    out += "extern \"C\" __attribute__((visibility(\"default\"))) const unsigned char* " + symbol +
           "(unsigned long* size) {\n    *size = sizeof kModule;\n    return kModule;\n}\n";
    return out;
}

}  // namespace ovt::resources_tool
