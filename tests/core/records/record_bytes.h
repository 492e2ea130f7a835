// Checks that record elements land on the bytes at which a host addressing
// the record by offset finds them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>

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

// An element of a record, reached through its accessor, and the byte at which
// the record's layout places it.
template <typename Field>
struct Element {
    const char* name;
    Field* field;
    std::size_t byte;
};

// Writes a distinct value through each element (its row number, or for a text
// its name) and expects to find it at the element's byte.
template <typename Field, typename Record>
void expectWritesLand(const Record& record, std::initializer_list<Element<Field>> elements) {
    int row = 0;
    for (const auto& element : elements) {
        ++row;
        if constexpr (std::is_same_v<Field, I4> || std::is_same_v<Field, R4>) {
            using Value = decltype(element.field->get());
            *element.field = static_cast<Value>(row);
            EXPECT_EQ(valueAt<Value>(record, element.byte), static_cast<Value>(row)) << element.name;
        } else {
            element.field->assign(element.name);
            const auto expected = element.field->view();
            EXPECT_EQ(textAt(record, element.byte, expected.size()), expected) << element.name;
        }
    }
}

}  // namespace ovt::testing
