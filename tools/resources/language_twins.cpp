/*
 * Compares two compiled resource sets by id and returns each mismatch as text. Dialog and string
 * ids are compared both ways first. Then each dialog found in both sets has its control ids
 * compared, and a control on one side only is a problem unless the language module's differs entry
 * for that dialog lists it.
 */
#include "tools/resources/language_twins.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace ovt::resources_tool {
namespace {

std::set<int32_t> controlIds(const resources::DialogTemplate& d) {
    std::set<int32_t> ids;
    // Controls with id -1 are left out: several in one dialog may share it, so it identifies none
    // of them.
    for (const resources::ControlTemplate& c : d.controls)
        if (c.id != -1) ids.insert(c.id);
    return ids;
}

template <typename Map>
void checkIds(const Map& program, const Map& language, const char* kind, std::vector<std::string>& problems) {
    for (const auto& [id, unused] : program)
        if (!language.contains(id)) problems.push_back(std::string(kind) + " " + std::to_string(id) + " has no twin in the language module");
    for (const auto& [id, unused] : language)
        if (!program.contains(id)) problems.push_back(std::string(kind) + " " + std::to_string(id) + " of the language module has no twin in the program");
}

}  // namespace

std::vector<std::string> checkLanguageTwins(const CompileResult& program, const CompileResult& language) {
    std::vector<std::string> problems;
    checkIds(program.set.dialogs, language.set.dialogs, "dialog", problems);
    checkIds(program.set.strings, language.set.strings, "string", problems);
    for (const auto& [id, dialog] : language.set.dialogs) {
        auto twin = program.set.dialogs.find(id);
        // checkIds() has already reported a dialog without a twin.
        if (twin == program.set.dialogs.end()) continue;
        const std::set<int32_t> a = controlIds(dialog), b = controlIds(twin->second);
        std::set<int32_t> difference;
        // Ids {1, 2, 5} against {1, 2, 7} leave {5, 7}; the algorithm needs sorted input, which
        // the sets give.
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(difference, difference.end()));
        auto differs = language.differs.find(id);
        for (int32_t control : difference)
            if (differs == language.differs.end() || !differs->second.contains(control))
                problems.push_back("dialog " + std::to_string(id) + ": control " + std::to_string(control) +
                                   " is not in both languages");
    }
    return problems;
}

}  // namespace ovt::resources_tool
