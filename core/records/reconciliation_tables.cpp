#include "core/records/reconciliation_tables.h"

namespace ovt {

// Zero at load; each reconciliation set-up clears and refills them.
extern "C" {
OVT_EXPORT Mcp001Record MCP001{};
OVT_EXPORT Mcp002Record MCP002{};
}

}  // namespace ovt
