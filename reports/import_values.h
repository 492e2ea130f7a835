// The conversions of the results import: the dates of a results table, the
// depressurisation text, the supplementary table's name, unit costs.
#pragma once

#include <string>
#include <string_view>

#include "platform/database/field.h"

namespace ovt::tabulo {

// The OLE date of a calendar day; invalid (stored empty) for an impossible one.
database::OleDateTime oleDate(int year, int month, int day);

// AuditDate: day/month/year from the first 10 characters, the year as
// written; 1 January 1980 when the text has no part.
database::OleDateTime auditDate(std::string_view text);

// DateConstruction: day/month/year from the first 10 characters; a year of
// three or more digits as written, a two-digit year 19xx when above the
// last two digits of `currentYear`, else 20xx; 1 March 2003 when the text
// has no part.
database::OleDateTime constructionDate(std::string_view text, int currentYear);

// AuditCR: the depressurisation value with one decimal, a value above 0 or
// below -999 as -999.0.
std::string depressurisationText(float value);

// The supplementary table beside a results table: its name with the
// extension replaced by ".sup" (Old.House-B.Txt gives Old.House-B.sup).
std::string supplementaryName(std::string_view resultsName);

// Cost per unit of energy; 0 for no consumption, so that nothing is priced with it.
double unitCost(float cost, float energy);

}  // namespace ovt::tabulo
