/*
 * Moves the words of one source assignment into the record member it names. assign walks the
 * record's members, compares full names and hands each match to the put overload for the member's
 * type: text, float or integer. Integers may also be given as choice words, which are looked up by
 * member name. The helpers share one convention: an empty string means success, any other text is
 * the reason for refusal.
 */
#include "tools/libraries/record_values.h"

#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>

#include "platform/cp1252.h"

namespace ovt::libraries {
namespace {

using Words = std::map<std::string, int32_t>;

// The library form's choice (its list position from 0) that each word names.
const Words kCeilingInsulation = {
    {"code-entry", 0}, {"typed-value", 1}, {"rsi-2.1", 2},  {"rsi-3.5", 3},   {"rsi-3.9", 4},
    {"rsi-4.2", 5},    {"rsi-4.9", 6},     {"rsi-5.6", 7},  {"rsi-6.3", 8},   {"rsi-7.0", 9},
    {"rsi-7.7", 10},   {"rsi-9.0", 11},    {"rsi-9.8", 12}, {"rsi-11.2", 13}, {"rsi-14.0", 14},
};
// Shared by the space heating and water heating fuel members, so a new entry here becomes valid
// for both.
const Words kFuels = {{"electricity", 0}, {"gas", 1}, {"oil", 2}, {"propane", 3}, {"wood", 4}};

// Maps a member's bare name to its words, and each word to the number stored. Several words may
// share a number: induced-draft-furnace and mid-efficiency-furnace both store 4, so a stored
// number does not always lead back to one word. The table is built on the first call and kept.
const std::map<std::string, Words>& choiceWords() {
    static const std::map<std::string, Words> table = {
        {"FlatCeilingRoofType", {{"attic-gable", 1}, {"attic-hip", 2}}},
        {"SlopedCeilingRoofType", {{"cathedral", 1}}},
        {"FlatCeilingInsulation", kCeilingInsulation},
        {"SlopedCeilingInsulation", kCeilingInsulation},
        {"MainWallType", {{"code-entry", 0}, {"typed-value", 1}, {"38x89-frame", 2}, {"38x140-frame", 3}}},
        {"MainWallInsulation",
         {{"none", 0}, {"rsi-2.1-batt", 1}, {"rsi-3.5-batt", 1}, {"rsi-3.9-batt", 2},
          {"rsi-3.5-batt+25-xps", 5}, {"rsi-3.5-batt+64-xps", 9}}},
        {"SecondWallType", {{"same-as-main-walls", 2}}},
        {"DoorType", {{"wood-hollow-core", 0}, {"wood", 1}, {"insulated-steel", 3}}},
        {"WindowFrame", {{"code-entry", 0}}},
        {"WindowGlazing", {{"code-entry", 0}}},
        {"AirTightness", {{"blower-door-test", 0}}},
        {"HeatingFuel", kFuels},
        {"WaterHeatingFuel", kFuels},
        // The entries of the Mechanicals page's lists of the equipment the
        // words name (gas and oil list each equipment type as a furnace, then
        // a boiler): electric baseboards; gas and oil furnaces of types 1, 3,
        // 4 and 5.
        {"HeatingType",
         {{"baseboards", 0}, {"furnace", 0}, {"induced-draft-furnace", 4}, {"mid-efficiency-furnace", 4},
          {"sealed-mid-efficiency-furnace", 6}, {"condensing-furnace", 8}}},
        {"WaterHeatingType", {{"tank", 1}, {"pilot-tank", 2}, {"induced-draft-tank", 6}}},
        // Interior insulation of a basement's concrete walls: the basement
        // page's list (the framing code, a typed RSI, none, its assemblies).
        {"Choice8",
         {{"code-entry", 0},
          {"typed-value", 1},
          {"none", 2},
          {"rsi-1.41-65-batt", 3},
          {"rsi-1.70-72-batt", 4},
          {"rsi-2.10-89-batt", 5},
          {"rsi-3.51-batt+65-batt", 6},
          {"rsi-4.20-batt+89-batt", 7},
          {"rsi-2.76-batt+19-xps", 8},
          {"rsi-2.86-batt+25-fibre-board", 9},
          {"rsi-3.15-batt+38-eps", 10},
          {"rsi-3.39-batt+50-eps", 11},
          {"rsi-4.21-batt+76-eps", 12}}},
    };
    return table;
}

// The name as a source line writes it: group and member joined by a dot, such as
// FullBasement.Value3, or the member alone when it has no group.
std::string fullName(structlib::MemberName name) {
    return name.group.empty() ? std::string(name.name) : std::string(name.group) + "." + std::string(name.name);
}

// True only if the whole word was read. from_chars skips no blanks and takes no leading plus sign.
// It may store a value even when this returns false: an integer read of 38x89-frame stores 38 and
// stops at the x.
template <typename T>
bool number(const std::string& word, T& value) {
    const auto [at, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && at == word.data() + word.size();
}

std::string put(std::string& member, const std::string& value, structlib::MemberName) {
    const platform::Cp1252Text text = platform::utf8ToCp1252(value);
    // Refused before the member is touched, so a text with an unmappable character leaves the old
    // value.
    if (text.unmapped != 0) return "a character of \"" + value + "\" has no Windows-1252 form";
    member = text.bytes;
    return {};
}

std::string put(float& member, const std::string& value, structlib::MemberName) {
    // from_chars also reads inf and nan as numbers; the finite test keeps them out of the record.
    if (!number(value, member) || !std::isfinite(member)) return "\"" + value + "\" is not a number";
    return {};
}

std::string put(int32_t& member, const std::string& value, structlib::MemberName name) {
    // A plain number is taken as it stands, without a check against the table. For MainWallType,
    // 38x89-frame first leaves 38 in the member and fails as a number; the lookup below then
    // replaces it with 2.
    if (number(value, member)) return {};
    const auto& table = choiceWords();
    // The lookup ignores the group, so the words of Choice8 serve every group that has an integer
    // member of that name.
    const auto words = table.find(std::string(name.name));
    if (words != table.end()) {
        if (const auto word = words->second.find(value); word != words->second.end()) {
            member = word->second;
            return {};
        }
    }
    return "\"" + value + "\" is no choice of " + fullName(name);
}

}  // namespace

// On a refusal the record may be partly changed, since elements of an array before the bad value
// are already stored.
std::string assign(structlib::CLibRecord& record, const Assignment& a) {
    std::size_t next = 0;
    std::string why;
    bool found = false;
    structlib::forEachMember(
        [&](int, structlib::MemberName name, auto& member) {
            // The walk goes on after a failure, so later visits return here and the first reason
            // is kept.
            if (!why.empty() || fullName(name) != a.member) return;
            found = true;
            if (next >= a.values.size()) {
                why = "too few values for " + a.member;
                return;
            }
            // Each visit with the same full name takes the next value. With two values, a third
            // visit finds next at 2 and reports too few.
            why = put(member, a.values[next++], name);
        },
        record);
    if (!found) return "no member " + a.member;
    // Leftover values are reported only if nothing failed earlier, as a failure also stops next
    // short of the end.
    if (why.empty() && next != a.values.size()) why = "too many values for " + a.member;
    return why;
}

}  // namespace ovt::libraries
