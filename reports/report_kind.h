// The report kinds: from the number of results files and the report family
// of a report row, its report type name, its report template by language
// and its window titles (one when Lumiva started the program, one when the
// user did).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovt::tabulo {

struct ReportKind {
    std::string typeName;
    std::string englishTemplate;
    std::string otherTemplate;  // any language other than 1
    int32_t titleStartedByLumiva = 0;  // string ids; 0: the dialog template's caption
    int32_t titleStartedByUser = 0;

    const std::string& templateFor(int language) const { return language == 1 ? englishTemplate : otherTemplate; }
};

// A kind the table lacks (family 5 with two files, a family outside 1..5,
// files other than 1 and 2) is "Invalid" with the template's caption as
// title; family 3 with one file is "Invalid" under title 171.
ReportKind reportKind(int files, int family);

// The label template of a report-or-label choice (0 report, 1 label on
// preprinted stock, 2 on blank stock) for families 2 and 5; nothing for the
// report itself or another family.
std::optional<std::string> labelTemplate(int family, int choice, int language);

// Every template name of the kind and label tables, once each: the layouts
// the report layer must hold.
std::vector<std::string_view> templateNames();

}  // namespace ovt::tabulo
