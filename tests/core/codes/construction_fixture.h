// The shipped texts loaded, scripted message boxes, and every record the
// construction-code routines write put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/house/shipped_texts.h"
#include "core/records/codat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

// One layer a code expands into; a layer without framing leaves its width,
// spacing and cavity out.
struct ExpectedLayer {
    int type;
    const char* material;
    float thickness;
    float width = 0.0f;
    float spacing = 0.0f;
    const char* cavity = "";
    float cavityThickness = 0.0f;
};

// Checks that `slot` holds `layers` and nothing more; failures name `code`.
void expectLayers(int32_t slot, const char* code, const std::vector<ExpectedLayer>& layers);

class ConstructionCodesTest : public ::testing::Test {
protected:
    ConstructionCodesTest();
    ~ConstructionCodesTest() override;

    // A user code in slot e (NumCds raised to e) with `layers` layers.
    static void userCode(int32_t e, std::string_view name, int32_t layers);
    // Layer l of slot e.
    static void layer(int32_t e, int32_t l, int16_t type, std::string_view material, float resistivity,
                      float thickness);
    static void framing(int32_t e, int32_t l, float width, float spacing, std::string_view cavity,
                        float cavityResistivity, float cavityThickness);

    // The boxes shown whose text contains `text`.
    int shownWith(std::string_view text) const;

    ShippedTexts texts;
    ScriptedMessageBoxes boxes;

private:
    std::unique_ptr<Codat1Record> codat1_ = std::make_unique<Codat1Record>(CODAT1);
    std::unique_ptr<Codat2Record> codat2_ = std::make_unique<Codat2Record>(CODAT2);
    std::unique_ptr<Summr1Record> summr1_ = std::make_unique<Summr1Record>(SUMMR1);
    std::unique_ptr<RawdatRecord> rawdat_ = std::make_unique<RawdatRecord>(RAWDAT);
    std::unique_ptr<RawchrRecord> rawchr_ = std::make_unique<RawchrRecord>(RAWCHR);
    Array<R4, 180> widths_ = ROOMDAT.OPNWID;
    Array<R4, 180> heights_ = ROOMDAT.OPNHGT;
};

}  // namespace ovt::testing
