// The comparison listing: the houses of the comparison table side by side
// on the report file (opened by the comparison), a common heading of their
// files and column tags, then the sections chosen by CmpFlg(1..11): heat
// loss by component group, air leakage and ventilation, the house and its
// ventilation, the energy balance, cooling, hot water, energy by fuel, fuel
// costs, the heating system and the air conditioner.
//
// Every row format is a numbered message with one value group "4f10."
// which CmpFmt cuts to the number of houses printed; the cost rows take a
// 10-character cell a house instead, the cost or the words of a cost
// without a rate, as calc shows it. The table holds metric
// values; for imperial or US units (IODFLT(4) 2 or 3) it is converted for
// the listing and back afterwards, and the display units are metric again.
#pragma once

#include <cstdint>
#include <string>

#include "core/export.h"

namespace ovt {

// Message `msg` with each "4f10." made "nf10." for n < 4 houses.
std::string CmpFmt(int32_t msg, int32_t n);

void CmpRpt();

}  // namespace ovt

// The format into the message buffer (MSGTXT, its length MSGLEN).
OVT_API void CmpFmt(int32_t* msg, int32_t* n);
OVT_API void CmpRpt();
