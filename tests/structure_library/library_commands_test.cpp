// The structure library document's commands without a window: moving
// between records, add, copy, delete, units change, the fix and the save's
// guards, with a recording view standing in for the library form.
#include "app/structure_library/library_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <type_traits>

#include "app/structure_library/library_fix.h"
#include "app/structure_library/library_messages.h"
#include "app/structure_library/record_units.h"
#include "library_fixture.h"
#include "platform/message_box.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/whole_file.h"

namespace ovt::structlib {
namespace {

using testing::kMessages;

// The form: what it would hand back, whether validation passes, and what
// was asked of it.
struct RecordingView {
    // Cleared, the commit callback returns false and leaves the caller's record as it was, which
    // is how a form with a bad entry looks to the editor.
    bool valid = true;
    std::optional<CLibRecord> shown;  // the values the user typed; none means "as loaded"
    int loads = 0, beeps = 0, passwords = 0;
    bool password = true;
    bool mirror = true;
    const StructureLibrary* library = nullptr;

    // The callbacks are matched to the seam by position: commit, load, beep, password, mirror.
    // They capture this view, so it must outlive every editor built from the seam. They also read
    // its fields at call time, so a test can change an answer between two commands on the same
    // editor.
    LibraryEditorSeam seam() {
        return {[this](CLibRecord& out) {
                    if (!valid) return false;
                    // With nothing typed the commit hands back the current record itself, so the
                    // editor sees no edit. This needs `library` to be set and CurrentIndex to lie
                    // within Records.
                    out = shown ? *shown : library->Records[std::size_t(library->CurrentIndex)];
                    return true;
                },
                [this] {
                    ++loads;
                    // A load drops what was typed. Otherwise the next commit would hand the edits
                    // of the record just left to the one now shown.
                    shown.reset();
                },
                [this] { ++beeps; },
                [this] {
                    ++passwords;
                    return password;
                },
                [this] { return mirror; }};
    }
};

// Gives each test its own library of three records, a view, scripted message boxes and a temporary
// folder. The editor works on this same library, so tests run a command and then read the
// library's fields directly.
class LibraryCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::startedCore());
        // The change marks start clear and both record copies equal record 0, so a mark or a
        // difference found later comes from the command under test.
        library.Modified = false;
        library.RecordChanged = 0;
        library.WorkingRecord = library.SavedRecord = library.Records[0];
        view.library = &library;
    }
    LibraryEditor editor() { return LibraryEditor(library, kMessages, view.seam()); }

    StructureLibrary library = testing::smallLibrary();
    RecordingView view;
    testing::ScriptedMessageBoxes boxes;
    testing::TemporaryFolder folder;
};

TEST_F(LibraryCommands, NavigationIsEnabledByThePositionAndMovesThroughTheRecords) {
    LibraryEditor e = editor();
    EXPECT_FALSE(e.canGoBack());
    EXPECT_TRUE(e.canGoForward());
    // From index 0 of three records this goes straight to 2, where back is allowed and forward is
    // not: the reverse of the start.
    e.LastRecord();
    EXPECT_EQ(library.CurrentIndex, 2);
    EXPECT_TRUE(e.canGoBack());
    EXPECT_FALSE(e.canGoForward());
    e.PreviousRecord();
    EXPECT_EQ(library.CurrentIndex, 1);
    // A move refreshes both copies. SavedRecord is what later edits are compared with, so a stale
    // one would make an untouched record look edited.
    EXPECT_EQ(library.WorkingRecord, library.Records[1]);
    EXPECT_EQ(library.SavedRecord, library.Records[1]);
    e.FirstRecord();
    EXPECT_EQ(library.CurrentIndex, 0);
    // Last, previous and first make three moves, and each loads the form once.
    EXPECT_EQ(view.loads, 3);
    EXPECT_EQ(library.RecordChanged, 0) << "moving with nothing edited changes nothing";

    // A new document holds one record, which is both the first and the last, so neither direction
    // is open. These two queries need no view.
    StructureLibrary one;
    one.OnNewDocument();
    LibraryEditor single(one, kMessages);
    EXPECT_FALSE(single.canGoBack());
    EXPECT_FALSE(single.canGoForward());
}

