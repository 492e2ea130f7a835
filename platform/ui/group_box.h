// The group boxes of dialog templates, drawn as the templates are laid out
// for: the box's top edge runs through the middle of its title, which
// breaks the edge, so the controls a template puts below the title lie
// inside the box. (Qt's own styles draw the title above the box.)
#pragma once

#include <QGroupBox>
#include <QString>

namespace ovt::ui {

QGroupBox* templateGroupBox(const QString& title, QWidget* parent);

}  // namespace ovt::ui
