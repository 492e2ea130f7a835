// Completion steps of the readers of older house files: each puts right one
// thing that an older generation did not store or stored in another way.
// The readers run them in the order their own steps give; the repairs of a
// house read to its end are repairReadHouse (reader_completion.h).
#pragma once

namespace ovt {

// The basement word of CALDAT: 1 when either of the third and fourth
// foundation letters is set.
void setBasementWord();

// GenDes(32): the occupants, the sum of GenDes(257..259).
void sumOccupants();

// Whether the three occupant counts GenDes(257..259) are none below zero and
// their sum fits GenDes(32): a file whose counts break either is damaged
// (the sum would wrap to a negative count of occupants).
bool occupantCountsFit();

// User codes whose kind is not positive and user lintels whose first word is
// not positive are dropped; the others move down in order with all their
// fields. GenDes(46) and GenDes(47) take the two counts, and the slots
// above them are marked empty. `setLintelCodes`: each kept lintel's code
// text takes its first identifier (the generations that stored no code
// texts of their own).
void compactUserCodes(bool setLintelCodes);

// A house saved before window frame factors existed (GenDes(73) below 73)
// gets the default factor for every window.
void defaultWindowFactors();

// A house without the choice of GenDes(85) takes the stored value at
// RAWDAT 47322 into GenDat(67).
void defaultGenDes85();

// The closing steps every reader of an older or current file runs, in this
// order: the basement word, the occupants, the user codes compacted, the
// stored energy values brought to the house's units, GenDes(26) cleared,
// and the window factor and GenDes(85) defaults.
void finishReadHouse(bool setLintelCodes);

// Before the heating model texts existed (GenDes(171) below 1) their fields
// held other things: they are blanked, and so is a leftover "SPHMod" line.
void blankHeatingModelTexts();

}  // namespace ovt
