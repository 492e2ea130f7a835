// The resources of a program: dialog templates, strings, menus, accelerator
// tables, toolbars and small images, as the resource compiler builds them
// from the scripts and as a compiled module gives them back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ovt::resources {

enum class ControlKind : uint8_t {
    Static, Picture, Icon, GroupBox, Button, Check, Radio, Edit, Combo, ListBox,
    ListView, Tree, Tab, Spin, ScrollBar, Slider, Progress, Grid,
};

// Styles of a control, one bit each; which bits a kind accepts is the
// compiler's table (resource_styles).
enum ControlStyle : uint32_t {
    kStyleDisabled = 1u << 0,
    kStyleHidden = 1u << 1,
    kStyleLeft = 1u << 2,
    kStyleCentre = 1u << 3,
    kStyleRight = 1u << 4,
    kStyleDefault = 1u << 5,     // the default push button
    kStylePicture = 1u << 6,     // a push button showing an image
    kStyleGroup = 1u << 7,       // a radio button starting a group
    kStyleMultiLine = 1u << 8,
    kStyleReadOnly = 1u << 9,
    kStylePassword = 1u << 10,
    kStyleDigits = 1u << 11,
    kStyleSimple = 1u << 12,     // combo: list always shown
    kStyleDropDown = 1u << 13,   // combo: editable with a list
    kStyleDropList = 1u << 14,   // combo: choice from the list only
    kStyleSorted = 1u << 15,
    kStyleSingle = 1u << 16,     // list box: one selection
    kStyleMultiple = 1u << 17,   // list box: several selections
    kStyleReport = 1u << 18,     // list view with columns
    kStyleIcons = 1u << 19,      // list view of icons
    kStyleHorizontal = 1u << 20,
    kStyleVertical = 1u << 21,
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int32_t id = -1;
    std::string text;  // caption, or the image id of a picture, icon or picture button
    int32_t x = 0, y = 0, width = 0, height = 0;  // dialog units
    uint32_t styles = 0;
    int32_t limit = 0;  // edit: most characters (0: no limit)
    int32_t buddy = 0;  // spin: the control it drives (0: none)
};

// A drop-down combo (any combo but a simple one) is one line high while
// closed; its template height is how far it reaches with its list dropped,
// which may be past its dialog's bottom edge. Where the closed box must fit,
// it counts as this many dialog units (one line of an edit).
inline constexpr int32_t kClosedComboHeight = 12;

inline bool dropsDown(const ControlTemplate& c) {
    return c.kind == ControlKind::Combo && !(c.styles & kStyleSimple);
}

enum class DialogKind : uint8_t { Popup, ChildPage, Form };

struct DialogTemplate {
    int32_t id = 0;
    std::string caption;
    int32_t width = 0, height = 0;  // dialog units
    int32_t fontSize = 8;           // points
    DialogKind kind = DialogKind::Popup;
    int32_t englishTwin = 0;        // a French template's English twin (0: none)
    std::vector<ControlTemplate> controls;
};

struct MenuItem {
    enum class Kind : uint8_t { Command, Separator, Popup };
    Kind kind = Kind::Command;
    int32_t id = 0;  // commands only
    std::string text;
    std::vector<MenuItem> items;  // popups only
};

struct Menu {
    int32_t id = 0;
    std::vector<MenuItem> items;
};

struct Accelerator {
    std::string keys;  // "Ctrl+N", "F1", "Shift+Del"
    int32_t command = 0;
};

struct AcceleratorTable {
    int32_t id = 0;
    std::vector<Accelerator> entries;
};

struct Toolbar {
    int32_t id = 0;
    int32_t bitmap = 0;             // the strip of button images
    std::vector<int32_t> buttons;   // commands; 0 stands for a separator
};

enum class ImageKind : uint8_t { Icon, Bitmap };

struct Image {
    int32_t id = 0;
    ImageKind kind = ImageKind::Bitmap;
    std::string xpm;  // the XPM text
};

struct ResourceSet {
    std::map<int32_t, DialogTemplate> dialogs;
    std::map<int32_t, std::string> strings;
    std::map<int32_t, Menu> menus;
    std::map<int32_t, AcceleratorTable> accelerators;
    std::map<int32_t, Toolbar> toolbars;
    std::map<int32_t, Image> images;
};

}  // namespace ovt::resources
