// The edit-descriptor formatter: one interpreter of the core's format
// notation, for writing lines and for reading values out of text.
//
// A format is a parenthesised list of descriptors: Iw, Iw.m, Fw.d, Ew.d
// (with a 1P scale factor), Lw, A, Aw, nX, Tn, quoted and nH literals,
// "/" (next record), "\" (no line end after the last item), repeat counts
// and nested groups. Semantics are those of Fortran 77 formatted I/O:
// output stops at the first data descriptor with no item left (literals
// before it are still written); when the format ends with items left a new
// record starts and control reverts to the last top-level group (with its
// repeat count) or to the start; a value too wide for its field prints as
// asterisks. On input blanks in a numeric field are ignored and a decimal
// point in the field overrides d.
//
// Nothing here trusts the format: a malformed format or an item that does
// not fit its descriptor gives a status and a diagnostic line, never
// undefined behaviour.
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
    kEndOfFile = -1,       // reading: the format asks for more records than there are
    kBadFormat = 1001,     // the format text does not parse
    kItemMismatch = 1002,  // an item's kind does not fit its data descriptor
    kBadNumber = 1003,     // reading: a numeric or logical field holds something else
    kFieldOverflow = 1004, // writing into a fixed field: output longer than the field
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

    Kind kind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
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
    void setInteger(int64_t v) const;
    void setReal(double v) const;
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

// Writes the items with the format.
Output write(std::string_view format, std::span<const Value> items);
Output write(std::string_view format, std::initializer_list<Value> items);

// Writes into one fixed-length field (an internal record): the field gets the
// first record, blank-padded; output that does not fit, or a second record,
// gives kFieldOverflow and the field keeps what fitted.
Status writeInto(std::span<char> field, std::string_view format,
                 std::initializer_list<Value> items);
template <std::size_t N>
Status writeInto(Chars<N>& field, std::string_view format, std::initializer_list<Value> items) {
    return writeInto(std::span<char>(field.c, N), format, items);
}

// Reads values out of the records with the format. A record shorter than the
// format asks for reads as if padded with blanks.
Status read(std::span<const std::string_view> records, std::string_view format,
            std::span<const Target> targets);
Status read(std::string_view record, std::string_view format,
            std::initializer_list<Target> targets);

// Checks, without values, that the format parses and that its data
// descriptors take these item kinds in this order (as a write would apply
// them, including reversion when the format ends with items left). Used by
// the build tools to check format texts before they ship.
Status check(std::string_view format, std::span<const Kind> items, std::string* why = nullptr);

// Diagnostic lines (bad formats, mismatched items) go to this sink; the
// core's diagnostic router installs itself here. Without a sink they are
// dropped.
using DiagnosticSink = void (*)(std::string_view line);
void setDiagnosticSink(DiagnosticSink sink);

}  // namespace ovt::format
