// LANGUAGE.OVT, the name of the core's language, and PREFER, which reloads
// the texts of the current language and records it there.
//
// The file is a text file in the home folder; start-up looks in the current
// folder first. Line 1 names the language: English when its first 7
// characters, upper-cased, are "ENGLISH", French otherwise. The lines after
// it belong to whoever wrote them and survive a rewrite, each cut to 64
// characters; a rewrite keeps at most 127 lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::string_view kLanguageFileName = "LANGUAGE.OVT";

// Names of the index and text files of the English texts; the text loader
// puts the language's letter in place of each E.
inline constexpr std::string_view kTextFileTemplate = "<EOVTNDX8.DAT    ><EOVTres8.DAT    >";
Chars<36> textFileTemplate();

// The language word IODFLT(6) that a first line names: 0 English, 1 French.
int32_t languageNamedBy(std::string_view firstLine);

// The language the language file names, the current folder's first, else
// the home folder's; English when there is none.
int32_t languageOfLanguageFile();

}  // namespace ovt

OVT_API void PREFER();

// For the plain host: the language the language file names, as start-up
// takes it before a configuration file is read.
OVT_API void OVTHOST_REMEMBERED_LANGUAGE(int32_t& language);
