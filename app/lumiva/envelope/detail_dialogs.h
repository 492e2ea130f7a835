// Window Details and Door Details as the envelope pages open them: the
// core's preparation first, the dialog on a copy of the model that Cancel
// puts back, and at OK the core's step that takes the dialog's rows into
// the model.
#pragma once

#include <optional>

class QWidget;

namespace ovt::lumiva {

// The window table from the house's package first, unless the windows are
// already customised (after which the model says they are). True at OK.
bool runWindowDetails(QWidget* parent);
// Nothing opens when the core's door defaults fail. At OK, the type chosen
// on the first row of doors (its item of the door-type list).
std::optional<int> runDoorDetails(QWidget* parent);

}  // namespace ovt::lumiva
