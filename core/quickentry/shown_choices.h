// Choices the builder's pages show from a list holding only part of the
// model's: each ceiling's roof types (list 468 without the other ceiling's
// roofs), and on the Project ID page the applications of the edition (list
// 547, or 548 from edition 10 on), the ownerships (list 44) and the answers
// on vermiculite (list 52). A page shows a value it does not list as
// another entry, or as none, and stores that back when it is left, so a
// host's description is held to what the page lists. The house readers
// hold these choices to the model's lists only: a file of another edition,
// or an older one, keeps its own.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::qem {

// Why the page that shows QemOpt(element) cannot show `value` (a choice not
// yet made, 0 or -1, it shows as none): the reason in the user's words,
// naming what the page offers, or empty.
std::string shownChoiceRefusal(int32_t element, int32_t value);

}  // namespace ovt::qem
