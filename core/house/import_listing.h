// IMPLST: the listing of a house imported from an older file, written into
// the import log open on the report unit LO: the files the old house named,
// its foundation kinds, its basement and crawl-space windows, and its
// envelope components by section kind (walls, floors, basement doors). A
// fuel-cost file the current edition cannot use is dropped from the house.
#pragma once

namespace ovt {

void IMPLST();

}  // namespace ovt
