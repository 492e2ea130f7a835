/*
 * Keeps the process-wide count by which PerStartup recognises an outdated answer.
 */
#include "core/services/startup/per_startup.h"

namespace ovt {
namespace {
uint32_t startups = 0;
}

uint32_t startupCount() { return startups; }
void countStartup() { ++startups; }

}  // namespace ovt
