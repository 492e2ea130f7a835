// The quick-entry records of the working case, kept to be put back: what
// the builder's and the upgrade sheet's pages edit and the case memory
// copies into and out of its images.
#pragma once

#include "core/include/ovtcore.h"

namespace ovt::lumiva {

struct WorkingCase {
    Qem001Record model = QEM001;
    Qem002Record codes = QEM002;
    Qem005Record texts = QEM005;

    void putBack() const {
        QEM001 = model;
        QEM002 = codes;
        QEM005 = texts;
    }
};

}  // namespace ovt::lumiva
