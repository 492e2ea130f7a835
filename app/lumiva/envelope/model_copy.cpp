/*
 * Copies eight arrays of the global QEM001 and QEM002 records by value on construction.
 */
#include "app/lumiva/envelope/model_copy.h"

namespace ovt::lumiva {

ModelCopy::ModelCopy()
    : opt_(QEM001.QemOpt), optFlags_(QEM001.QemOptFlg), relFlags_(QEM001.QemRelFlg), rel_(QEM001.QemRel),
      codes_(QEM002.QemCod), winOpt_(QEM001.WinOpt), winRel_(QEM001.WinRel), winCod_(QEM002.WinCod) {}

// Overwrites every change made to these arrays since construction, whoever made it; the copy
// itself stays intact.
void ModelCopy::restore() const {
    QEM001.QemOpt = opt_;
    QEM001.QemOptFlg = optFlags_;
    QEM001.QemRelFlg = relFlags_;
    QEM001.QemRel = rel_;
    QEM002.QemCod = codes_;
    QEM001.WinOpt = winOpt_;
    QEM001.WinRel = winRel_;
    QEM002.WinCod = winCod_;
}

}  // namespace ovt::lumiva
