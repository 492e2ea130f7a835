// Format control: walks a parsed format over a list of items the way Fortran
// 77 does, expanding repeat counts and groups. The walk ends at a data
// descriptor or a colon with no item left, or at the final parenthesis when
// no item is left; with items left there, it starts a new record and reverts
// to the last top-level group (with its repeat count), or to the start when
// there is none.
//
// Every step is charged with the columns it may touch, and a walk that uses up
// kWorkLimit fails, so no format can loop or grow a record without bound.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/services/format/program.h"

namespace ovt::format::detail {

inline constexpr std::size_t kWorkLimit = std::size_t(1) << 22;
// A new record is charged as this many columns, which bounds the number of
// records a walk can start.
inline constexpr std::size_t kRecordWork = 64;

class Walker {
public:
    enum class Event {
        Node,       // node() is the next descriptor to apply; item() its item if data
        Reversion,  // the format ended with items left: start a new record
        Done,
        Failed,  // problem() says why
    };

    Walker(const Program& program, std::size_t items);

    Event next();
    const Node& node() const { return *node_; }
    std::size_t item() const { return consumed_ - 1; }
    const std::string& problem() const { return problem_; }

private:
    struct Frame {
        std::size_t open;
        int32_t left;
    };

    Event fail(std::string problem);

    const Program& program_;
    std::size_t items_;
    std::size_t consumed_ = 0;
    std::size_t at_ = 0;
    int32_t repeatLeft_ = 0;
    std::array<Frame, kMaxGroupDepth> frames_{};
    std::size_t depth_ = 0;
    std::size_t work_ = 0;
    const Node* node_ = nullptr;
    std::string problem_;
};

}  // namespace ovt::format::detail