TEST_F(LibraryCommands, AnEditedRecordIsStoredWhenLeftAndAFailedCommitAbandonsEveryCommand) {
    LibraryEditor e = editor();
    view.valid = false;
    // A full copy taken before the commands, so the comparison below covers every record and not
    // just the current one.
    const StructureLibrary before = library;
    e.NextRecord();
    e.LastRecord();
    e.AddRecord();
    e.CopyRecord();
    // Units already holds the new choice when OnUnitsChanged is called with the previous one. The
    // refused commit therefore has to put 0 back, or the library would claim units its values are
    // not in.
    library.Units = 1;
    EXPECT_FALSE(e.OnUnitsChanged(0));
    EXPECT_EQ(library.Units, 0) << "the units as they were";
    EXPECT_FALSE(e.OnSaveDocument(folder / "A.SLB", "LVSTD.SLB"));
    EXPECT_EQ(library.Records, before.Records);
    EXPECT_EQ(library.CurrentIndex, 0);
    EXPECT_EQ(library.RecordChanged, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "A.SLB"));

    view.valid = true;
    CLibRecord edited = library.Records[0];
    // Record 0 starts with the limit 2015, so 2001 is a real edit.
    edited.YearLimit = 2001;
    view.shown = edited;
    // The typed values must be stored at the old index before the move: 2001 lands in record 0,
    // and only then does the index become 1.
    e.NextRecord();
    EXPECT_EQ(library.Records[0].YearLimit, 2001);
    EXPECT_EQ(library.CurrentIndex, 1);
    EXPECT_EQ(library.RecordChanged, 1);
    EXPECT_TRUE(library.Modified);
}

TEST_F(LibraryCommands, AddAndCopyAppendTheRecordAndShowIt) {
    LibraryEditor e = editor();
    e.LastRecord();  // NORTH
    // The copy goes to the end of the list. With three records it gets index 3, and RecordCount
    // must grow together with Records.
    e.CopyRecord();
    ASSERT_EQ(library.RecordCount, 4);
    ASSERT_EQ(library.Records.size(), 4u);
    EXPECT_EQ(library.CurrentIndex, 3);
    EXPECT_EQ(library.Records[3].ZoneKey, "Copy of NORTH");
    // With the key put back to NORTH, the copy must equal its source in every member, which shows
    // that the key is the one difference.
    CLibRecord copy = library.Records[3];
    copy.ZoneKey = "NORTH";
    EXPECT_EQ(copy, library.Records[2]);
    EXPECT_EQ(library.SavedRecord, library.Records[3]);
    EXPECT_EQ(library.RecordChanged, 1);

    e.AddRecord();
    EXPECT_EQ(library.RecordCount, 5);
    EXPECT_EQ(library.CurrentIndex, 4);
    EXPECT_EQ(library.Records[4], newLibraryRecord());

    // With NoWindow set the same command leaves the count at 5.
    library.NoWindow = 1;
    e.AddRecord();
    EXPECT_EQ(library.RecordCount, 5) << "a lookup adds nothing";
}

TEST_F(LibraryCommands, DeleteAsksAndShowsTheFollowingOrThePreviousRecord) {
    LibraryEditor e = editor();
    e.LastRecord();
    // The answer is scripted before the command, since the question is asked and answered inside
    // DeleteRecord.
    boxes.script({platform::kButtonNo});
    e.DeleteRecord();
    EXPECT_EQ(library.RecordCount, 3) << "No keeps the record";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, coreMessage(kDeleteRecordQuestion));
    EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsYesNo);

    boxes.script({platform::kButtonYes});
    e.DeleteRecord();
    EXPECT_EQ(library.RecordCount, 2);
    // Index 2 was deleted and nothing follows it, so the index steps back to 1. The zone names are
    // rebuilt too: NORTH had a single record and drops out, while COAST still has two.
    EXPECT_EQ(library.CurrentIndex, 1) << "the last record deleted: the one before it";
    EXPECT_EQ(library.WorkingRecord.ZoneKey, "COAST");
    EXPECT_EQ(library.ZoneNames, (std::vector<std::string>{kUnassignedZone, "COAST"}));

    e.FirstRecord();
    // Copied before the delete, because the records behind the deleted one move down: this one
    // goes from index 1 to index 0 while CurrentIndex stays 0.
    const CLibRecord second = library.Records[1];
    boxes.script({platform::kButtonYes});
    e.DeleteRecord();
    EXPECT_EQ(library.CurrentIndex, 0) << "the first deleted: the one that followed";
    EXPECT_EQ(library.Records[0], second);
    EXPECT_EQ(library.SavedRecord, second);

    // Forgets the earlier questions, so the empty list below proves that deleting the sole
    // remaining record is turned down before anything is asked.
    boxes.clear();
    e.DeleteRecord();
    EXPECT_EQ(view.beeps, 1) << "the only record: a beep";
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(library.RecordCount, 1);
}

