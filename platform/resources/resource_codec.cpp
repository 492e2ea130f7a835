/*
 * Turns a ResourceSet into one flat run of bytes and back. Writer appends fields to a buffer and
 * Reader walks them in the same order, so encodeModule and decodeModule must change together:
 * fields carry no tag or name, and a step added on one side alone shifts the reading of what
 * follows. Reader does not stop on short input; it sets a failure flag that stays set and hands
 * out zeros, and decodeModule tests that flag before it accepts a record.
 */
#include "platform/resources/resource_codec.h"

#include <cstring>
#include <string>

namespace ovt::resources {
namespace {

constexpr char kSignature[8] = {'O', 'V', 'T', 'R', 'E', 'S', '\1', '\0'};

// These values are stored in modules, so renumbering them makes existing modules decode wrongly or
// fail.
enum RecordKind : uint8_t {
    kEnd = 0, kDialog = 1, kString = 2, kMenu = 3, kAccelerators = 4, kToolbar = 5, kImage = 6,
};

class Writer {
public:
    void byte(uint8_t v) { bytes_.push_back(v); }
    void number(int32_t v) {
        // Shifting the unsigned form gives the low byte first and keeps negatives as their bit
        // pattern: 258 is written as 2, 1, 0, 0 and -1 as four bytes of 255.
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(u >> shift));
    }
    void text(const std::string& s) {
        number(static_cast<int32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    // Writes the tree depth first, an item's own list right after its text. An item without
    // children still writes a zero count, which Reader::menuItems expects.
    void menuItems(const std::vector<MenuItem>& items) {
        number(static_cast<int32_t>(items.size()));
        for (const MenuItem& item : items) {
            byte(static_cast<uint8_t>(item.kind));
            number(item.id);
            text(item.text);
            menuItems(item.items);
        }
    }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool failed() const { return failed_; }
    uint8_t byte() {
        if (!has(1)) return 0;
        return bytes_[pos_++];
    }
    int32_t number() {
        if (!has(4)) return 0;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(u);
    }
    std::string text() {
        const int32_t length = number();
        if (length < 0 || !has(static_cast<size_t>(length))) return {};
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<size_t>(length));
        pos_ += static_cast<size_t>(length);
        return s;
    }
    // A count of records that each take at least `smallest` bytes.
    int32_t count(size_t smallest) {
        // The test against the remaining bytes stops a huge count before the caller loops on it:
        // with 100 bytes left, 8 menu items of at least 13 bytes need 104, so the reader fails and
        // the answer is 0.
        const int32_t n = number();
        if (n < 0 || (n > 0 && !has(static_cast<size_t>(n) * smallest))) failed_ = true;
        return failed_ ? 0 : n;
    }
    // Reads a list and, by recursion, the lists below it. The limit bounds the stack that nested
    // input can use: items in lists at depth 0 to 15 are read, while an item at depth 16 fails
    // when its children are asked for.
    std::vector<MenuItem> menuItems(int depth) {
        std::vector<MenuItem> items;
        if (depth > 16) {
            failed_ = true;
            return items;
        }
        // The smallest item takes 13 bytes: 1 for the kind, 4 for the id, 4 for the length of an
        // empty text and 4 for a zero child count.
        const int32_t n = count(13);
        for (int32_t i = 0; i < n && !failed_; ++i) {
            MenuItem item;
            const uint8_t kind = byte();
            // Popup must stay the last enumerator for this range test to hold. The rest of the
            // item is still read after a failure, but gives zeros and empty values.
            if (kind > static_cast<uint8_t>(MenuItem::Kind::Popup)) failed_ = true;
            item.kind = static_cast<MenuItem::Kind>(kind);
            item.id = number();
            item.text = text();
            item.items = menuItems(depth + 1);
            items.push_back(std::move(item));
        }
        return items;
    }
    bool has(size_t n) {
        // pos_ moves only after a successful check, so it stays within the size and the
        // subtraction cannot wrap; adding n to pos_ instead could overflow. Once failed_ is set
        // the answer is false even for n = 0.
        if (bytes_.size() - pos_ < n) failed_ = true;
        return !failed_;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace

std::vector<uint8_t> encodeModule(const ResourceSet& set) {
    Writer w;
    for (char c : kSignature) w.byte(static_cast<uint8_t>(c));
    // The id written is the map key, not the one inside the template; decoding puts it in both
    // places. Maps iterate by ascending id, so the order of insertion does not affect the bytes.
    for (const auto& [id, d] : set.dialogs) {
        w.byte(kDialog);
        w.number(id);
        w.text(d.caption);
        w.number(d.width);
        w.number(d.height);
        w.number(d.fontSize);
        w.byte(static_cast<uint8_t>(d.kind));
        w.number(d.englishTwin);
        w.number(static_cast<int32_t>(d.controls.size()));
        for (const ControlTemplate& c : d.controls) {
            w.byte(static_cast<uint8_t>(c.kind));
            w.number(c.id);
            w.text(c.text);
            w.number(c.x);
            w.number(c.y);
            w.number(c.width);
            w.number(c.height);
            w.number(static_cast<int32_t>(c.styles));
            w.number(c.limit);
            w.number(c.buddy);
        }
    }
    for (const auto& [id, s] : set.strings) {
        w.byte(kString);
        w.number(id);
        w.text(s);
    }
    for (const auto& [id, m] : set.menus) {
        w.byte(kMenu);
        w.number(id);
        w.menuItems(m.items);
    }
    for (const auto& [id, t] : set.accelerators) {
        w.byte(kAccelerators);
        w.number(id);
        w.number(static_cast<int32_t>(t.entries.size()));
        for (const Accelerator& a : t.entries) {
            w.text(a.keys);
            w.number(a.command);
        }
    }
    for (const auto& [id, t] : set.toolbars) {
        w.byte(kToolbar);
        w.number(id);
        w.number(t.bitmap);
        w.number(static_cast<int32_t>(t.buttons.size()));
        for (int32_t b : t.buttons) w.number(b);
    }
    for (const auto& [id, image] : set.images) {
        w.byte(kImage);
        w.number(id);
        w.byte(static_cast<uint8_t>(image.kind));
        w.text(image.xpm);
    }
    w.byte(kEnd);
    return w.take();
}

std::optional<ResourceSet> decodeModule(std::span<const uint8_t> bytes) {
    // The size test comes first because memcmp would read past the end of a shorter input.
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return std::nullopt;
    Reader r(bytes.subspan(sizeof kSignature));
    ResourceSet set;
    for (;;) {
        const uint8_t kind = r.byte();
        // Has to come before the kEnd test: a read past the end gives 0, the value of kEnd, and a
        // module cut off between two records would pass as complete.
        if (r.failed()) return std::nullopt;
        if (kind == kEnd) break;
        const int32_t id = r.number();
        switch (kind) {
            case kDialog: {
                DialogTemplate& d = set.dialogs[id];
                d.id = id;
                d.caption = r.text();
                d.width = r.number();
                d.height = r.number();
                d.fontSize = r.number();
                const uint8_t dialogKind = r.byte();
                // Refused before the cast, so Form has to stay the last DialogKind, just as Grid
                // and Bitmap must stay last for the checks below.
                if (dialogKind > static_cast<uint8_t>(DialogKind::Form)) return std::nullopt;
                d.kind = static_cast<DialogKind>(dialogKind);
                d.englishTwin = r.number();
                const int32_t n = r.count(41);
                for (int32_t i = 0; i < n && !r.failed(); ++i) {
                    ControlTemplate c;
                    const uint8_t controlKind = r.byte();
                    if (controlKind > static_cast<uint8_t>(ControlKind::Grid)) return std::nullopt;
                    c.kind = static_cast<ControlKind>(controlKind);
                    c.id = r.number();
                    c.text = r.text();
                    c.x = r.number();
                    c.y = r.number();
                    c.width = r.number();
                    c.height = r.number();
                    c.styles = static_cast<uint32_t>(r.number());
                    c.limit = r.number();
                    c.buddy = r.number();
                    d.controls.push_back(std::move(c));
                }
                break;
            }
            case kString:
                set.strings[id] = r.text();
                break;
            case kMenu:
                set.menus[id] = Menu{id, r.menuItems(0)};
                break;
            case kAccelerators: {
                AcceleratorTable& t = set.accelerators[id];
                t.id = id;
                // An entry with empty keys takes 8 bytes: 4 for the text length and 4 for the
                // command.
                const int32_t n = r.count(8);
                for (int32_t i = 0; i < n && !r.failed(); ++i) {
                    Accelerator a;
                    a.keys = r.text();
                    a.command = r.number();
                    t.entries.push_back(std::move(a));
                }
                break;
            }
            case kToolbar: {
                Toolbar& t = set.toolbars[id];
                t.id = id;
                t.bitmap = r.number();
                const int32_t n = r.count(4);
                for (int32_t i = 0; i < n && !r.failed(); ++i) t.buttons.push_back(r.number());
                break;
            }
            case kImage: {
                Image& image = set.images[id];
                image.id = id;
                const uint8_t imageKind = r.byte();
                if (imageKind > static_cast<uint8_t>(ImageKind::Bitmap)) return std::nullopt;
                image.kind = static_cast<ImageKind>(imageKind);
                image.xpm = r.text();
                break;
            }
            default:
                // Records carry no length of their own, so an unknown kind cannot be skipped and
                // ends the decoding.
                return std::nullopt;
        }
        if (r.failed()) return std::nullopt;
    }
    return set;
}

}  // namespace ovt::resources
