/*
 * Stores values into the caller's variables for a format read. A Target pairs a kind, which tells
 * integers from logicals, with a slot naming the real type behind an untyped pointer. The setters
 * switch on the slot and return false, leaving the variable alone, when the value or the slot does
 * not fit.
 */
#include "core/services/format/format.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace ovt::format {

namespace {

// Stores v as a Stored field that holds Range values, when it is in range.
template <typename Stored, typename Range>
bool store(void* where, int64_t v) {
    // 40000 is refused for a 16-bit range but stored for a 32-bit one.
    if (v < std::numeric_limits<Range>::min() || v > std::numeric_limits<Range>::max())
        return false;
    *static_cast<Stored*>(where) = Range(v);
    return true;
}

template <typename Stored>
bool storeFloat(void* where, double v) {
    // A negated test, so that NaN, which fails the comparison, is refused together with infinities
    // and values such as 1e39.
    if (!(std::fabs(v) <= FLT_MAX)) return false;
    *static_cast<Stored*>(where) = float(v);
    return true;
}

}  // namespace

Target::Target(int32_t& v) : Target(Kind::Integer, Slot::I32, &v) {}
Target::Target(int16_t& v) : Target(Kind::Integer, Slot::I16, &v) {}
Target::Target(float& v) : Target(Kind::Real, Slot::F32, &v) {}
Target::Target(double& v) : Target(Kind::Real, Slot::F64, &v) {}
Target::Target(I4& v) : Target(Kind::Integer, Slot::FieldI4, &v) {}
Target::Target(I2& v) : Target(Kind::Integer, Slot::FieldI2, &v) {}
Target::Target(R4& v) : Target(Kind::Real, Slot::FieldR4, &v) {}
Target::Target(std::span<char> text) : kind_(Kind::Text), slot_(Slot::Text), text_(text) {}

// Shares the integer slot, so setInteger stores it; the kind is what differs.
Target Target::logical(int32_t& v) { return Target(Kind::Logical, Slot::I32, &v); }
Target Target::logical(I4& v) { return Target(Kind::Logical, Slot::FieldI4, &v); }

bool Target::setInteger(int64_t v) const {
    switch (slot_) {
    case Slot::I32: return store<int32_t, int32_t>(where_, v);
    case Slot::I16: return store<int16_t, int16_t>(where_, v);
    case Slot::FieldI4: return store<I4, int32_t>(where_, v);
    case Slot::FieldI2: return store<I2, int16_t>(where_, v);
    default: return false;
    }
}

bool Target::setReal(double v) const {
    switch (slot_) {
    case Slot::F32: return storeFloat<float>(where_, v);
    case Slot::FieldR4: return storeFloat<R4>(where_, v);
    case Slot::F64: *static_cast<double*>(where_) = v; return true;
    default: return false;
    }
}

}  // namespace ovt::format
