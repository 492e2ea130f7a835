/*
 * Looks up parsed formats by their text and compares the results themselves, so equality means the
 * same stored entry and not merely equal contents.
 */
#include "core/services/format/program_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace ovt::format::detail {
namespace {

TEST(FormatProgramCache, ParsesEachTextOnceAndStaysBounded) {
    const std::string text = "(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )";
    const auto first = parsedFormat(text);
    EXPECT_EQ(parsedFormat(std::string(text)), first) << "a second lookup is served from the cache";
    EXPECT_TRUE(first->problem.empty());

    // These distinct texts are as many as the cache holds, so together they push out the first
    // one, which is not looked up meanwhile.
    for (std::size_t k = 1; k <= kCachedFormats; ++k) parsedFormat("(i" + std::to_string(k) + ")");
    const auto again = parsedFormat(text);
    EXPECT_NE(again, first) << "the least recently used entry was dropped";
    EXPECT_EQ(again->program.nodes.size(), first->program.nodes.size());

    EXPECT_EQ(parsedFormat("(i3"), parsedFormat("(i3"))
        << "bad formats are kept with their problem";
    EXPECT_FALSE(parsedFormat("(i3")->problem.empty());
}

}  // namespace
}  // namespace ovt::format::detail
