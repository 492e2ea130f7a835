// Checks that named fields of a byte-exact record land on the byte positions
// the layout gives: a marker is written through the accessor into a zeroed
// record and read back from the raw bytes at the stated position.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/records/fields.h"

namespace ovt::testing {

template <typename Value, typename Record>
Value valueAt(const Record& record, std::size_t byte) {
    Value value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + byte, sizeof value);
    return value;
}

template <typename Record>
std::string_view textAt(const Record& record, std::size_t byte, std::size_t length) {
    return {reinterpret_cast<const char*>(&record) + byte, length};
}

// An accessor of a record and the byte position the layout gives it.
template <typename Record, typename Field>
struct FieldAt {
    const char* name;
    Field& (*field)(Record&);
    std::size_t byte;
};

template <typename Record, typename Field, std::size_t N>
void expectFieldsAt(const FieldAt<Record, Field> (&fields)[N]) {
    auto record = std::make_unique<Record>();
    for (const auto& probe : fields) {
        Field& field = probe.field(*record);
        if constexpr (requires { field.get(); }) {
            using Value = decltype(field.get());
            field = Value(101);
            EXPECT_EQ(valueAt<Value>(*record, probe.byte), Value(101)) << probe.name;
            field = Value(0);
        } else {
            const std::string marker = std::string("marker").append(field.size(), ' ').substr(0, field.size());
            field.assign(marker);
            EXPECT_EQ(textAt(*record, probe.byte, field.size()), marker) << probe.name;
            std::memset(field.data(), 0, field.size());
        }
    }
}

}  // namespace ovt::testing
