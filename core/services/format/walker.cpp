/*
 * Steps through a parsed format one event at a time, pairing data descriptors with items. Groups
 * and colons are handled inside the loop, while other nodes are returned once per repeat. The
 * position, open group frames, items consumed and work done persist between calls, and a failure
 * is repeated by later calls.
 */
#include "core/services/format/walker.h"

#include <algorithm>

namespace ovt::format::detail {

namespace {

std::string noDescriptorFor(std::size_t item) {
    return "no data descriptor left to take item " + std::to_string(item + 1);
}

}  // namespace

Walker::Walker(const Program& program, std::size_t items) : program_(program), items_(items) {}

Walker::Event Walker::fail(std::string problem) {
    problem_ = std::move(problem);
    return Event::Failed;
}

Walker::Event Walker::next() {
    if (!problem_.empty()) return Event::Failed;
    if (items_ > 0 && !program_.hasData) return fail(noDescriptorFor(0));
    const std::vector<Node>& nodes = program_.nodes;
    for (;;) {
        if (++work_ > kWorkLimit) {
            return fail("the format does more than " + std::to_string(kWorkLimit) +
                        " steps of work");
        }
        if (at_ == nodes.size()) {
            if (consumed_ == items_) return Event::Done;
            // Without data in the part repeated, reverting could not use up an item: (I5,(1X))
            // with two items fails here for item 2.
            if (!program_.reversionHasData) return fail(noDescriptorFor(consumed_));
            at_ = program_.reversionStart;
            depth_ = 0;
            work_ += kRecordWork;
            return Event::Reversion;
        }
        const Node& node = nodes[at_];
        if (node.op == Op::GroupOpen) {
            frames_[depth_++] = Frame{at_, node.repeat};
            ++at_;
            continue;
        }
        if (node.op == Op::GroupClose) {
            Frame& frame = frames_[depth_ - 1];
            // A group repeated twice jumps back at its first close and is popped at the second.
            if (--frame.left > 0) {
                at_ = frame.open + 1;
            } else {
                --depth_;
                ++at_;
            }
            continue;
        }
        if (node.op == Op::Colon) {
            if (consumed_ == items_) return Event::Done;
            ++at_;
            continue;
        }
        if (isData(node.op)) {
            if (consumed_ == items_) return Event::Done;
            ++consumed_;
        }
        work_ += node.op == Op::NewRecord ? kRecordWork : std::size_t(std::max(node.width, 0));
        // Zero marks a node not yet begun: 3I5 leaves 2, then 1, then 0, and moves on with the
        // third.
        if (repeatLeft_ == 0) repeatLeft_ = node.repeat;
        if (--repeatLeft_ == 0) ++at_;
        node_ = &node;
        return Event::Node;
    }
}

}  // namespace ovt::format::detail
