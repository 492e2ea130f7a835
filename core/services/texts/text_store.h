// The numbered text store: messages and selection lists of the current
// language, read from an index file and a text file of 256-byte records.
//
// Results go where the host and every caller look for them: a message into
// MSGTXT (length MSGLEN), a list entry into LSTTXT, a text-file record into
// RECLIN. They are overwritten by the next request. Before the texts are
// loaded (NUMSTR below 2) messages come from a small built-in table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// Loads the index and text files named by the 36-character template
// "<EOVTNDX8.DAT    ><EOVTres8.DAT    >" for the current language (the
// template's language letters are set in place). ok = 1 on success.
void LODLANG(std::span<char, 36> nameTemplate, int32_t& ok);

// Reads the index file at `path`; count = the number of messages, 0 on failure.
void LODRES(std::string_view path, int32_t& count);

// Message `number` into MSGTXT, its length into MSGLEN.
void GETSTR(int32_t number);

// Item `item` of list `list` into `label` (list >= 1), following one
// continuation list; with list < 1 only the item count of list |list| into
// `item`. An item outside the list is answered with item 1 and `item` is
// corrected.
void GETTGL(int32_t list, int32_t& item, Chars<64>& label);

// Item `item` of list `list` as GETTGL gives it, without trailing blanks.
std::string listItemText(int32_t list, int32_t item);

// As GETTGL for one list entry, without continuation.
void GETTG1(int32_t list, int32_t& item, Chars<64>& label);

// List entry `number` into LSTTXT, its slot into LSTIDX.
void GETQUE(int32_t number);

// Text-file record `record` into RECLIN; status 0 or the read status.
void GETREC(int32_t record, int32_t& status);

// Builds an in-memory list of the labels and returns its number (0 when it
// could not be stored).
void SetQue(int32_t& number, std::span<const Chars<64>> labels);

// The built-in fallback table: text into MSGTXT, trimmed length into `length`.
void DFLSTR(int32_t number, int32_t& length);

// Message `number` fetched with GETSTR, copied out of MSGTXT.
std::string messageText(int32_t number);

// Item `item` of list `list` fetched with GETTGL, without trailing blanks.
std::string listItemText(int32_t list, int32_t item);

// True once a text file pair is loaded (NUMSTR of 2 or more).
bool textsLoaded();

// Forgets everything a load left (tables, cache, open text file, the folder
// remembered for reloads) and frees every in-memory list: the store as the
// process starts.
void resetTextStore();

}  // namespace ovt

// Slot index of a message or list number, 0 when there is none.
OVT_API void CANGETSTR(const int32_t& number, int32_t& index);
OVT_API void CANGETZQU(const int32_t& number, int32_t& index);

// Plain entry for the interactive program: kind 1 message `number`, kind 2
// item `count` of list `number` (count becomes the item count). `text` is
// the caller's buffer of kForstrTextSize bytes; the result is trimmed and
// NUL-terminated within it.
inline constexpr std::size_t kForstrTextSize = 1024;
OVT_API void FORSTR(const int32_t& kind, const int32_t& number, int32_t& count, char* text);
