// The house report commands of ovthost:
//   report FILE        calculates the house, as calc does, and writes the
//                      house text report of its results (the report file of
//                      the home folder, as the core writes it) and its text
//                      into FILE, as the interactive program shows it:
//                      without the control column, CRLF lines in
//                      Windows-1252. Fails when the calculation does.
//   report-option N    the report the calculation writes: 1 full, 2 without
//                      the component listing, 3 the consumption summary, 4
//                      full with the monthly tables, 5 brief, 6 selective
//                      with a check, 7 selective (IODFLT(5)).
//   units M|I|U|house  the report's units: metric, imperial, US, or the
//                      house's own (IODFLT(4)).
//   language en|fr     the language of the core's texts (IODFLT(6)); the
//                      texts are loaded again and the home folder remembers
//                      it, in the language file and the configuration.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovt::host {

std::string writeReport(const std::filesystem::path& file);
std::string setReportOption(std::string_view word);
std::string setReportUnits(std::string_view word);
std::string setLanguage(std::string_view word);

// Once the core has started: the core's language is the one the home
// folder's language file remembers, whatever the type. A configuration read
// at start-up (type 2001) may hold another, which it is then given.
void takeRememberedLanguage();

}  // namespace ovt::host
