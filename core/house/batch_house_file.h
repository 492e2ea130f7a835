// WRTV80: the house description file of the batch save ("<name>.V71"), one
// fixed-column line per record: identification and addresses, the general
// switches, the user codes and lintels, the user windows, the component
// entries (each type's label on its last entry), heating, ventilation, hot
// water, cooling, and the weather and fuel-cost files. Layer values and
// lintel values are written in imperial units when the house is entered in
// them (RSI x 144.228 -> R per inch-based units, mm / 25.4 -> inches).
//
// It prepares the house for the file as the batch program wants it (blank
// texts as "~~", phantom foundation components, the house-type letter,
// the fuel-cost file resolved): callers run it on a house they restore
// afterwards (batch_save.h).
#pragma once

#include <cstdint>

namespace ovt {

// Writes the records to `unit` (open for formatted writing). status = 0, or
// the I/O status of the first record that could not be written (the records
// after it are not written).
void WRTV80(int32_t unit, int32_t& status);

}  // namespace ovt
