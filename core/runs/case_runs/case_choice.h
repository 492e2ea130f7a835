// The case of a house file just loaded that a multi-case run works on: its
// upgrade case when the case list flags it, else its base case. A run that
// loads the files of a case list makes the case current with this.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt {

// Whether the house just loaded from `path` has the quick-entry model its
// cases are made of: the interactive program makes them from the model, so
// a file the plain host saved, which carries none, is reported by name.
bool casesCanBeMade(std::string_view path);

// Makes the upgrade case current when `upgrade`; a house without one (or
// without a model to make cases of, see casesCanBeMade) is
// reported with the case number k and the file's name, and answers false.
// Otherwise the interactive program's files have their base case made
// current; other hosts' files hold no cases and stay as loaded. False when
// the case could not be made current, unless a run that goes on with the
// file as loaded passes BaseCaseFailure::Ignored.
enum class BaseCaseFailure { Fails, Ignored };
bool makeCaseCurrent(int32_t k, std::string_view path, bool upgrade,
                     BaseCaseFailure onBaseFailure = BaseCaseFailure::Fails);

}  // namespace ovt
