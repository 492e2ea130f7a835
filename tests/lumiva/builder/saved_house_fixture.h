// Houses made as a user makes them with the plain host (quick and build,
// or the wizard; rates, save) and opened in Lumiva with File Open, their
// house builder cancelled, to be changed in the builder and set against the
// same house made anew with the new choices.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/shell/selector_alert.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {

// What a test does in the house builder's sheet, with the driver of the
// dialogs it opens.
using BuilderAct = std::function<void(lumiva::CQEMSHT&, DialogDriver&)>;

class SavedHousePages : public BuilderPages {
protected:
    // The house quick makes of `lines`, built, priced at the Ontario rates
    // and saved under USER as `name`.HDF.
    std::filesystem::path made(const std::string& name, const std::string& lines) {
        return madeBy({QStringLiteral("quick"), written(name, lines), QStringLiteral("build")}, name);
    }
    // The same of the wizard's answers `lines`.
    std::filesystem::path madeByWizard(const std::string& name, const std::string& lines) {
        return madeBy({QStringLiteral("wizard"), written(name, lines)}, name);
    }
    // The plain host's `making`, the house priced at the Ontario rates and
    // saved under USER as `name`.HDF.
    std::filesystem::path madeBy(const QStringList& making, const std::string& name) {
        const std::filesystem::path house = folder / "USER" / (name + ".HDF");
        QStringList arguments = QStringList{QStringLiteral("--type"), QStringLiteral("2001")} + making;
        arguments << QStringLiteral("rates") << QStringLiteral("ON-EL23") << QStringLiteral("ON-NG23")
                  << QStringLiteral("ON-OI23") << QStringLiteral("ON-PR23") << QStringLiteral("ON-WD23")
                  << QStringLiteral("save") << QString::fromStdString(house.string());
        const HostRun run = runHost(arguments);
        EXPECT_EQ(run.exit, 0) << run.err;
        return house;
    }
    QString written(const std::string& name, const std::string& lines) const {
        const std::filesystem::path text = folder / "USER" / (name + ".txt");
        std::ofstream(text) << lines;
        return QString::fromStdString(text.string());
    }

    // File Open, its house builder cancelled.
    void open(const std::filesystem::path& house) {
        app->closeAllDocuments(true);
        DialogDriver opening;
        opening.whenSheetOpens([](ui::PropertySheet& s) { s.pressCancel(); });
        app->answers = {house};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    }

    // Build House on `house` opened: `act` on the sheet (with the driver of
    // the dialogs it opens), a change alert answered Geometry, OK; Ctrl+S.
    void buildAndSave(const std::filesystem::path& house, const BuilderAct& act) {
        constexpr int32_t kChangeAlertTemplate = 377;
        open(house);
        DialogDriver driver;
        driver.whenOpens(shownTemplate(kChangeAlertTemplate),
                         [](ui::Dialog& d) { d.controlAs<QPushButton>(shell::kIdGeometry)->click(); });
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            auto& sheet = dynamic_cast<lumiva::CQEMSHT&>(s);
            act(sheet, driver);
            if (sheet.pressOK()) return;
            ADD_FAILURE() << "OK refused: " << lastBox();
            sheet.pressCancel();
        });
        EXPECT_TRUE(app->frame()->runCommand(lumiva::kBuildHouseKey));
        EXPECT_EQ(driver.sheetsOpened(), 1);
        EXPECT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    }
};

}  // namespace ovt::testing
