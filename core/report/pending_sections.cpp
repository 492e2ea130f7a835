#include "core/report/pending_sections.h"

namespace ovt {

// The empty body ignores its argument, so calling it changes no state.
void RptNrg(std::string_view) {}

}  // namespace ovt
