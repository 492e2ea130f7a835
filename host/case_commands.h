// The case commands of ovthost, over the quick-entry model of the open house:
//   case base|upgrade  makes that case the working one: checked, its
//                      geometry checked and the detailed house generated
//   savings            runs the energy savings calculator and prints each
//                      row's case and its seven columns, as Lumiva's Setup
//                      then Calculate, with the base case working for the
//                      run (an upgrade case `case` made working is working
//                      again after it): a house whose measures were never
//                      chosen first has those in which its cases differ
//                      marked and named, and kept as Setup's OK keeps them;
//                      a house without an upgrade case, or one that differs
//                      in no measure, is refused. A house whose program mode
//                      the edition does not offer is set to the general mode
//                      by the run (the core's box says so) and run again in
//                      it, as Lumiva's next press runs it
//   save FILE          (through saveHouseWithItsBaseCase) writes the base
//   code-save FILE     case as the house, with the upgrade case as its
//                      upgrade image, whatever case is working, and leaves
//                      that case working as it was; code-save through the
//                      energy-code application's handler, as its
//                      energy-code house. In code mode (after code-mode,
//                      before house-mode) both refuse, saying so, whatever
//                      case is working: the house stands at its code city
//   savings-reset      makes the upgrade case a copy of the base case and
//                      clears the savings table
// A step that fails returns its message with the status it answered.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovt::host {

std::string makeCaseWorking(std::string_view which);
std::string runSavings();
std::string saveHouseWithItsBaseCase(const std::filesystem::path& file);
std::string saveCodeHouseWithItsBaseCase(const std::filesystem::path& file);
std::string resetSavings();

}  // namespace ovt::host