TEST_F(LibraryCommands, OnlyMembersWithAUnitsClassConvert) {
    std::set<int> converted;
    CLibRecord metric;
    forEachMember(
        [&](int, MemberName, auto& m) {
            // Every real gets 10 and not 0, because a length or resistance of 0 is still 0 after
            // scaling and its conversion would go unnoticed.
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, float>) m = 10.0f;
        },
        metric);
    CLibRecord imperial = metric;
    convertRecord(imperial, 1);
    forEachMember(
        [&](int n, MemberName, const auto& a, const auto& b) {
            if (!(a == b)) converted.insert(n);
            // Checks both directions: a member with a units class must change, and one without
            // must stay the same.
            EXPECT_EQ(memberUnitsClass(n) != UnitsClass::None, !(a == b)) << "member " << n;
        },
        metric, imperial);
    // Three temperatures, 5 + 19 resistances, 30 lengths, 2 short lengths.
    EXPECT_EQ(converted.size(), 3u + 24u + 30u + 2u);

    // One member of each kind of conversion, with known results: 21 degrees become 21 x 1.8 + 32 =
    // 69.8, 2 m become 6.5617 ft and 254 mm become 10 in. The area factor and the roof slope have
    // no units class and keep their values.
    CLibRecord r = newLibraryRecord();
    r.MainFloorHeatingTemp = 21.0f;
    r.MainWallRsi = 3.0f;
    r.DoorHeight = 2.0f;
    r.MainFloorHeaderHeight = 254.0f;
    r.FloorAreaFactor[3] = 1.0f;
    r.FlatCeilingRoofSlope = 4.0f;
    convertRecord(r, 1);
    EXPECT_FLOAT_EQ(r.MainFloorHeatingTemp, 69.8f);
    EXPECT_FLOAT_EQ(r.MainWallRsi, 3.0f * 5.678263f);
    EXPECT_NEAR(r.DoorHeight, 6.5617f, 1e-4);
    EXPECT_NEAR(r.MainFloorHeaderHeight, 10.0f, 1e-4);
    EXPECT_EQ(r.FloorAreaFactor[3], 1.0f);
    EXPECT_EQ(r.FlatCeilingRoofSlope, 4.0f);
    // Converting back is compared within a tolerance, as two roundings in single precision need
    // not return the exact starting value.
    convertRecord(r, 0);
    EXPECT_NEAR(r.MainFloorHeatingTemp, 21.0f, 1e-4);
    EXPECT_NEAR(r.MainWallRsi, 3.0f, 1e-4);
    EXPECT_NEAR(r.DoorHeight, 2.0f, 1e-5);
}

TEST_F(LibraryCommands, AUnitsChangeConvertsEveryRecordButNotBetweenImperialAndUs) {
    for (CLibRecord& r : library.Records) r.MainFloorHeatingTemp = 20.0f;
    LibraryEditor e = editor();
    // Moves off record 0, so the WorkingRecord check below shows that the current record was
    // refreshed after the conversion and not simply the first.
    e.LastRecord();
    library.Units = 1;
    EXPECT_TRUE(e.OnUnitsChanged(0));
    // 20 x 1.8 + 32 = 68, expected in all three records although one of them is on show.
    for (const CLibRecord& r : library.Records) EXPECT_FLOAT_EQ(r.MainFloorHeatingTemp, 68.0f);
    EXPECT_EQ(library.WorkingRecord, library.Records[2]);
    EXPECT_EQ(library.RecordChanged, 1);

    // A change converts when exactly one side is 0. Between 1 and 2 the stored values already fit,
    // so converting there would scale them a second time.
    struct Case {
        int32_t previous, next;
        bool converts;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{0, 2, true}, Case{1, 0, true}, Case{2, 0, true},
                          Case{1, 2, false}, Case{2, 1, false}, Case{1, 1, false}}) {
        EXPECT_EQ(unitsChangeConverts(c.previous, c.next), c.converts) << c.previous << " to " << c.next;
    }
}

