// The archive: the binary form in which documents store themselves.
//
// Integers and reals are little-endian. A text is its length and its bytes:
// one length byte below 255; else the byte 255 and a 16-bit length below
// 65534; else the byte 255, the 16-bit value 65535 and a 32-bit length.
// Objects are tagged: the first object of a class writes the new-class tag
// 0xFFFF, its schema and its name (16-bit length and characters); later
// objects of that class write 0x8000 | the class's index. Classes and
// objects share one numbering from 1 in order of first appearance; an object
// written again is its index alone, and a null object 0.
//
// The reader checks every count, length and tag against what remains and
// fails (sticky) instead of reading past the end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ovt::platform {

class ArchiveWriter;
class ArchiveReader;

// A class whose objects the archive stores with tags.
class ArchiveObject {
public:
    virtual ~ArchiveObject() = default;
    virtual std::string className() const = 0;
    virtual uint16_t schema() const { return 0; }
    virtual void store(ArchiveWriter& out) const = 0;
    virtual void load(ArchiveReader& in) = 0;
};

class ArchiveWriter {
public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    void i16(int16_t v) { put(static_cast<uint16_t>(v), 2); }
    void i32(int32_t v) { put(static_cast<uint32_t>(v), 4); }
    void f32(float v);
    void f64(double v);
    void text(const std::string& s);
    void object(const ArchiveObject* object);

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    void put(uint64_t v, int size);
    std::vector<uint8_t> bytes_;
    std::map<std::string, uint16_t> classes_;
    std::map<const ArchiveObject*, uint16_t> objects_;
    uint16_t next_ = 1;
};

class ArchiveReader {
public:
    using Factory = std::function<std::unique_ptr<ArchiveObject>()>;

    // Reads the bytes in place: they must outlive the reader.
    explicit ArchiveReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The classes this reader may create, by name.
    void addClass(const std::string& name, uint16_t schema, Factory factory);

    bool failed() const { return failed_; }
    void fail() { failed_ = true; }
    size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    uint8_t u8() { return static_cast<uint8_t>(take(1)); }
    uint16_t u16() { return static_cast<uint16_t>(take(2)); }
    uint32_t u32() { return static_cast<uint32_t>(take(4)); }
    int16_t i16() { return static_cast<int16_t>(take(2)); }
    int32_t i32() { return static_cast<int32_t>(take(4)); }
    float f32();
    double f64();
    std::string text();
    // A count of items each at least `itemSize` bytes long; 0 and failure
    // when that many cannot remain.
    uint32_t count(size_t itemSize);

    // The next tagged object; null for a null reference or a failure. An
    // object read again is shared: the reader owns every object it created.
    ArchiveObject* object();

private:
    uint64_t take(int size);

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
    struct Class {
        uint16_t schema;
        Factory factory;
    };
    std::map<std::string, Class> known_;
    std::vector<const Class*> indexed_;                 // index - 1 -> class, or null for an object
    std::vector<ArchiveObject*> indexedObjects_;        // index - 1 -> object, or null for a class
    std::vector<std::unique_ptr<ArchiveObject>> owned_;
};

}  // namespace ovt::platform
