// One record of a comment library, and of the house's upgrade comments: a
// main category (level 1), a component (level 2) or a comment (level 3).
// The members are in their order in the .CLB file; texts are Windows-1252
// bytes. The spare members mean nothing to the program: they are carried
// with the record and written back as read.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::cmtlib {

inline constexpr int32_t kMainCategory = 1;
inline constexpr int32_t kComponent = 2;
inline constexpr int32_t kComment = 3;
inline constexpr int32_t kNoParent = -1;

// The costs the comment forms accept, in dollars; a file holding another
// (a negative one, or one that is not a number) is refused as they would.
inline constexpr float kLowestCost = 0.0F;
inline constexpr float kHighestCost = 1e8F;

struct CCommentData {
    int32_t m_nLevel = 0;
    int32_t m_nParent = 0;
    int32_t m_nIndex = 0;
    int32_t m_nChildCount = 0;
    int32_t m_nChildCount2 = 0;
    int32_t m_nSpare1 = 0;
    int32_t m_nSpare2 = 0;
    std::string m_strTitle;
    std::string m_strOrigTitle;
    std::string m_strComment;
    std::string m_strSpare1;
    float m_fCost = 0;
    int32_t m_nSpare3 = 0;
    int32_t m_nSpare4 = 0;
    std::string m_strSpare2;
    std::string m_strSpare3;
    float m_fSpare = 0;

    bool operator==(const CCommentData&) const = default;
};

}  // namespace ovt::cmtlib
