// Format texts made of random pieces of the notation: whatever they say,
// writing, reading and checking answer a status and stay in bounds (the
// sanitizer build watches the memory).
#include "core/services/format/format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ovt::format {
namespace {

// A list of descriptors and groups, mostly well formed, now and then with
// a piece that breaks it.
class RandomFormats {
public:
    // The outer parentheses are put on here, so a text can only be unbalanced through one of the
    // breaking pieces.
    std::string next() { return "(" + list(0) + ")"; }

private:
    std::string list(int depth) {
        static const char* const descriptors[] = {
            "i5",  "i3.2", "f8.1", "e12.4", "1p",   "-1p", "0p", "L4",  "a",     "a3",  "3x",  "t5",
            "tl2", "tr3",  "'x'",  "''",    "2h=>", "/",   "\\", "2i2", "3f5.0", "2a2", "20x",
        };
        static const char* const breakers[] = {"(", ")", ",", "0", "q", "'", "9999", ".", " "};
        std::string out;
        // One to four pieces are joined. One comma in ten is left out, which some pairs allow and
        // others do not, and one piece in twenty is a breaker.
        for (int k = pick(4) + 1; k > 0; --k) {
            if (!out.empty() && pick(10) > 0) out += ',';
            if (pick(20) == 0) {
                out += breakers[pick(std::size(breakers))];
            } else if (depth < 3 && pick(5) == 0) {
                // Half of the groups get a repeat count of 1 to 4. Groups open only at depths 0 to
                // 2, which ends the recursion and keeps these texts well below the nesting limit,
                // so most of them get past the parser.
                out +=
                    (pick(2) == 0 ? "" : std::to_string(pick(4) + 1)) + "(" + list(depth + 1) + ")";
            } else {
                out += descriptors[pick(std::size(descriptors))];
            }
        }
        return out;
    }

    // Gives an index from 0 to n-1. n must not be 0, because n-1 would then wrap to the largest
    // size.
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    // The seed is fixed so that a failing text comes up again when the same build is run again.
    std::mt19937 random_{20061};
};

TEST(FormatRobustness, RandomFormatsAnswerAStatusAndStayInBounds) {
    // One list for each kind and a mixed one, so that a format refused for one list may still be
    // written with another.
    const std::vector<std::vector<Value>> itemLists = {
        {7, -12, 0, 123456, 5},
        {2.5, -0.004, 1.0e30, 0.0, 99.5},
        {Value::logical(true), Value::logical(false), Value::logical(true), Value::logical(true),
         Value::logical(false)},
        {"abc", "", "a longer text", "x", "yz"},
        {7, 2.5, Value::logical(true), "abc", -4},
    };
    // One long record and two short ones, so that fields run past the end of a record and slashes
    // can run out of records.
    const std::string_view records[] = {" 12 3.5 T abc  -4 .5e2 F", "1", "  7  8"};
    RandomFormats formats;
    int written = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::string format = formats.next();
        SCOPED_TRACE(format);
        for (const std::vector<Value>& items : itemLists) {
            const Output out = write(format, items);
            EXPECT_TRUE(out.status == kOk || out.status == kBadFormat ||
                        out.status == kItemMismatch);
            std::vector<Kind> kinds;
            for (const Value& item : items) kinds.push_back(item.kind());
            // check sees only the kinds, and write the values too. Their statuses must still agree
            // for any text, so a value that does not fit its field must not change the status.
            EXPECT_EQ(check(format, kinds), out.status);
            if (out.status == kOk) {
                // Even a format that prints nothing, such as one with an empty literal, gives a
                // record when it succeeds.
                EXPECT_FALSE(out.records.empty());
                ++written;
            }
        }

        // The targets refer to these arrays, which therefore have to outlive the reads. What is
        // stored in them is not compared, since only the status and the memory accesses matter
        // here.
        int32_t integers[3] = {};
        double reals[3] = {};
        int32_t logicals[3] = {};
        Chars<3> texts[3] = {};
        for (const std::vector<Target>& targets :
             {std::vector<Target>(std::begin(integers), std::end(integers)),
              std::vector<Target>(std::begin(reals), std::end(reals)),
              std::vector<Target>{Target::logical(logicals[0]), Target::logical(logicals[1])},
              std::vector<Target>(std::begin(texts), std::end(texts))}) {
            // Two more statuses are allowed than for writing, because the data can also be at
            // fault: a field may not be a number, or the records may run out.
            const Status status = read(records, format, targets);
            EXPECT_TRUE(status == kOk || status == kBadFormat || status == kItemMismatch ||
                        status == kBadNumber || status == kEndOfFile);
        }
    }
    // There are 25000 attempts to write. Without this lower bound, a generator whose texts were
    // nearly all refused would pass the test while hardly any field was written.
    EXPECT_GT(written, 1000) << "the formats exercise writing, not only the parser";
}

}  // namespace
}  // namespace ovt::format