TEST_F(LibraryCommands, TheFixPutsTheFoundationDefaultsInOrder) {
    // Three groups are put out of order at once: choice 1 with code 1 and value 1, choice 7 with
    // code 3, and choice 5 with an empty code 2. Each must come back as a matching set, the codes
    // as zeros of their full length, five or ten digits.
    CrawlDefaults crawl;
    crawl.Choice4 = 1;
    crawl.Choice1 = 2;
    crawl.Code1 = "12345";
    crawl.Value1 = 1.5f;
    crawl.Choice7 = 1;
    crawl.Code3 = "1000000000";
    crawl.Code2 = "";
    fixCrawl(crawl);
    EXPECT_EQ(crawl.Choice1, 0);
    EXPECT_EQ(crawl.Code1, "00000");
    EXPECT_EQ(crawl.Value1, 0.0f);
    EXPECT_EQ(crawl.Choice7, 3);
    EXPECT_EQ(crawl.Code3, "0000000000");
    EXPECT_EQ(crawl.Choice5, 4) << "choice 5 was 0 and code 2 empty";
    EXPECT_EQ(crawl.Code2, "0000000000");

    // Choices and codes that already agree. Comparing the whole struct afterwards also catches a
    // change to a member not named here.
    BasementDefaults kept;
    kept.Choice4 = 2;
    kept.Choice1 = 3;
    kept.Code1 = "22222";
    kept.Choice5 = 2;
    kept.Code4 = "1234567890";
    kept.Choice8 = 2;
    kept.Code2 = "1111111111";
    kept.Choice11 = 1;
    kept.Code3 = "1999999999";
    BasementDefaults fixed = kept;
    fixBasement(fixed);
    EXPECT_EQ(fixed, kept) << "a library in order is left alone";

    // Choices 4, 8 and 11 and code 1 are not set here, yet they are checked below: the fix fills
    // them in along with the members that were put out of order.
    BasementDefaults b;
    b.Choice5 = 1;
    b.Code4 = "3000000000";
    b.Value2 = 2.0f;
    b.Code2 = "2000000000";
    b.Choice6 = 5;
    b.Value3 = 1.0f;
    b.Code3 = "";
    b.Choice10 = 4;
    fixBasement(b);
    EXPECT_EQ(b.Choice5, 4);
    EXPECT_EQ(b.Value2, 0.0f);
    EXPECT_EQ(b.Code4, "0000000000");
    EXPECT_EQ(b.Choice6, 0);
    EXPECT_EQ(b.Choice8, 1);
    EXPECT_EQ(b.Value3, 0.0f);
    EXPECT_EQ(b.Code2, "0000000000");
    EXPECT_EQ(b.Choice10, 0);
    EXPECT_EQ(b.Choice11, 2);
    EXPECT_EQ(b.Code3, "0000000000");
    EXPECT_EQ(b.Choice4, 1);
    EXPECT_EQ(b.Code1, "00000");
}

TEST_F(LibraryCommands, TheFixRunsOnVersionTwoOnlyAndAlwaysSaysSo) {
    library.Records[1].Crawl.Choice4 = 0;
    library.Records[1].Slab.Code1 = "";
    // The same faults are present in version 1, but the records must come out unchanged. The
    // message appears all the same.
    library.Version = 1;
    const StructureLibrary before = library;
    LibraryEditor e = editor();
    e.OnFixLibrary();
    EXPECT_EQ(library.Records, before.Records);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The Library has been fixed. Please remember to save it!");

    library.Version = 2;
    e.OnFixLibrary();
    EXPECT_EQ(library.Records[1].Crawl.Choice4, 1);
    EXPECT_EQ(library.Records[1].Slab.Code1, "") << "the slab group is not touched";
    // The fix mends the records in memory without setting either change mark, so the message is
    // what tells the user to save.
    EXPECT_EQ(library.RecordChanged, 0);
    EXPECT_FALSE(library.Modified);
}

