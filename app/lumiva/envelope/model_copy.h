// A copy of the quick-entry model taken before a detail dialog that changes
// many of its elements at once, put back when the dialog is cancelled: the
// choices, values and their flags, the component codes, and the window table
// (which Window Details' Restore Defaults writes at once, so a Cancel after
// it must bring the user's table back too).
#pragma once

#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::lumiva {

class ModelCopy {
public:
    ModelCopy();
    void restore() const;

private:
    decltype(Qem001Record::QemOpt) opt_;
    decltype(Qem001Record::QemOptFlg) optFlags_;
    decltype(Qem001Record::QemRelFlg) relFlags_;
    decltype(Qem001Record::QemRel) rel_;
    decltype(Qem002Record::QemCod) codes_;
    decltype(Qem001Record::WinOpt) winOpt_;
    decltype(Qem001Record::WinRel) winRel_;
    decltype(Qem002Record::WinCod) winCod_;
};

}  // namespace ovt::lumiva
