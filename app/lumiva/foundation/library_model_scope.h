// The quick-entry model while a library record's foundation dialog runs.
// Those dialogs work out resistances through the core's quick-entry
// operations, whose arguments and results live in the open house's model;
// this scope takes a copy of QEM001 and QEM002 when the dialog opens and
// puts it back however the dialog ends, so a library edit never changes the
// open house. For the time of the dialog the model takes the library's
// units: QemOpt(6) follows them and the house width and depth (QemRel(1),
// QemRel(2)), the geometry the operations read, are converted, so the
// operations answer in the library's units, and the house's composite
// flags are cleared (a library record has none).
#pragma once

#include "core/include/ovtcore.h"

namespace ovt::lumiva {

class LibraryModelScope {
public:
    // `imperial`: 0 for a metric library, any other value imperial.
    explicit LibraryModelScope(int imperial);
    ~LibraryModelScope();
    LibraryModelScope(const LibraryModelScope&) = delete;
    LibraryModelScope& operator=(const LibraryModelScope&) = delete;

private:
    Qem001Record qem001_;
    Qem002Record qem002_;
};

}  // namespace ovt::lumiva
