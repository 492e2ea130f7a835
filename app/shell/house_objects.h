// An object model of a house in the archive's tagged form: one component
// per house part, each wrapped in a CHouseObject with its kind, name and
// number, and a list that numbers and orders them. Nothing in the program
// makes these objects; they exist for their archive form.
//
// The component classes differ only in the fields they store, so one class
// serves them all, its archive class name and field layout chosen by kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uint_array_serial.h"
#include "platform/archive.h"

namespace ovt::shell {

enum class HouseKind : uint16_t {
    House = 0, Wall = 1, Window = 2, Door = 3, Ceiling = 4, Floor = 5,
    NaturalAir = 8, Ventilation = 9, HotWater = 10, Baseload = 11, Temperatures = 12,
};

// Who made a new house and when; the system's user and today by default.
struct HouseOrigin {
    std::string user;  // at most 30 characters
    std::string date;  // "%Y/%m/%d"
    static HouseOrigin now();
};

// One component: its texts and numbers by encoding, in archive order.
class CStoredData : public platform::ArchiveObject {
public:
    // The component of a kind; a kind without one stores nothing.
    explicit CStoredData(uint16_t kind, const HouseOrigin& origin = HouseOrigin::now());

    // The archive class of a kind ("CWallData"; "CStoredData" for the others).
    static std::string classOf(uint16_t kind);

    std::string className() const override { return classOf(kind_); }
    void store(platform::ArchiveWriter& out) const override;
    void load(platform::ArchiveReader& in) override;

    uint16_t kind() const { return kind_; }
    std::vector<std::string> texts;
    std::vector<int16_t> shorts;
    std::vector<int32_t> longs;
    std::vector<float> reals;
    platform::CUIntArraySerial array;  // the house's only

private:
    uint16_t kind_;
};

class CHouseObject : public platform::ArchiveObject {
public:
    CHouseObject() : CHouseObject(0, 0, "", 0) {}
    CHouseObject(uint32_t first, uint32_t second, std::string name, uint16_t kind,
                 const HouseOrigin& origin = HouseOrigin::now());

    std::string className() const override { return "CHouseObject"; }
    void store(platform::ArchiveWriter& out) const override;
    // Fails the reader when the component is missing or not of the kind's class.
    void load(platform::ArchiveReader& in) override;

    const CStoredData& component() const { return *component_; }
    CStoredData& component() { return *component_; }
    uint16_t kind = 0;
    std::string name;  // Windows-1252
    uint32_t number = 0;
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t group = 1;
    bool loaded = true;

private:
    std::unique_ptr<CStoredData> component_;
};

// Lets the reader make every class of these objects.
void addHouseClasses(platform::ArchiveReader& in);

class CHouseObjectList {
public:
    // Appends the object; kinds 1 to 6 get the smallest free number 1 to 10
    // within their kind (windows: within their group), 0 when none is free.
    CHouseObject& add(std::unique_ptr<CHouseObject> object);
    // From element 1 on: second number 0 first, those by kind, then name.
    void sort();

    std::size_t size() const { return objects_.size(); }
    CHouseObject& at(std::size_t index) const { return *objects_.at(index); }

private:
    std::vector<std::unique_ptr<CHouseObject>> objects_;
};

}  // namespace ovt::shell
