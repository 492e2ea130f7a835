/*
 * Checks that populateForWriting makes present exactly the pages its byte range touches, using a
 * fresh mapping and asking mincore afterwards.
 */
#include "platform/memory_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ovt::platform {
namespace {

// A stretch of fresh anonymous memory, none of whose pages is present yet.
class FreshPages {
public:
    // The initialisers rely on the declaration order of page_, size_ and memory_, since each uses
    // the one before it.
    explicit FreshPages(std::size_t pages)
        : page_(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))), size_(pages * page_),
          memory_(::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~FreshPages() {
        if (memory_ != MAP_FAILED) ::munmap(memory_, size_);
    }
    // A copy would unmap the same memory a second time.
    FreshPages(const FreshPages&) = delete;
    FreshPages& operator=(const FreshPages&) = delete;

    bool mapped() const { return memory_ != MAP_FAILED; }
    std::span<std::byte> bytes(std::size_t from, std::size_t count) const {
        return {static_cast<std::byte*>(memory_) + from, count};
    }
    // Whether each page is present.
    std::vector<bool> present() const {
        std::vector<unsigned char> flags(size_ / page_);
        // The call fills one byte per page, whose lowest bit tells presence. A failure gives an
        // empty list, which cannot equal the eight flags expected.
        if (::mincore(memory_, size_, flags.data()) != 0) return {};
        std::vector<bool> result;
        for (unsigned char flag : flags) result.push_back((flag & 1) != 0);
        return result;
    }
    std::size_t page() const { return page_; }

private:
    std::size_t page_;
    std::size_t size_;
    void* memory_;
};

TEST(MemoryPages, PopulatingBringsInEveryPageTheBytesTouchAndNoOther) {
    FreshPages memory(8);
    ASSERT_TRUE(memory.mapped());
    // From the middle of page 1 to the middle of page 4.
    const std::size_t page = memory.page();
    // With pages of 4096 bytes the range runs from 6144 to 18432; the half-covered pages 1 and 4
    // must come in as well.
    ASSERT_TRUE(populateForWriting(memory.bytes(page + page / 2, 3 * page)));
    EXPECT_EQ(memory.present(), (std::vector<bool>{false, true, true, true, true, false, false, false}));
    EXPECT_TRUE(populateForWriting({})) << "nothing to bring in";
}

}  // namespace
}  // namespace ovt::platform
