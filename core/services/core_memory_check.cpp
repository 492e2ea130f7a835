// COREMEMTEST: a host's check that it sees the core's records as the core
// does. Each test shows one field at the byte position the host addresses
// and changes it, so the host can find the change in its own view.
#include "core/services/core_memory_check.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace {

constexpr std::string_view kIntegerLine = "('COREMEMTEST #',I5,2X,A,I10)";

enum class FieldKind { Integer4, Integer2, Real, Text };

// One row of the test table. The field lies at record + offset, counted in bytes, and kind decides
// how many bytes are read, how they are shown and how they are changed.
struct CheckedField {
    std::string_view hostName;
    char* record;
    std::size_t offset;
    FieldKind kind;
    std::size_t textLength;  // Text only
    std::string_view replacement;  // Text only
};

// Gives the record's address as a char pointer, so that adding an offset moves by bytes and not by
// whole records.
template <typename Record>
char* bytes(Record& record) {
    return reinterpret_cast<char*>(&record);
}

// The table behind the test numbers, built on the first call. A Text replacement must not be
// longer than its textLength, because check copies all of it: the 28 characters for HseId0[0] fit
// its 30.
const std::array<CheckedField, 8>& checkedFields() {
    static const std::array<CheckedField, 8> fields{{
        {"Bsmt96.iFndatn[0][0] = ", bytes(BSMT96), 0, FieldKind::Integer4, 0, {}},
        {"Bsmt96.rFndatn[31][5] = ", bytes(BSMT96), 4148, FieldKind::Real, 0, {}},
        {"CALDAT.ARNET[0] = ", bytes(CALDAT), 0, FieldKind::Real, 0, {}},
        {"CALDAT.Ucs2 = ", bytes(CALDAT), 18560, FieldKind::Real, 0, {}},
        {"RAWCHR.HseId0[0] = ", bytes(RAWCHR), 0, FieldKind::Text, 30, "CoreMemTest passes HseId0[0]"},
        {"RAWCHR.FUELCI = ", bytes(RAWCHR), 54599, FieldKind::Text, 1, "z"},
        {"RAWDAT.SectAD[0][0][0] = ", bytes(RAWDAT), 0, FieldKind::Real, 0, {}},
        {"RAWDAT.VNTTYP = ", bytes(RAWDAT), 48068, FieldKind::Integer2, 0, {}},
    }};
    return fields;
}

// Copying with memcpy lets a value be read at any byte offset, whatever its alignment or the type
// declared there; store does the same for writing.
template <typename T>
T load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T>
void store(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

template <typename T>
void show(int32_t n, const CheckedField& field, std::string_view format, T value) {
    ovt::COREMB(ovt::composeLine(format, {n, field.hostName, value}));
}

// Shows the field's line, then changes the field.
void check(int32_t n, const CheckedField& field) {
    char* at = field.record + field.offset;
    switch (field.kind) {
        case FieldKind::Integer4:
            show(n, field, kIntegerLine, load<int32_t>(at));
            // Numbers are changed by doubling, so a field holding 0 stays 0 and the host sees a
            // change only if it held something else.
            store<int32_t>(at, load<int32_t>(at) * 2);
            break;
        case FieldKind::Integer2:
            show(n, field, kIntegerLine, load<int16_t>(at));
            // The product is computed as int and then cut to 16 bits: 150 becomes 300, but 20000
            // becomes -25536.
            store<int16_t>(at, int16_t(load<int16_t>(at) * 2));
            break;
        case FieldKind::Real:
            show(n, field, "('COREMEMTEST #',I5,2X,A,F10.2)", load<float>(at));
            store<float>(at, load<float>(at) * 2.0f);
            break;
        case FieldKind::Text:
            show(n, field, "('COREMEMTEST #',I5,2X,A,A)", std::string_view(at, field.textLength));
            // Blanks first, then the replacement, so no old characters remain behind a shorter
            // text. HseId0[0] ends in two blanks, and no NUL is written.
            std::memset(at, ' ', field.textLength);
            std::memcpy(at, field.replacement.data(), field.replacement.size());
            break;
    }
}

}  // namespace

void COREMEMTEST(const int32_t& n) {
    if (n < 1 || n > int32_t(checkedFields().size())) {
        ovt::COREMB(ovt::composeLine("('COREMEMTEST #',I5,' is not available (0-8 only)')", {n}));
        return;
    }
    // Test 1 is entry 0 of the table and test 8 is entry 7; the range check above keeps the index
    // inside it.
    check(n, checkedFields()[n - 1]);
}
