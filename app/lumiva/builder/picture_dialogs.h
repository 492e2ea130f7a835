// The house builder's small picture dialogs: the garage and house
// dimension legends. They show their template as it is and only close.
// Also the fitting of a picture button to its image.
#pragma once

#include "platform/ui/dialog.h"

class QPushButton;

namespace ovt::lumiva {

inline constexpr int32_t kGarageDimensionsTemplate = 166, kHouseDimensionsTemplate = 272;

class CGarageDimensionsDlg : public ui::Dialog {
public:
    explicit CGarageDimensionsDlg(QWidget* parent = nullptr);
};

class CHouseDimensionsDlg : public ui::Dialog {
public:
    explicit CHouseDimensionsDlg(QWidget* parent = nullptr);
};

// A picture button shows its whole image, flat, as a picture the user clicks.
void fitPictureButton(QPushButton* button);

}  // namespace ovt::lumiva
