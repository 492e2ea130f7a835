/*
 * Looks up strings, dialogs and other resources by number across the loaded modules, and checks
 * the order of search, the result for an unknown number and the offset for French. The module list
 * and the offset are shared by the whole process, so the tests that change them put them back.
 */
#include "platform/resources/resource_modules.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/language.h"
#include "platform/ui/program_resources.h"
#include "ui_test_resources.h"

namespace ovt::resources {
namespace {

TEST(ResourceModules, ALibraryLoadedByPathIsSearchedFirst) {
    EXPECT_EQ(findString(57345), "Ready");
    // Dialog 540 exists only in the French module, so a dialog made from it later proves that the
    // module is searched.
    EXPECT_EQ(findDialog(540), nullptr);
    EXPECT_EQ(loadModuleLibrary("/nonexistent/module.so"), ModuleStatus::NotFound);
    ASSERT_EQ(loadModuleLibrary(OVT_UI_FRENCH_MODULE), ModuleStatus::Loaded);
    EXPECT_EQ(findString(57345), "Prêt (module)");
    ui::Dialog dialog(540);
    EXPECT_TRUE(dialog.create());
    EXPECT_EQ(dialog.windowTitle(), "Rapport");
    // Back to the program's own modules for the other tests.
    clearModules();
    // clearModules also dropped the program's and the tests' resources, so both are added again.
    ASSERT_TRUE(ui::addProgramResources());
    ASSERT_TRUE(testing::addTestResources());
    EXPECT_EQ(findString(57345), "Ready");
}

TEST(ResourceModules, MissingResourcesAreAStatusNotACrash) {
    EXPECT_EQ(findMenu(4321), nullptr);
    EXPECT_EQ(findAccelerators(4321), nullptr);
    EXPECT_EQ(findToolbar(4321), nullptr);
    EXPECT_EQ(findImage(4321), nullptr);
    EXPECT_FALSE(findString(4321));
    EXPECT_FALSE(ui::loadString(4321));
    EXPECT_FALSE(addBuiltInModule({}));
}

TEST(ResourceModules, FrenchStringsSitAtTheEnglishIdPlus2000) {
    // Callers keep using the English number: 57345 is now looked up as 59345.
    ui::setLanguageStringOffset(2000);
    EXPECT_EQ(ui::loadString(61712), "Tapez un nombre entier.");
    EXPECT_EQ(ui::loadString(57345), "Prêt");
    ui::setLanguageStringOffset(0);
    EXPECT_EQ(ui::loadString(61712), "Please enter an integer.");
}

}  // namespace
}  // namespace ovt::resources
