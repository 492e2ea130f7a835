// Reads a record's raw bytes at a byte position, the way a host addresses
// the exported records, so tests can check where a field really lands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/fields.h"

namespace ovt::testing {

template <typename T, typename Record>
T valueAt(const Record& record, std::size_t byte) {
    static_assert(sizeof(T) <= sizeof(Record));
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + byte, sizeof value);
    return value;
}

template <typename Record>
std::string textAt(const Record& record, std::size_t byte, std::size_t length) {
    return std::string(reinterpret_cast<const char*>(&record) + byte, length);
}

// True when every byte of the record from `byte` on is 0, as the core ships
// the records and fields it gives no value.
template <typename Record>
bool zeroFrom(const Record& record, std::size_t byte = 0) {
    return textAt(record, byte, sizeof(Record) - byte) == std::string(sizeof(Record) - byte, '\0');
}

// A run of consecutive values of one type, as a table of a record states it.
template <typename T>
struct ValuesAt {
    const char* field;
    std::size_t byte;
    std::vector<T> values;
};

template <typename T, typename Record>
void expectValuesAt(const Record& record, const std::vector<ValuesAt<T>>& runs) {
    for (const auto& run : runs) {
        for (std::size_t k = 0; k < run.values.size(); ++k) {
            EXPECT_EQ(valueAt<T>(record, run.byte + sizeof(T) * k), run.values[k])
                << run.field << "(" << k + 1 << ")";
        }
    }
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
