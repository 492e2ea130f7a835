// The house commands of ovthost:
//   new         resets the house records to a new house
//   open FILE   loads the house file FILE
//   save FILE   saves the house into FILE
//   import FILE imports a house file of an older product, with its import log
//               (with --type 2001, one that carries its quick-entry model)
//   code-open FILE, code-save FILE
//               the same as open and save through the energy-code
//               application's house file handler (a save becomes its
//               energy-code house path)
// Each prints one line saying what it did; a failure returns its message,
// with the system's reason when a file could not be opened. A save needs a
// house in the records: one made new, opened or imported.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovt::host {

std::string newHouse();
// Which case of the quick-entry model is the working one: the base case of
// a house made new, opened or imported, until `case` makes another one
// working (the commands that calculate other files keep the open house's).
enum class WorkingCase { Base, Upgrade };
WorkingCase workingCase();
void caseMadeWorking(WorkingCase c);
// Whether the detailed house was generated (build, wizard, case) or loaded
// (open, import) since the last new house (new, quick, wizard's own), so
// that its station and its other detailed records are this house's; the
// commands that generate it say so.
bool detailedHouseInRecords();
void detailedHouseGenerated();
// Empty when the house in the records has a quick-entry model (a new house,
// one described, or one opened from a file that carries it); else the
// refusal of `command`, which needs one: a file the plain host saved
// carries none.
std::string quickEntryModelMissing(std::string_view command);
std::string openHouse(const std::filesystem::path& file);
std::string saveHouse(const std::filesystem::path& file);
std::string importHouse(const std::filesystem::path& file);
std::string openCodeHouse(const std::filesystem::path& file);
std::string saveCodeHouse(const std::filesystem::path& file);

}  // namespace ovt::host
