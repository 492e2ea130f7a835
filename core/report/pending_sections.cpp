#include "core/report/pending_sections.h"

namespace ovt {

void RptSys(std::string_view) {}

void RptNrg(std::string_view) {}

}  // namespace ovt
