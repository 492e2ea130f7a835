// Tabulo's report and label layouts, compiled by the build from
// reports/layouts, and the check, at compile time, that a template name the
// program's tables give has a layout.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/report/layout.h"
#include "reports/report_layout_names.h"

namespace ovt::tabulo {

std::span<const report::Layout> reportLayouts();

// A template name of the program's tables: a name without a layout stops
// the build. "Invalid" names no layout on purpose.
consteval const char* layoutName(const char* name) {
    const std::string_view wanted(name);
    if (wanted == "Invalid") return name;
    for (std::string_view known : kLayoutNames)
        if (known == wanted) return name;
    throw std::logic_error("a template name without a layout");
}

}  // namespace ovt::tabulo
