// The line writer of the batch files: formatted lines on one unit, stopping
// at the first line that cannot be written and keeping its status.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/services/files/formatted_io.h"

namespace ovt {

class BatchRecordWriter {
public:
    explicit BatchRecordWriter(int32_t unit) : unit_(unit) {}

    void line(std::string_view format, std::span<const format::Value> items) {
        if (status_ == 0) status_ = writeFormatted(unit_, format, items);
    }
    void line(std::string_view format, std::initializer_list<format::Value> items) {
        line(format, std::span<const format::Value>(items.begin(), items.size()));
    }
    int32_t status() const { return status_; }

private:
    int32_t unit_;
    int32_t status_ = 0;
};

}  // namespace ovt
