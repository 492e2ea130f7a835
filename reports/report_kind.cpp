/*
 * Turns the number of results files and the family of a report into its type name, templates and
 * title ids, and picks label templates. reportKind searches one constant table and copies the
 * matching row into strings, while labelTemplate branches on its arguments. templateNames collects
 * the names from both sources, so a new label constant has to be added to its list by hand, but a
 * new table row is picked up by itself.
 */
#include "reports/report_kind.h"

#include <algorithm>

#include "reports/report_layouts.h"

namespace ovt::tabulo {
namespace {

// The pair of files and family is the key; reportKind takes the first match, so a second row with
// the same pair would not be reached.
struct KindRow {
    int files;
    int family;
    const char* typeName;
    const char* englishTemplate;
    const char* otherTemplate;
    int32_t titleStartedByLumiva;
    int32_t titleStartedByUser;
};

constexpr KindRow kKinds[] = {
    {1, 1, "Basic", layoutName("Basic5.crp"), layoutName("Basicf5.crp"), 164, 165},
    {1, 2, "Verdamark", layoutName("Verdamar5.crp"), layoutName("Verdamarf5.crp"), 166, 167},
    {1, 3, "Invalid", layoutName("Invalid"), layoutName("Invalid"), 171, 171},
    {1, 4, "HalvardBasic", layoutName("HalvBas5.crp"), layoutName("HalvBas5.crp"), 171, 174},
    {1, 5, "Verdamark New", layoutName("VerdamarNew5.crp"), layoutName("VerdamarNewf5.crp"), 200, 201},
    {2, 1, "Upgrade", layoutName("Upgrade5.crp"), layoutName("Upgradef5.crp"), 158, 159},
    {2, 2, "Verdamark Upgrade", layoutName("VerdUpg5.crp"), layoutName("VerdUpgf5.crp"), 160, 161},
    {2, 3, "DP Upgrade", layoutName("DPUpg5.crp"), layoutName("DPUpg5.crp"), 162, 163},
    {2, 4, "Halvard Upgrade", layoutName("HalvUpg5.crp"), layoutName("HalvUpg5.crp"), 172, 173},
};

// The label templates by family and choice (1 preprinted stock, 2 blank stock).
constexpr const char* kVerdamarkLabel = layoutName("VKLabel5.crp");
constexpr const char* kVerdamarkFullLabel = layoutName("VKLabel-Full5.crp");
constexpr const char* kNewHouseLabelEnglish = layoutName("VKNHLabele.crp");
constexpr const char* kNewHouseLabelFrench = layoutName("VKNHLabelf.crp");

}  // namespace

ReportKind reportKind(int files, int family) {
    for (const KindRow& row : kKinds) {
        if (row.files == files && row.family == family)
            return {row.typeName, row.englishTemplate, row.otherTemplate, row.titleStartedByLumiva,
                    row.titleStartedByUser};
    }
    return {"Invalid", "Invalid", "Invalid", 0, 0};
}

// Language plays no part for family 2, and for family 5 any choice but 0 gives the same label: (5,
// 2, 1) and (5, 1, 1) both give the English one.
std::optional<std::string> labelTemplate(int family, int choice, int language) {
    if (choice == 0) return std::nullopt;
    if (family == 2) return choice == 1 ? kVerdamarkLabel : kVerdamarkFullLabel;
    if (family == 5) return language == 1 ? kNewHouseLabelEnglish : kNewHouseLabelFrench;
    return std::nullopt;
}

// The views point at string literals, so they stay valid after the return. With the present tables
// the result has 17 names: 13 from the kinds, where three templates serve both languages and count
// once, and 4 labels.
std::vector<std::string_view> templateNames() {
    std::vector<std::string_view> names;
    for (const KindRow& row : kKinds) {
        for (std::string_view name : {row.englishTemplate, row.otherTemplate})
            if (name != "Invalid" && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const char* label : {kVerdamarkLabel, kVerdamarkFullLabel, kNewHouseLabelEnglish, kNewHouseLabelFrench})
        names.push_back(label);
    return names;
}

}  // namespace ovt::tabulo
