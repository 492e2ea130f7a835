// Field types of the shared records.
//
// The records are byte-exact, little-endian and unpadded: 4-byte values sit at
// any even offset. Each field type therefore stores its bytes in a char array
// (alignment 1, so structs built from them have no padding and references to
// them are always valid) and converts on access. The layouts are only correct
// on a little-endian host, which the static_assert below pins.
#pragma once

#include <array>
#include <cassert>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ovt {

static_assert(std::endian::native == std::endian::little,
              "shared record layouts assume a little-endian host");

template <typename T>
class Field {
public:
    constexpr Field() noexcept = default;
    constexpr Field(T value) noexcept
        : bytes_(std::bit_cast<std::array<unsigned char, sizeof(T)>>(value)) {}

    constexpr operator T() const noexcept { return std::bit_cast<T>(bytes_); }
    constexpr T get() const noexcept { return std::bit_cast<T>(bytes_); }

    constexpr Field& operator=(T value) noexcept {
        bytes_ = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
        return *this;
    }
    constexpr Field& operator+=(T v) noexcept { return *this = T(get() + v); }
    constexpr Field& operator-=(T v) noexcept { return *this = T(get() - v); }
    constexpr Field& operator*=(T v) noexcept { return *this = T(get() * v); }
    constexpr Field& operator/=(T v) noexcept { return *this = T(get() / v); }
    constexpr Field& operator++() noexcept { return *this = T(get() + 1); }
    constexpr Field& operator--() noexcept { return *this = T(get() - 1); }

private:
    std::array<unsigned char, sizeof(T)> bytes_{};
};

using I2 = Field<int16_t>;  // 16-bit signed integer
using I4 = Field<int32_t>;  // 32-bit signed integer
using R4 = Field<float>;    // IEEE single
using L4 = Field<int32_t>;  // 32-bit logical: 0 false, nonzero true
using L2 = Field<int16_t>;  // 16-bit logical: 0 false, nonzero true

static_assert(sizeof(I2) == 2 && alignof(I2) == 1);
static_assert(sizeof(I4) == 4 && alignof(I4) == 1);
static_assert(sizeof(R4) == 4 && alignof(R4) == 1);

// A blank-padded, unterminated text field of N single-byte characters.
template <std::size_t N>
struct Chars {
    char c[N];

    constexpr std::size_t size() const noexcept { return N; }
    char* data() noexcept { return c; }
    const char* data() const noexcept { return c; }
    std::string_view view() const noexcept { return {c, N}; }
    char& operator()(std::size_t k) noexcept { return c[k - 1]; }  // 1-based
    char operator()(std::size_t k) const noexcept { return c[k - 1]; }

    // Sets the field to `text`, cut to N characters and padded with blanks.
    // An empty text may come without any characters behind it (a null data
    // pointer, which memcpy must not be given even for no bytes).
    void assign(std::string_view text) noexcept {
        const std::size_t n = text.size() < N ? text.size() : N;
        if (n > 0) std::memcpy(c, text.data(), n);
        std::memset(c + n, ' ', N - n);
    }
    void blank() noexcept { std::memset(c, ' ', N); }
};

// Compile-time initial value of a text field: `text` then blanks.
template <std::size_t N>
constexpr Chars<N> chars(std::string_view text) {
    Chars<N> out{};
    for (std::size_t k = 0; k < N; ++k) out.c[k] = k < text.size() ? text[k] : ' ';
    return out;
}

template <std::size_t N>
constexpr Chars<N> blanks() { return chars<N>(""); }

// A 1-based array stored first index fastest, as the records lay them out:
// Array<R4, 3, 4>(i, j) is element (i - 1) + 3 * (j - 1).
template <typename T, std::size_t... Dims>
struct Array {
    static constexpr std::size_t count = (Dims * ...);
    T v[count];

    template <typename... Ix>
    T& operator()(Ix... ix) noexcept { return v[offset(ix...)]; }
    template <typename... Ix>
    const T& operator()(Ix... ix) const noexcept { return v[offset(ix...)]; }

    T* begin() noexcept { return v; }
    T* end() noexcept { return v + count; }
    const T* begin() const noexcept { return v; }
    const T* end() const noexcept { return v + count; }

    template <typename... Ix>
    static constexpr std::size_t offset(Ix... ix) noexcept {
        static_assert(sizeof...(Ix) == sizeof...(Dims), "wrong number of indices");
        const std::size_t index[] = {static_cast<std::size_t>(ix)...};
        const std::size_t dims[] = {Dims...};
        std::size_t at = 0, stride = 1;
        for (std::size_t d = 0; d < sizeof...(Dims); ++d) {
            assert(index[d] >= 1 && index[d] <= dims[d]);
            at += (index[d] - 1) * stride;
            stride *= dims[d];
        }
        return at;
    }
};

}  // namespace ovt
