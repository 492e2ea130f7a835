// Errors of the database layer: a description and a number, as the report
// program shows them (two boxes, the description and then the number).
//
// The number is SQLite's extended result code for an error of the engine, or
// one of the layer's own codes below for what the layer itself refuses. The
// layer's codes are those the original engine gave the same faults; none of
// them is an SQLite code (their low byte names no SQLite result).
#pragma once

#include <stdexcept>
#include <string>

namespace ovt::database {

inline constexpr int kNoCurrentRow = 3021;         // no row is current (BOF, EOF or deleted)
inline constexpr int kUnknownColumn = 3265;        // a bound column, table or index the file lacks
inline constexpr int kValueOutOfRange = 3349;      // a stored value outside its member's type
inline constexpr int kNotAReportsDatabase = 3343;  // not SQLite, or another identity or version
inline constexpr int kTextTableRefused = 3051;     // a linked text table that cannot be read

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    int number() const { return number_; }
    std::string description() const { return what(); }

private:
    int number_;
};

}  // namespace ovt::database
