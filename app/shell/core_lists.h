// The core's numbered selection lists and messages in the controls, and
// combo items that carry a code digit ("3 - Oil").
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

#include <string>

namespace ovt::shell {

// Replaces the control's items by the list's items in order; false when the
// list is unknown or empty (the control left empty) or an item was refused.
bool FillComboFromCoreList(int list, QComboBox* combo);
bool FillListBoxFromCoreList(int list, QListWidget* listBox);

// Item 1..count of a list; false (text unchanged) otherwise.
bool GetCoreListItem(int list, int item, std::string& text);
// A core message; an unknown number gives the core's blank text.
bool LoadCoreMessage(int number, std::string& text);

// The first character of the item's text; the item must exist.
void GetComboItemCode(const QComboBox* combo, int index, QString& code);
// The first item beginning "c - " without regard to case, where c is code
// minus 1 for codes 1 to 10 and 0 for any other; -1 when none.
int FindComboCode(const QComboBox* combo, int code);

}  // namespace ovt::shell
