// The message boxes of a batch run: each prints its caption and text on
// standard error and answers without a user: Yes answers Yes or OK, No
// answers No (else Cancel), Cancel answers Cancel; a box without the
// button asked for, or with no answer given, answers its default button
// (the first, unless the style names another).
#pragma once

#include "reports/command_line.h"

namespace ovt::tabulo {

void installBatchMessageBoxes(BatchAnswer answer);

}  // namespace ovt::tabulo