TEST_F(LibraryCommands, SavingRefusesOtherFileKindsAndGuardsTheStandardLibrary) {
    LibraryEditor e = editor();
    // Mixed case in the names shows that the extension is compared without regard to case.
    for (const char* name : {"house.hdf", "HOUSE.HDF", "w.Wth", "costs.CST"}) {
        boxes.clear();
        EXPECT_FALSE(e.OnSaveDocument(folder / name, "LVSTD.SLB")) << name;
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
        ASSERT_EQ(boxes.shown().size(), 1u) << name;
        // The box holds the message for that extension, a blank and the full path, so the user
        // sees which file was refused.
        EXPECT_EQ(boxes.shown()[0].text, coreMessage(refusedExtensionMessage(folder / name)) + " " +
                                             (folder / name).string());
    }
    EXPECT_EQ(refusedExtensionMessage("a.hdf"), kHouseFileRefused);
    EXPECT_EQ(refusedExtensionMessage("a.wth"), kWeatherFileRefused);
    EXPECT_EQ(refusedExtensionMessage("a.cst"), kFuelCostFileRefused);
    EXPECT_EQ(refusedExtensionMessage("a.slb"), 0);

    // The standard library's name anywhere asks the password; a refusal keeps the old file.
    folder.write("lvstd.slb", "old");
    view.password = false;
    // The lower-case file name still counts as the standard library's, so the password is asked,
    // and a refusal must leave the old content on disk.
    EXPECT_FALSE(e.OnSaveDocument(folder / "lvstd.slb", "LVSTD.SLB"));
    EXPECT_EQ(view.passwords, 1);
    EXPECT_EQ(folder.read("lvstd.slb"), "old");

    view.password = true;
    boxes.clear();
    // Set by hand so that the 0 below shows a successful save clearing the mark.
    library.RecordChanged = 1;
    EXPECT_TRUE(e.OnSaveDocument(folder / "lvstd.slb", "LVSTD.SLB"));
    EXPECT_EQ(library.RecordChanged, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, coreMessage(kMirrorWritten));

    view.mirror = false;
    boxes.clear();
    // The password is accepted, but the mirror callback now answers false. The command then
    // reports failure and shows the other message.
    EXPECT_FALSE(e.OnSaveDocument(folder / "LVSTD.SLB ", "LVSTD.SLB")) << "a trailing blank is no other name";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, coreMessage(kMirrorNotWritten));

    // The count starts again at 0 for a file with another name. That save succeeds without a
    // password, although the mirror answer is still false.
    view.passwords = 0;
    EXPECT_TRUE(e.OnSaveDocument(folder / "MYLIB.SLB", "LVSTD.SLB"));
    EXPECT_EQ(view.passwords, 0);
    StructureLibrary read;
    // Read into a fresh library, so the comparison tests what reached the disk and not what was in
    // memory.
    ASSERT_TRUE(read.OnOpenDocument(folder / "MYLIB.SLB", kMessages));
    EXPECT_EQ(read.Records, library.Records);
}

TEST_F(LibraryCommands, WithoutAPasswordDialogTheStandardLibraryIsNeverSaved) {
    // Built without a seam, so nobody can give the password, and the save is refused instead of
    // going ahead unasked.
    LibraryEditor e(library, kMessages);
    EXPECT_FALSE(e.OnSaveDocument(folder / "LVSTD.SLB", "LVSTD.SLB"));
    EXPECT_FALSE(std::filesystem::exists(folder / "LVSTD.SLB"));
    // Only the last part of the path counts, without regard to case or trailing blanks. A further
    // extension such as .bak makes it another name.
    EXPECT_TRUE(isStandardLibraryPath("/x/y/lvstd.slb  ", "LVSTD.SLB"));
    EXPECT_FALSE(isStandardLibraryPath("/x/y/lvstd.slb.bak", "LVSTD.SLB"));
}

}  // namespace
}  // namespace ovt::structlib

