// The edit-descriptor formatter: one interpreter of the core's format
// notation, for writing lines and for reading values out of text.
//
// A format is a parenthesised list of descriptors: Iw, Iw.m, Fw.d, Ew.d, kP
// (scale factor, in force to the end of the format), Lw, A, Aw, nX, Tn, TLn,
// TRn, quoted ('...' or "...", a doubled quote stands for one) and nH
// literals, "/" (next record), "\" (no line end after the last item), repeat
// counts and nested groups. Blanks outside literals are ignored and letters
// may be in either case. Semantics are those of Fortran 77 formatted I/O:
// output stops at the first data descriptor with no item left (literals,
// X, T and "/" before it still apply); when the format ends with items left a
// new record starts and control reverts to the last top-level group (with
// its repeat count) or to the start; a value too wide for its field prints as
// asterisks. On input blanks in a numeric field are ignored, an all-blank
// numeric field reads as 0 and a decimal point in the field overrides d.
// Where Fortran leaves a choice, numbers are written as gfortran writes them,
// except that a value rounding to zero never shows a minus sign.
//
// Nothing here trusts the format: a malformed format or an item that does
// not fit its descriptor gives a status and a diagnostic line, never
// undefined behaviour, and the work one call may do is bounded. Kinds are
// strict: integers only to I, reals only to F and E, logicals only to L,
// texts only to A.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/fields.h"

namespace ovt::format {

enum Status : int32_t {
    kOk = 0,
    kEndOfFile = -1,        // reading: the format asks for more records than there are
    kBadFormat = 1001,      // the format text does not parse
    kItemMismatch = 1002,   // an item's kind does not fit its data descriptor
    kBadNumber = 1003,      // reading: a numeric or logical field holds something else,
                            // or a number the target cannot hold
    kFieldOverflow = 1004,  // writing into a fixed field: output longer than the field
};

// The kind of value a data descriptor takes.
enum class Kind { Integer, Real, Logical, Text };

// A value to write.
class Value {
public:
    Value(int32_t v) : kind_(Kind::Integer), integer_(v) {}
    Value(int16_t v) : kind_(Kind::Integer), integer_(v) {}
    Value(int64_t v) : kind_(Kind::Integer), integer_(v) {}
    Value(float v) : kind_(Kind::Real), real_(v) {}
    Value(double v) : kind_(Kind::Real), real_(v) {}
    Value(I4 v) : Value(v.get()) {}
    Value(I2 v) : Value(v.get()) {}
    Value(R4 v) : Value(v.get()) {}
    Value(std::string_view v) : kind_(Kind::Text), text_(v) {}
    Value(const char* v) : Value(std::string_view(v)) {}
    Value(const std::string& v) : Value(std::string_view(v)) {}
    template <std::size_t N>
    Value(const Chars<N>& v) : Value(v.view()) {}
    static Value logical(bool v) { Value out(int32_t{v}); out.kind_ = Kind::Logical; return out; }
    // A real that is not known: its field is written as blanks.
    static Value blankReal() { Value out(0.0); out.blank_ = true; return out; }

    Kind kind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view text() const { return text_; }
    bool blank() const { return blank_; }

private:
    Kind kind_;
    bool blank_ = false;
    int64_t integer_ = 0;
    double real_ = 0.0;
    std::string_view text_;
};

// Where a value read goes.
class Target {
public:
    Target(int32_t& v);
    Target(int16_t& v);
    Target(float& v);
    Target(double& v);
    Target(I4& v);
    Target(I2& v);
    Target(R4& v);
    Target(std::span<char> text);
    template <std::size_t N>
    Target(Chars<N>& v) : Target(std::span<char>(v.c, N)) {}
    static Target logical(int32_t& v);  // stored as 1 (true) or 0 (false)
    static Target logical(I4& v);

    Kind kind() const { return kind_; }
    // Store a value read; false when the target cannot hold it.
    bool setInteger(int64_t v) const;
    bool setReal(double v) const;
    std::span<char> text() const { return text_; }

private:
    enum class Slot { I32, I16, F32, F64, FieldI4, FieldI2, FieldR4, Text };
    Target(Kind kind, Slot slot, void* where) : kind_(kind), slot_(slot), where_(where) {}
    Kind kind_;
    Slot slot_;
    void* where_ = nullptr;
    std::span<char> text_;
};

struct Output {
    Status status = kOk;
    std::vector<std::string> records;  // one entry per output record
    bool noLineEnd = false;            // "\" met: no line end after the last record
};

// Writes the items with the format. On failure the records hold what was
// written up to the fault.
Output write(std::string_view format, std::span<const Value> items);
Output write(std::string_view format, std::initializer_list<Value> items);

// Writes into one fixed-length field (an internal record): the field gets the
// first record, blank-padded; output that does not fit, or a second record,
// gives kFieldOverflow and the field keeps what fitted. A bad format or a
// mismatched item leaves the field as it was.
Status writeInto(std::span<char> field, std::string_view format,
                 std::initializer_list<Value> items);
template <std::size_t N>
Status writeInto(Chars<N>& field, std::string_view format, std::initializer_list<Value> items) {
    return writeInto(std::span<char>(field.c, N), format, items);
}

// Reads values out of the records with the format. A record shorter than the
// format asks for reads as if padded with blanks; a data item that needs a
// record beyond the last gives kEndOfFile. Aw into a target of length n takes
// the rightmost n characters of a field with w >= n, and a field with w < n
// fills the left of the target, blanks after it. Literals cannot be read
// (kBadFormat). Reading stops at the first bad field (kBadNumber); the
// targets before it keep what they received.
Status read(std::span<const std::string_view> records, std::string_view format,
            std::span<const Target> targets);
Status read(std::span<const std::string_view> records, std::string_view format,
            std::initializer_list<Target> targets);
Status read(std::string_view record, std::string_view format,
            std::initializer_list<Target> targets);

// How much of its first record reading the targets with the format takes:
// the column after the furthest field a data item reads there. A record
// shorter than that ends inside or before one of its fields, which read()
// takes as blanks. The targets receive what a blank record gives; 0 when
// the format does not read them from one record.
std::size_t firstRecordReach(std::string_view format, std::span<const Target> targets);

// Checks, without values, that the format parses and that its data
// descriptors take these item kinds in this order (as a write would apply
// them, including reversion when the format ends with items left). Used by
// the build tools to check format texts before they ship: the problem goes
// to `why`, not to the diagnostic sink.
Status check(std::string_view format, std::span<const Kind> items, std::string* why = nullptr);

// Diagnostic lines (bad formats, mismatched items) of write, writeInto and
// read go to this sink; the core's diagnostic router installs itself here.
// Without a sink they are dropped. Bad data in a field read (kBadNumber) and
// a missing record (kEndOfFile) are the caller's to report.
using DiagnosticSink = void (*)(std::string_view line);
void setDiagnosticSink(DiagnosticSink sink);

}  // namespace ovt::format
