// Marks the routines and records that libovtcore.so exports by name.
// Everything else in the core is built with hidden visibility.
#pragma once

#define OVT_EXPORT __attribute__((visibility("default")))
#define OVT_API extern "C" OVT_EXPORT
