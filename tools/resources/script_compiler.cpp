/*
 * Compiles resource scripts into one set of dialogs, strings, menus, accelerators, toolbars and
 * images, gathering problems instead of stopping at the first. Each script is split into lines of
 * tokens, and a shared cursor runs over them: the top level picks a reader by the first word, and
 * that reader moves the cursor past its whole block. References between resources are only noted
 * while reading and are checked after the last script, so a script may refer to ids that a later
 * one defines. The result is returned even when there are problems, so a caller must look at those
 * first.
 */
#include "tools/resources/script_compiler.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/resources/script_tokens.h"

namespace ovt::resources_tool {
namespace {

using namespace ovt::resources;

// Added to a string's id to place its French text: string 150 with en: and fr: fills ids 150 and
// 2150.
constexpr int32_t kFrenchStringOffset = 2000;

struct KindInfo {
    const char* name;
    ControlKind kind;
    uint32_t styles;  // the styles this kind accepts, besides disabled and hidden
};

constexpr KindInfo kKinds[] = {
    {"static", ControlKind::Static, kStyleLeft | kStyleCentre | kStyleRight},
    {"picture", ControlKind::Picture, 0},
    {"icon", ControlKind::Icon, 0},
    {"group", ControlKind::GroupBox, 0},
    {"button", ControlKind::Button, kStyleDefault | kStylePicture},
    {"check", ControlKind::Check, 0},
    {"radio", ControlKind::Radio, kStyleGroup},
    {"edit", ControlKind::Edit, kStyleMultiLine | kStyleReadOnly | kStylePassword | kStyleDigits},
    {"combo", ControlKind::Combo, kStyleSimple | kStyleDropDown | kStyleDropList | kStyleSorted},
    {"listbox", ControlKind::ListBox, kStyleSingle | kStyleMultiple | kStyleSorted},
    {"listview", ControlKind::ListView, kStyleReport | kStyleIcons},
    {"tree", ControlKind::Tree, 0},
    {"tab", ControlKind::Tab, 0},
    {"spin", ControlKind::Spin, 0},
    {"scrollbar", ControlKind::ScrollBar, kStyleHorizontal | kStyleVertical},
    {"slider", ControlKind::Slider, kStyleHorizontal | kStyleVertical},
    {"progress", ControlKind::Progress, 0},
    {"grid", ControlKind::Grid, 0},
};

// Whether a style fits a control is decided by the mask in kKinds, so "sorted" passes for a combo
// and fails for an edit. Words such as picture and group also name control kinds; their position
// on the line tells the two apart.
const std::map<std::string, uint32_t>& styleNames() {
    static const std::map<std::string, uint32_t> names = {
        {"disabled", kStyleDisabled}, {"hidden", kStyleHidden},     {"left", kStyleLeft},
        {"centre", kStyleCentre},     {"right", kStyleRight},       {"default", kStyleDefault},
        {"picture", kStylePicture},   {"group", kStyleGroup},       {"multiline", kStyleMultiLine},
        {"readonly", kStyleReadOnly}, {"password", kStylePassword}, {"digits", kStyleDigits},
        {"simple", kStyleSimple},     {"dropdown", kStyleDropDown}, {"droplist", kStyleDropList},
        {"sorted", kStyleSorted},     {"single", kStyleSingle},     {"multiple", kStyleMultiple},
        {"report", kStyleReport},     {"icons", kStyleIcons},       {"horizontal", kStyleHorizontal},
        {"vertical", kStyleVertical},
    };
    return names;
}

// The whole text must be a decimal integer within int32_t: "12" and "-1" pass, while "", "+5",
// "12x" and "3000000000" fail.
bool parseNumber(const std::string& s, int32_t& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// An id a resource refers to, checked once every script is read.
struct IdUse {
    int32_t id;
    // Kept as text, because name_ and lines_ are replaced when the next script is compiled.
    std::string where;
};

class Compiler {
public:
    CompileResult run(const std::vector<Script>& scripts) {
        for (const Script& script : scripts) compileScript(script);
        checkTwins();
        checkPrompts();
        checkIdUses();
        return {std::move(set_), std::move(differs_), std::move(problems_)};
    }

private:
    void compileScript(const Script& script) {
        name_ = script.name;
        std::string problem;
        lines_ = splitScript(script.text, problem);
        // The lines that splitScript() did return are still compiled after a problem, so one run
        // can show further ones.
        if (!problem.empty()) problems_.push_back(name_ + ":" + problem);
        folder_ = script.folder;
        pos_ = 0;
        while (pos_ < lines_.size()) topLevel();
    }

    std::string where(const ScriptLine& line) const { return name_ + ":" + std::to_string(line.number); }
    void fail(const ScriptLine& line, const std::string& what) { problems_.push_back(where(line) + ": " + what); }

    // A quoted token never matches, so a text such as "end" cannot pass for a keyword; an index
    // past the line's last token is simply no match.
    bool word(const ScriptLine& line, size_t i, const char* expected) const {
        return i < line.tokens.size() && !line.tokens[i].quoted && line.tokens[i].text == expected;
    }
    // Reports its own failure, counting items from 1, so token index 3 is item 4 in the message.
    // Callers chain number() and quoted() with &&, which stops at the first bad item and so gives
    // one message for it.
    bool number(const ScriptLine& line, size_t i, int32_t& out) {
        if (i < line.tokens.size() && !line.tokens[i].quoted && parseNumber(line.tokens[i].text, out)) return true;
        fail(line, "a number is expected as item " + std::to_string(i + 1));
        return false;
    }
    bool quoted(const ScriptLine& line, size_t i, std::string& out) {
        if (i < line.tokens.size() && line.tokens[i].quoted) {
            out = line.tokens[i].text;
            return true;
        }
        fail(line, "a quoted text is expected as item " + std::to_string(i + 1));
        return false;
    }

    // Skips to the line after the `end` closing the block that starts at pos_.
    void skipBlock() {
        int depth = 0;
        while (pos_ < lines_.size()) {
            const ScriptLine& line = lines_[pos_++];
            if (word(line, 0, "popup")) ++depth;
            if (word(line, 0, "end") && depth-- == 0) return;
        }
    }

    void topLevel() {
        // The head line is consumed before it is judged, so an unknown kind cannot stall the loop
        // in compileScript(). Reading tokens[0] untested relies on splitScript() giving no line
        // without tokens.
        const ScriptLine& line = lines_[pos_++];
        const std::string& head = line.tokens[0].text;
        if (line.tokens[0].quoted) {
            fail(line, "a resource kind is expected");
        } else if (head == "dialog") {
            dialog(line);
        } else if (head == "string") {
            string(line);
        } else if (head == "menu") {
            menu(line);
        } else if (head == "accelerators") {
            accelerators(line);
        } else if (head == "toolbar") {
            toolbar(line);
        } else if (head == "icon" || head == "bitmap") {
            image(line, head == "icon" ? ImageKind::Icon : ImageKind::Bitmap);
        } else {
            fail(line, "unknown resource kind \"" + head + "\"");
        }
    }

    // dialog ID "caption" W H font N popup|child|form [twin ID]
    void dialog(const ScriptLine& head) {
        DialogTemplate d;
        // A bad head line only clears ok. The block is still read to its end, so that its lines
        // are not taken for top-level resources, and the dialog is dropped afterwards.
        bool ok = number(head, 1, d.id) && quoted(head, 2, d.caption) && number(head, 3, d.width) &&
                  number(head, 4, d.height);
        if (ok && !(word(head, 5, "font") && number(head, 6, d.fontSize))) {
            // number() has already reported a bad size, so only a missing "font" needs a message
            // here.
            if (!word(head, 5, "font")) fail(head, "\"font\" and a size are expected after the size");
            ok = false;
        }
        if (ok) {
            if (word(head, 7, "popup")) d.kind = DialogKind::Popup;
            else if (word(head, 7, "child")) d.kind = DialogKind::ChildPage;
            else if (word(head, 7, "form")) d.kind = DialogKind::Form;
            else {
                fail(head, "unknown dialog kind");
                ok = false;
            }
        }
        if (ok && head.tokens.size() > 8) {
            if (!(word(head, 8, "twin") && number(head, 9, d.englishTwin) && head.tokens.size() == 10)) {
                fail(head, "only \"twin\" and the English template's id may follow the dialog kind");
                ok = false;
            }
        }
        std::set<int32_t> controlIds;
        std::set<int32_t> differs;
        while (pos_ < lines_.size() && !word(lines_[pos_], 0, "end")) {
            const ScriptLine& line = lines_[pos_++];
            if (word(line, 0, "differs")) {
                for (size_t i = 1; i < line.tokens.size(); ++i) {
                    int32_t id = 0;
                    if (number(line, i, id)) differs.insert(id);
                }
                continue;
            }
            ControlTemplate c;
            if (!control(line, c)) continue;
            // Where dropsDown(c) holds, at most kClosedComboHeight of the height counts, so the
            // rest may reach past the dialog's lower edge.
            const int32_t height = dropsDown(c) ? std::min(c.height, kClosedComboHeight) : c.height;
            // A control may touch the edge: x 100 with width 50 fits a dialog 150 wide, and width
            // 51 does not.
            if (c.x < 0 || c.y < 0 || c.x + c.width > d.width || c.y + height > d.height)
                fail(line, "control " + std::to_string(c.id) + " lies outside its dialog");
            // Several controls may share id -1; another id may occur once in a dialog.
            if (c.id != -1 && !controlIds.insert(c.id).second)
                fail(line, "duplicate control id " + std::to_string(c.id));
            // For these controls the quoted text holds an image id: a picture with the text "120"
            // needs image 120, which checkIdUses() looks for once all scripts are read.
            if (c.kind == ControlKind::Picture || c.kind == ControlKind::Icon || (c.styles & kStylePicture)) {
                int32_t image = 0;
                if (parseNumber(c.text, image)) imageUses_.push_back({image, where(line)});
                else fail(line, "a picture control names its image by id");
            }
            d.controls.push_back(std::move(c));
        }
        if (pos_ == lines_.size()) fail(head, "dialog without \"end\"");
        // Steps over the end line. If that is missing, pos_ lands one beyond the size, which still
        // stops the reading loops because they test with <.
        ++pos_;
        if (!ok) return;
        // The first dialog with an id is kept. It is copied in, not moved, since d is still read
        // below.
        if (!set_.dialogs.emplace(d.id, d).second) {
            fail(head, "duplicate dialog id " + std::to_string(d.id));
            return;
        }
        // Must come before the next statement, which moves differs away. It is stored for dialogs
        // without a twin too, since checkLanguageTwins() uses it to excuse differences between
        // modules.
        if (!differs.empty()) differs_[d.id] = differs;
        // An englishTwin of 0 counts as no twin. Only dialogs that got into set_ are noted, so
        // at() in checkTwins() finds each of them.
        if (d.englishTwin != 0) twins_.push_back({d.id, std::move(differs), where(head)});
    }

    // KIND ID "text" X Y W H [styles]
    bool control(const ScriptLine& line, ControlTemplate& c) {
        // Fills c from one line; on false the line has been reported and the caller drops the
        // control. Reading stops at the first bad item, but bad styles are each reported before
        // the control is refused.
        const Token& kindToken = line.tokens[0];
        const KindInfo* info = nullptr;
        for (const KindInfo& k : kKinds)
            if (!kindToken.quoted && kindToken.text == k.name) info = &k;
        if (info == nullptr) {
            fail(line, "unknown control kind \"" + kindToken.text + "\"");
            return false;
        }
        c.kind = info->kind;
        if (!(number(line, 1, c.id) && quoted(line, 2, c.text) && number(line, 3, c.x) && number(line, 4, c.y) &&
              number(line, 5, c.width) && number(line, 6, c.height)))
            return false;
        bool ok = true;
        for (size_t i = 7; i < line.tokens.size(); ++i) {
            const std::string& s = line.tokens[i].text;
            int32_t value = 0;
            // limit= is taken only on an edit and above 0, and buddy= only on a spin. Anything
            // else, such as limit=0, falls through to the style lookup and is reported there as an
            // unknown style.
            if (c.kind == ControlKind::Edit && s.rfind("limit=", 0) == 0 && parseNumber(s.substr(6), value) &&
                value > 0) {
                c.limit = value;
                continue;
            }
            if (c.kind == ControlKind::Spin && s.rfind("buddy=", 0) == 0 && parseNumber(s.substr(6), value)) {
                c.buddy = value;
                continue;
            }
            auto it = styleNames().find(s);
            const uint32_t allowed = info->styles | kStyleDisabled | kStyleHidden;
            if (line.tokens[i].quoted || it == styleNames().end() || (it->second & allowed) == 0) {
                fail(line, "unknown style \"" + s + "\" for a " + info->name);
                ok = false;
                continue;
            }
            c.styles |= it->second;
        }
        return ok;
    }

    // string ID, then en: and fr: lines, or one both: line
    void string(const ScriptLine& head) {
        int32_t id = 0;
        const bool ok = number(head, 1, id);
        std::map<std::string, std::string> texts;
        while (pos_ < lines_.size()) {
            // Only looked at, not yet consumed: a string block has no end line, so the first line
            // without a language tag closes it and must be left for topLevel().
            const ScriptLine& line = lines_[pos_];
            const std::string& tag = line.tokens[0].text;
            if (line.tokens[0].quoted || (tag != "en:" && tag != "fr:" && tag != "both:")) break;
            ++pos_;
            std::string text;
            if (line.tokens.size() != 2 || !quoted(line, 1, text)) {
                if (line.tokens.size() != 2) fail(line, "one quoted text is expected after " + tag);
                continue;
            }
            if (!texts.emplace(tag, text).second) fail(line, "a second " + tag + " text");
        }
        // Tested only after the loop, so that the text lines of a string with a bad id are
        // consumed as well.
        if (!ok) return;
        const bool en = texts.contains("en:"), fr = texts.contains("fr:"), both = texts.contains("both:");
        // What passes these tests is either a lone both:, stored once under the id, or en: with
        // fr:, stored as two strings.
        if (both && (en || fr)) fail(head, "string " + std::to_string(id) + " mixes both: with en: or fr:");
        else if (en != fr) fail(head, "string " + std::to_string(id) + (en ? " has en: without fr:" : " has fr: without en:"));
        else if (!en && !both) fail(head, "string " + std::to_string(id) + " has no text");
        else if (both) addString(head, id, texts["both:"]);
        else {
            addString(head, id, texts["en:"]);
            addString(head, id + kFrenchStringOffset, texts["fr:"]);
        }
    }

    // Also catches a French text landing on a taken id: string 100 with en: and fr: fills 2100, so
    // a script that defines string 2100 as well gets an error.
    void addString(const ScriptLine& line, int32_t id, const std::string& text) {
        if (!set_.strings.emplace(id, text).second) fail(line, "duplicate string id " + std::to_string(id));
    }

    void menu(const ScriptLine& head) {
        Menu m;
        const bool ok = number(head, 1, m.id);
        // Read even when the id is bad, so that pos_ moves past the whole menu.
        m.items = menuItems(head);
        if (ok && !set_.menus.emplace(m.id, m).second) fail(head, "duplicate menu id " + std::to_string(m.id));
    }

    // Items up to the matching `end`: popup "text" ... end, item ID "text", separator.
    std::vector<MenuItem> menuItems(const ScriptLine& head) {
        std::vector<MenuItem> items;
        while (pos_ < lines_.size() && !word(lines_[pos_], 0, "end")) {
            const ScriptLine& line = lines_[pos_++];
            MenuItem item;
            if (word(line, 0, "separator")) {
                item.kind = MenuItem::Kind::Separator;
            } else if (word(line, 0, "popup")) {
                item.kind = MenuItem::Kind::Popup;
                quoted(line, 1, item.text);
                // The nested call consumes the end line of this popup, leaving the next one to
                // close the level above.
                item.items = menuItems(line);
            } else if (word(line, 0, "item")) {
                if (!(number(line, 1, item.id) && quoted(line, 2, item.text))) continue;
                // A command's id is also the id of its status-bar text, which checkPrompts() looks
                // up later.
                promptUses_.push_back({item.id, where(line)});
            } else {
                fail(line, "unknown menu entry \"" + line.tokens[0].text + "\"");
                continue;
            }
            items.push_back(std::move(item));
        }
        // When end lines run out, the innermost level reports it and moves pos_ beyond the size;
        // the equality then fails for the outer levels, so they add no second message.
        if (pos_ == lines_.size()) fail(head, "menu without \"end\"");
        ++pos_;
        return items;
    }

    // accelerators ID, then lines of keys and a command
    void accelerators(const ScriptLine& head) {
        AcceleratorTable t;
        const bool ok = number(head, 1, t.id);
        while (pos_ < lines_.size() && !word(lines_[pos_], 0, "end")) {
            const ScriptLine& line = lines_[pos_++];
            Accelerator a{line.tokens[0].text, 0};
            // number() reports a bad command itself, which leaves only a wrong token count for the
            // other branch. The keys are stored as written, without a check here.
            if (line.tokens.size() == 2 && number(line, 1, a.command)) t.entries.push_back(a);
            else if (line.tokens.size() != 2) fail(line, "keys and a command are expected");
        }
        if (pos_ == lines_.size()) fail(head, "accelerators without \"end\"");
        ++pos_;
        if (ok && !set_.accelerators.emplace(t.id, t).second)
            fail(head, "duplicate accelerators id " + std::to_string(t.id));
    }

    // toolbar ID bitmap ID, then button ID and separator lines
    void toolbar(const ScriptLine& head) {
        Toolbar t;
        bool ok = number(head, 1, t.id);
        if (ok && !(word(head, 2, "bitmap") && number(head, 3, t.bitmap))) ok = false;
        if (ok) imageUses_.push_back({t.bitmap, where(head)});
        while (pos_ < lines_.size() && !word(lines_[pos_], 0, "end")) {
            const ScriptLine& line = lines_[pos_++];
            int32_t command = 0;
            // A separator is stored as command 0.
            if (word(line, 0, "separator")) t.buttons.push_back(0);
            else if (word(line, 0, "button") && number(line, 1, command)) t.buttons.push_back(command);
            else if (!word(line, 0, "button")) fail(line, "unknown toolbar entry \"" + line.tokens[0].text + "\"");
        }
        if (pos_ == lines_.size()) fail(head, "toolbar without \"end\"");
        ++pos_;
        if (ok && !set_.toolbars.emplace(t.id, t).second) fail(head, "duplicate toolbar id " + std::to_string(t.id));
    }

    // icon|bitmap ID "file.xpm"
    void image(const ScriptLine& line, ImageKind kind) {
        Image image;
        image.kind = kind;
        std::string file;
        if (!(number(line, 1, image.id) && quoted(line, 2, file))) return;
        // The file name is taken from the script's own folder, not from the working directory.
        std::ifstream in(folder_ / file, std::ios::binary);
        if (!in) {
            fail(line, "missing image file \"" + file + "\"");
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        image.xpm = text.str();
        // Only looks for the letters XPM anywhere in the file; the picture itself is not parsed
        // here.
        if (image.xpm.find("XPM") == std::string::npos) {
            fail(line, "\"" + file + "\" is not an XPM image");
            return;
        }
        if (!set_.images.emplace(image.id, image).second) fail(line, "duplicate image id " + std::to_string(image.id));
    }

    // A French template has its twin's control ids, but for those `differs` names.
    void checkTwins() {
        for (const Twin& twin : twins_) {
            const DialogTemplate& french = set_.dialogs.at(twin.id);
            auto english = set_.dialogs.find(french.englishTwin);
            if (english == set_.dialogs.end()) {
                problems_.push_back(twin.where + ": twin template " + std::to_string(french.englishTwin) + " is missing");
                continue;
            }
            std::set<int32_t> a = controlIds(french), b = controlIds(english->second), difference;
            // Leaves the ids found in one template only: {1, 2, 5} against {1, 2, 7} gives 5 and
            // 7, and each is a problem unless the template that names the twin lists it under
            // differs.
            std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                          std::inserter(difference, difference.end()));
            for (int32_t id : difference)
                if (!twin.differs.contains(id))
                    problems_.push_back(twin.where + ": control " + std::to_string(id) +
                                        " is not in both this template and its twin " +
                                        std::to_string(french.englishTwin));
        }
    }

    static std::set<int32_t> controlIds(const DialogTemplate& d) {
        std::set<int32_t> ids;
        for (const ControlTemplate& c : d.controls)
            if (c.id != -1) ids.insert(c.id);
        return ids;
    }

    // Must run after all scripts are read, as the prompt may stand in another script than the
    // menu. A command used by two menu entries is reported at both places.
    void checkPrompts() {
        for (const IdUse& use : promptUses_)
            if (!set_.strings.contains(use.id))
                problems_.push_back(use.where + ": menu command " + std::to_string(use.id) +
                                    " has no status-bar prompt (string " + std::to_string(use.id) + ")");
    }

    void checkIdUses() {
        for (const IdUse& use : imageUses_)
            if (!set_.images.contains(use.id))
                problems_.push_back(use.where + ": missing image " + std::to_string(use.id));
    }

    // Holds what checkTwins() needs of a dialog that names a twin, including its place in the
    // script, whose lines are gone by then.
    struct Twin {
        int32_t id;
        std::set<int32_t> differs;
        std::string where;
    };

    ResourceSet set_;
    std::vector<std::string> problems_;
    // The readers hold references into these lines while they work, so the vector may be replaced
    // only between scripts, as compileScript() does.
    std::vector<ScriptLine> lines_;
    // Index of the next unread line. A reader starts with its head line already consumed and
    // leaves pos_ after its block.
    size_t pos_ = 0;
    std::string name_;
    std::filesystem::path folder_;
    std::vector<Twin> twins_;
    std::map<int32_t, std::set<int32_t>> differs_;
    std::vector<IdUse> promptUses_;  // menu commands and where they stand
    std::vector<IdUse> imageUses_;
};

}  // namespace

CompileResult compileScripts(const std::vector<Script>& scripts) { return Compiler().run(scripts); }

}  // namespace ovt::resources_tool