namespace ovt::structlib {
namespace {

// A value the reader of the library would refuse, which neither the form nor
// a file gives a record (set here in memory): the units change converts
// nothing and the save writes nothing, each naming the record and member;
// once the value is mended the library saves and reads again.
TEST_F(LibraryCommands, AConversionOrSaveTheReaderWouldRefuseWritesNothingAndNamesWhere) {
    const std::filesystem::path out = folder.path() / "OUT.SLB";
    LibraryEditor e = editor();
    // A good save first, so there is a previous file whose bytes can be compared after the refused
    // one.
    ASSERT_TRUE(e.OnSaveDocument(out, "LVSTD.SLB"));
    const auto previous = platform::readWholeFile(out).bytes;
    library.Records[1].FlatCeilingRsi = 1e6f;
    const StructureLibrary before = library;

    library.Units = 1;
    // The bad value sits in the second record. The first record must be unchanged as well, so a
    // refusal may not leave the library half converted.
    EXPECT_FALSE(e.OnUnitsChanged(0));
    EXPECT_EQ(library.Units, 0);
    EXPECT_EQ(library.Records, before.Records) << "no record converted";
    ASSERT_TRUE(library.Refusal.has_value());
    // Records are numbered from 1 here, so index 1 reads as record 2. The 26 characters are
    // exactly this prefix; the reason that follows is left open.
    EXPECT_EQ(describe(*library.Refusal).substr(0, 26), "record 2, FlatCeilingRsi: ");

    // Cleared so that the refusal found after the save was set by the save and is not left over
    // from the units change.
    library.Refusal.reset();
    library.Converted = 1;
    EXPECT_FALSE(e.OnSaveDocument(out, "LVSTD.SLB"));
    EXPECT_EQ(platform::readWholeFile(out).bytes, previous) << "the previous file stays";
    ASSERT_TRUE(library.Refusal.has_value());
    EXPECT_EQ(library.Refusal->record, 2);
    EXPECT_EQ(library.Refusal->fault.member, "FlatCeilingRsi");
    EXPECT_EQ(library.Converted, 1) << "the close still asks to save";

    library.Records[1].FlatCeilingRsi = 3.0f;
    ASSERT_TRUE(e.OnSaveDocument(out, "LVSTD.SLB"));
    StructureLibrary read;
    EXPECT_TRUE(read.OnOpenDocument(out, kMessages));
    EXPECT_EQ(read.Records[1].FlatCeilingRsi, 3.0f);
}

// An old library the user saves in the new version gets the foundation
// defaults its version lacked, as one converted while read does, so its
// reader takes what was written.
TEST_F(LibraryCommands, AnOldLibrarySavedInTheNewVersionReadsAgain) {
    StructureLibrary old = testing::smallLibrary();
    old.Version = 1;
    // No keeps the old version while writing, and again while reading below, so the library in
    // `read` is still version 1 when it is saved.
    boxes.script({platform::kButtonNo});
    const std::vector<uint8_t> bytes = old.writeFile(kMessages);
    StructureLibrary read;
    boxes.script({platform::kButtonNo});
    ASSERT_TRUE(read.readFile(bytes, kMessages));
    ASSERT_EQ(read.Version, 1);
    const std::filesystem::path out = folder.path() / "NEW.SLB";
    // Yes moves the library to version 2 during the save. The foundation defaults must be filled
    // in before the bytes are written, or opening the file again would fail; choice 7 reading back
    // as 3 shows that they were.
    boxes.script({platform::kButtonYes});
    ASSERT_TRUE(read.saveTo(out, kMessages)) << (read.Refusal ? describe(*read.Refusal) : "");
    StructureLibrary again;
    ASSERT_TRUE(again.OnOpenDocument(out, kMessages));
    EXPECT_EQ(again.Version, 2);
    EXPECT_EQ(again.Records[0].Crawl.Choice7, 3);
}

}  // namespace
}  // namespace ovt::structlib
