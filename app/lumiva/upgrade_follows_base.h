// The House Builder edits the base case. When its OK changes the base case
// of a house that has an upgrade case, the upgrade case follows it: it
// becomes the new base case with each measure the user upgraded applied
// from the old upgrade case, the way the savings calculator builds its
// all-measures case. A measure counts as upgraded where the old base case
// and the upgrade case differ in it, and keeps all of its upgrade values;
// fields no measure holds (the base loads) are the new base case's.
#pragma once

#include <memory>

namespace ovt::lumiva {

class UpgradeFollowsBase {
public:
    // Before the builder's sheet: the base case working, its detailed house
    // the core's.
    UpgradeFollowsBase();
    ~UpgradeFollowsBase();
    UpgradeFollowsBase(const UpgradeFollowsBase&) = delete;
    UpgradeFollowsBase& operator=(const UpgradeFollowsBase&) = delete;

    // After the builder's OK generated the new base case, working and not
    // yet saved into its image.
    void follow() const;

private:
    struct WindowTable;
    // The old base case's windows as its house places them, where its window
    // table was never filled (its windows come from the whole-house choice).
    std::unique_ptr<WindowTable> placedWindows_;
};

}  // namespace ovt::lumiva
