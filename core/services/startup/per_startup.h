// Answers looked up once per core start-up: the first caller after a start-up
// finds the answer, later callers reuse it, and the next start-up (another
// home folder, another language) makes the first caller find it afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace ovt {

// The number of start-ups of the core in this process; BOOTIT counts them.
uint32_t startupCount();
void countStartup();

template <typename T, typename Find>
class PerStartup {
public:
    explicit PerStartup(Find find) : find_(std::move(find)) {}

    const T& get() {
        if (!value_ || foundIn_ != startupCount()) {
            value_ = find_();
            foundIn_ = startupCount();
        }
        return *value_;
    }

private:
    Find find_;
    std::optional<T> value_;
    uint32_t foundIn_ = 0;
};

}  // namespace ovt
