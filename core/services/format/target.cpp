#include <cfloat>
#include <cmath>
#include <limits>

#include "core/services/format/format.h"

namespace ovt::format {

namespace {

template <typename T>
bool holds(int64_t v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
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

Target Target::logical(int32_t& v) { return Target(Kind::Logical, Slot::I32, &v); }
Target Target::logical(I4& v) { return Target(Kind::Logical, Slot::FieldI4, &v); }

bool Target::setInteger(int64_t v) const {
    switch (slot_) {
    case Slot::I32:
        if (!holds<int32_t>(v)) return false;
        *static_cast<int32_t*>(where_) = int32_t(v);
        return true;
    case Slot::I16:
        if (!holds<int16_t>(v)) return false;
        *static_cast<int16_t*>(where_) = int16_t(v);
        return true;
    case Slot::FieldI4:
        if (!holds<int32_t>(v)) return false;
        *static_cast<I4*>(where_) = int32_t(v);
        return true;
    case Slot::FieldI2:
        if (!holds<int16_t>(v)) return false;
        *static_cast<I2*>(where_) = int16_t(v);
        return true;
    default:
        return false;
    }
}

bool Target::setReal(double v) const {
    const bool fitsFloat = std::fabs(v) <= FLT_MAX;
    switch (slot_) {
    case Slot::F32:
        if (!fitsFloat) return false;
        *static_cast<float*>(where_) = float(v);
        return true;
    case Slot::FieldR4:
        if (!fitsFloat) return false;
        *static_cast<R4*>(where_) = float(v);
        return true;
    case Slot::F64:
        *static_cast<double*>(where_) = v;
        return true;
    default:
        return false;
    }
}

}  // namespace ovt::format
