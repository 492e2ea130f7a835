#include "core/records/case_list.h"

namespace ovt {

// Both records are zero at load; the host and the export routines fill them.
extern "C" {
OVT_EXPORT Pfile1Record PFILE1{};
OVT_EXPORT AudecmRecord AUDECM{};
}

}  // namespace ovt
