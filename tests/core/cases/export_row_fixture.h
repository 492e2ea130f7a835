// The exports' row builders on houses the tests set up: the core started on
// the shipped data (its catalogue and lists), the records the rows read
// saved and restored, and a writer that records each value it receives.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../calc/calc_fixture.h"

namespace ovt::testing {

// One value as the writer received it: the text slot without trailing
// blanks.
struct WrittenValue {
    int32_t kind;
    std::string text;
    float real;
    int32_t integer;
    int32_t format;
};

class ExportRowTest : public CalcTest {
protected:
    ExportRowTest();
    ~ExportRowTest() override;

    // Selects the variables in order.
    static void select(std::initializer_list<int32_t> variables);
    // The values TSrow (or CSrow) hands the writer for the selection.
    std::vector<WrittenValue> row(std::initializer_list<int32_t> variables);
    std::vector<WrittenValue> csvRow(std::initializer_list<int32_t> variables);
    // The one value of a single-value variable.
    WrittenValue value(int32_t variable);

    static int32_t formatOf(int32_t variable);
    static std::string nameOf(int32_t variable);

    std::array<int32_t, 23> iExtra{};
    std::array<float, 75> rExtra{};
    std::string text = std::string("Text of the caller").append(512 - 18, ' ');
    std::string windowCode = "224004";

private:
    struct SavedRecords;
    std::unique_ptr<SavedRecords> saved_;
};

}  // namespace ovt::testing
