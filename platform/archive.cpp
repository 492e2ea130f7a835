/*
 * Writes object graphs into a growing byte vector and rebuilds them from a byte span. Both sides
 * number classes and objects in the same order of appearance, so a reference is an index into
 * tables that each side builds as it goes. A class must be registered with addClass before
 * object() meets its name. The reader's first failure sticks: later reads give zeros or nothing,
 * so a load can run on to its end and failed() be checked once afterwards.
 */
#include "platform/archive.h"

#include <bit>

namespace ovt::platform {
namespace {
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
// The highest shared index: 0x8000 | 0x7FFF would equal the new-class tag 0xFFFF, so 0x7FFF has to
// stay unused.
constexpr uint16_t kMaxIndex = 0x7FFE;
}  // namespace

void ArchiveWriter::put(uint64_t v, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ArchiveWriter::f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
void ArchiveWriter::f64(double v) { put(std::bit_cast<uint64_t>(v), 8); }

void ArchiveWriter::text(const std::string& s) {
    // The length 255 itself cannot use the short form, as that byte announces the 16-bit length. A
    // text of 300 bytes starts 255, 0x2C, 0x01.
    if (s.size() < 255) {
        u8(static_cast<uint8_t>(s.size()));
    } else if (s.size() < 65534) {
        u8(255);
        u16(static_cast<uint16_t>(s.size()));
    } else {
        u8(255);
        u16(65535);
        u32(static_cast<uint32_t>(s.size()));
    }
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void ArchiveWriter::object(const ArchiveObject* object) {
    if (object == nullptr) {
        u16(0);
        return;
    }
    if (auto seen = objects_.find(object); seen != objects_.end()) {
        u16(seen->second);
        return;
    }
    const std::string name = object->className();
    if (auto known = classes_.find(name); known != classes_.end()) {
        u16(kClassTag | known->second);
    } else {
        u16(kNewClassTag);
        u16(object->schema());
        u16(static_cast<uint16_t>(name.size()));
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        classes_[name] = next_++;
    }
    // The index is taken before store() runs, so an object that refers back to this one writes the
    // index instead of recursing without end. With an empty writer the first class gets 1 and its
    // object 2; a second object of that class writes 0x8001 and gets 3.
    objects_[object] = next_++;
    object->store(*this);
}

void ArchiveReader::addClass(const std::string& name, uint16_t schema, Factory factory) {
    known_[name] = Class{schema, std::move(factory)};
}

uint64_t ArchiveReader::take(int size) {
    if (failed_ || remaining() < static_cast<size_t>(size)) {
        failed_ = true;
        return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<size_t>(size);
    return v;
}

float ArchiveReader::f32() { return std::bit_cast<float>(u32()); }
double ArchiveReader::f64() { return std::bit_cast<double>(take(8)); }

std::string ArchiveReader::text() {
    size_t length = u8();
    if (length == 255) {
        length = u16();
        if (length == 65535) length = u32();
    }
    if (failed_ || remaining() < length) {
        failed_ = true;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
}

uint32_t ArchiveReader::count(size_t itemSize) {
    const uint32_t n = u32();
    // Dividing what remains, rather than multiplying n by itemSize, keeps the test free of
    // overflow. An itemSize of 0 turns the test off.
    if (failed_ || (itemSize > 0 && n > remaining() / itemSize)) {
        failed_ = true;
        return 0;
    }
    return n;
}

ArchiveObject* ArchiveReader::object() {
    const uint16_t tag = u16();
    if (failed_ || tag == 0) return nullptr;
    const Class* cls = nullptr;
    if (tag == kNewClassTag) {
        const uint16_t schema = u16();
        const uint16_t length = u16();
        if (failed_ || remaining() < length) {
            failed_ = true;
            return nullptr;
        }
        const std::string name(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        auto known = known_.find(name);
        if (known == known_.end() || known->second.schema != schema || indexed_.size() >= kMaxIndex) {
            failed_ = true;
            return nullptr;
        }
        cls = &known->second;
        indexed_.push_back(cls);
        // The two index vectors grow in step, with null in the one that does not apply, so a class
        // index used as an object, or the reverse, is refused.
        indexedObjects_.push_back(nullptr);
    } else if (tag & kClassTag) {
        const size_t index = tag & ~kClassTag;
        if (index == 0 || index > indexed_.size() || indexed_[index - 1] == nullptr) {
            failed_ = true;
            return nullptr;
        }
        cls = indexed_[index - 1];
    } else {
        if (tag > indexedObjects_.size() || indexedObjects_[tag - 1] == nullptr) {
            failed_ = true;
            return nullptr;
        }
        return indexedObjects_[tag - 1];
    }
    if (indexed_.size() >= kMaxIndex) {
        failed_ = true;
        return nullptr;
    }
    owned_.push_back(cls->factory());
    ArchiveObject* object = owned_.back().get();
    indexed_.push_back(nullptr);
    indexedObjects_.push_back(object);
    // The object is registered before it loads, mirroring the writer, so references back to it
    // inside its own data resolve to this pointer, though it is then only partly loaded.
    object->load(*this);
    return failed_ ? nullptr : object;
}

}  // namespace ovt::platform
