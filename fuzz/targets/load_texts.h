// Loads the English texts afresh and looks up what start-up and the house
// readers look up, so entries of a damaged file are used as well as read.
#pragma once

#include <array>
#include <span>
#include <string>

#include "core/records/fields.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/texts/text_store.h"

namespace ovt::fuzz {

inline void loadEnglishTexts() {
    resetTextStore();
    Chars<36> names;
    names.assign("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
    int32_t loaded = 0;
    LODLANG(std::span<char, 36>(names.c), loaded);
    if (loaded == 0) return;
    fillQuickEntryCodeTables();
    for (const int32_t message : {1008, 1079, 1222, 1637, 10018}) messageText(message);
    for (const int32_t list : {96, 205, 1052, 1053}) {
        Chars<64> label;
        for (int32_t item = 1; item <= 3; ++item) {
            int32_t asked = item;
            GETTGL(list, asked, label);
        }
    }
}

}  // namespace ovt::fuzz
