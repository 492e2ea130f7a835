// The application's services: the help file, the background picture, the
// library of the weather directory, and what exit writes for the core.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <QMdiArea>

#include "app/lumiva/main_frame.h"
#include "lumiva_fixture.h"

namespace ovt::testing {
namespace {

using Services = LumivaFixture;

// A 2 x 2 24-bit bitmap file, all red.
std::string redBitmap() {
    std::string file = "BM" + std::string(12, '\0');
    const uint32_t header[] = {40, 2, 2, 0x00180001u, 0, 16, 0, 0, 0, 0};
    file.append(reinterpret_cast<const char*>(header), sizeof header);
    for (int row = 0; row < 2; ++row) file += std::string("\0\0\xFF\0\0\xFF\0\0", 8);
    return file;
}

TEST_F(Services, TheHelpFileOfTheLanguageMustBeReadable) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->ShowHelpFile(1));
    EXPECT_EQ(app->helpFile(), folder / "Lumivaf.HLP");
    std::filesystem::remove(folder / "Lumivae.HLP");
    boxes.clear();
    EXPECT_FALSE(app->ShowHelpFile(0));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("help file"), std::string::npos) << boxes.shown()[0].text;
}

TEST_F(Services, TheCustomisedPictureIsReadOnceAndDrawn) {
    folder.write("pictures/north.bmp", redBitmap());
    folder.write("pictures/nord.bmp", "not a picture");
    folder.write("CUSTMDES.DAT", "Edition\n\n\n\npictures/north.bmp\npictures/nord.bmp\n\n\n\n\n\n\n0\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->pictureAvailable());
    EXPECT_EQ(app->picture().size(), QSize(2, 2));
    app->frame()->resize(400, 300);
    app->frame()->refreshBackground();
    const QImage background = app->frame()->mdiArea()->background().textureImage();
    ASSERT_FALSE(background.isNull());
    EXPECT_EQ(background.pixelColor(background.width() / 2, background.height() / 2), QColor(Qt::red));
    EXPECT_NE(background.pixelColor(0, 0), QColor(Qt::red));
    boxes.clear();
    app->frame()->SwitchToFrench();
    ASSERT_EQ(boxes.shown().size(), 1u) << "the French picture is no bitmap";
    EXPECT_EQ(boxes.shown()[0].text, "Not a bitmap file");
    EXPECT_TRUE(app->picture().isNull());
    app->frame()->resize(500, 300);
    app->frame()->refreshBackground();
    EXPECT_EQ(boxes.shown().size(), 1u) << "never again from a paint";
}

// The picture's temporary file lives only while the picture is read: none
// is there while the program runs, so none stays behind when a start is cut
// short.
TEST_F(Services, ThePicturesTemporaryFileIsGoneOnceItIsRead) {
    folder.write("pictures/north.bmp", redBitmap());
    folder.write("CUSTMDES.DAT", "Edition\n\n\n\npictures/north.bmp\npictures/north.bmp\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(app->picture().size(), QSize(2, 2));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("bac")) << entry.path();
}

// Folders and pipes where the program reads files: a customisation file or
// its picture that is a folder, a house file that is a pipe. None stops or
// holds the start.
TEST_F(Services, FoldersAndPipesWhereFilesBelongNeitherStopNorHoldTheStart) {
    std::filesystem::create_directory(folder / "CUSTMDES.DAT");
    EXPECT_TRUE(start());
    finish();
    std::filesystem::remove(folder / "CUSTMDES.DAT");

    std::filesystem::create_directories(folder / "pictures/north.bmp");
    folder.write("CUSTMDES.DAT", "Edition\n\n\n\npictures/north.bmp\npictures/north.bmp\n");
    ASSERT_TRUE(start());
    EXPECT_FALSE(app->pictureAvailable());
    finish();

    const std::filesystem::path pipe = folder / "USER/PIPE.HDF";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(start({QString::fromStdString(pipe.string())}));
}

TEST_F(Services, TheWeatherDirectoryChoosesItsLibrary) {
    ASSERT_TRUE(start());
    app->values().StructureLibraryPath = "/elsewhere/OTHER.SLB";
    FILNAM.CURFIL(2).assign("NONE.DIR");
    app->SelectLibraryByKey();
    EXPECT_EQ(app->values().StructureLibraryPath, "/elsewhere/OTHER.SLB") << "no key matches";
    FILNAM.CURFIL(2).assign("wth910.dir");
    app->SelectLibraryByKey();
    EXPECT_EQ(app->values().StructureLibraryPath, folder / "Dat/LVSTD.SLB");
}

TEST_F(Services, ExitSavesTheCoresConfigurationOnlyWhenItChanged) {
    for (const int32_t changed : {0, 1, 2}) {
        ASSERT_TRUE(start());
        std::vector<std::string> calls;
        lumiva::coreSeam().config = [&](int32_t op, int32_t& status) {
            calls.push_back("CONFIG " + std::to_string(op));
            status = 0;
        };
        lumiva::coreSeam().favourites = [&](int32_t op, int32_t& status) {
            calls.push_back("FAVFIL " + std::to_string(op));
            status = 0;
        };
        DEVICE.IODFLT(14) = changed;
        finish();
        const std::vector<std::string> expected =
            changed == 1 ? std::vector<std::string>{"CONFIG 1", "FAVFIL 1", "CONFIG 1"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << changed;
    }
}

}  // namespace
}  // namespace ovt::testing
