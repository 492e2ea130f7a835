/*
 * Copies the reports of an older database file into the open current one. One template serves both
 * versions: the record classes and a flag choose the old layout, and copyReport carries one report
 * across the three tables. The old file is opened before the user is asked, and the copy itself
 * runs in one transaction. The current data record is used both to look for duplicates and to add
 * rows, so its position is saved beforehand and restored after a commit or a rollback.
 */
#include "reports/db/version_upgrade.h"

#include <optional>
#include <string>

namespace ovt::tabulo {

namespace {

using database::Bookmark;
using database::DatabaseError;

// The old file's three tables, open table-type with the index AuditID.
template <class Data, class Extra, class Upgs>
struct OldTables {
    Data data;
    Extra extra;
    Upgs upgs;

    OldTables(database::Database* dataDatabase, database::Database& old)
        : data(dataDatabase), extra(&old), upgs(&old) {
        // The later seek calls look a key up in the current index, so each table gets its index as
        // soon as it is open.
        data.open(kTabuloData);
        data.setCurrentIndex(kAuditIdIndex);
        extra.open(kTabuloExtraData);
        extra.setCurrentIndex(kAuditIdIndex);
        upgs.open(kTabuloUpgs);
        upgs.setCurrentIndex(kAuditIdIndex);
    }
};

// Gives the columns version 4 lacks the values a report of that version takes.
void setVersion4Defaults(CTabuloDaoRec& row) {
    row.m_BuilderName = "";
    row.m_DateConstruct = database::OleDateTime{};
    row.m_GHGBase = 0.0f;
    row.m_GHGAt68 = 0.0f;
}

// Copies one report: its TabuloData row, its TabuloExtraData row and its
// TabuloUpgs rows.
template <class Tables>
void copyReport(Tables& old, CurrentDatabase& current, bool fromVersion4) {
    const std::string key = old.data.m_AuditID;
    current.data.addNew();
    current.data.copyFieldsFrom(old.data);
    // The defaults go in after the field copy and before update, so that they are stored with the
    // new row.
    if (fromVersion4) setVersion4Defaults(current.data);
    current.data.update();

    if (old.extra.seek("=", key)) {
        current.extra.addNew();
        current.extra.copyFieldsFrom(old.extra);
        current.extra.update();
    }
    if (old.upgs.seek("=", key)) {
        // Walks on from the row that seek found. With NumOfECMs 2 and three rows of this key, two
        // are copied; with 0, none. The end test stands before the AuditID test, so no key is read
        // past the last row.
        for (int copied = 0; copied < old.data.m_NumOfECMs && !old.upgs.isEOF() && old.upgs.m_AuditID.value() == key;
             ++copied) {
            current.upgs.addNew();
            current.upgs.copyFieldsFrom(old.upgs);
            current.upgs.update();
            old.upgs.moveNext();
        }
    }
}

// The bookmark is empty when the record stood on no row before the copy; the first row is then
// made current.
void returnTo(CTabuloDaoRec& data, const std::optional<Bookmark>& shown) {
    if (shown) {
        data.setBookmark(*shown);
    } else {
        data.moveFirst();
    }
}

template <class Data, class Extra, class Upgs>
bool upgradeFrom(const database::DatabaseFile& file, int question, bool fromVersion4, CurrentDatabase& current,
                 const UpgradeHooks& hooks) {
    std::error_code error;
    // With an error code the check does not throw; a failed check counts as an absent file.
    if (!std::filesystem::exists(database::existingFile(file.name), error)) return false;

    database::Database old;
    // Optional, so that the tables can be built inside the try block and still outlive it.
    // Declared after the database, so that they are destroyed before it.
    std::optional<OldTables<Data, Extra, Upgs>> tables;
    try {
        old.open(file.name, file.identity);
        // The version-4 report rows are read over the connection the record
        // object opens for itself, by its file's name.
        tables.emplace(fromVersion4 ? nullptr : &old, old);
    } catch (const DatabaseError& failure) {
        hooks.showError(failure);
        return false;
    }
    // Both flags together mean a table without rows: success is returned and no question is asked.
    if (tables->data.isBOF() && tables->data.isEOF()) return true;
    if (!hooks.askToCopy(question)) return false;

    const std::optional<Bookmark> shown =
        current.data.isBOF() || current.data.isEOF() ? std::nullopt : std::optional(current.data.bookmark());
    int added = 0;
    int alreadyHeld = 0;
    try {
        current.database.beginTrans();
        for (tables->data.moveFirst(); !tables->data.isEOF(); tables->data.moveNext()) {
            if (current.data.seek("=", tables->data.m_AuditID.value())) {
                ++alreadyHeld;
                continue;
            }
            copyReport(*tables, current, fromVersion4);
            ++added;
        }
        current.database.commitTrans();
        returnTo(current.data, shown);
    } catch (const DatabaseError& failure) {
        hooks.showError(failure);
        try {
            // The rollback can fail too; its error then gets a box of its own and does not leave
            // this function as an exception.
            current.database.rollback();
            returnTo(current.data, shown);
        } catch (const DatabaseError& rollbackFailure) {
            hooks.showError(rollbackFailure);
        }
        return false;
    }
    // Raised only once the commit has succeeded, so a rolled-back copy leaves the count as it was.
    current.recordCount += added;
    // This hook has no default, and calling an empty std::function would throw.
    if (alreadyHeld > 0 && hooks.tellReportsAlreadyHeld) hooks.tellReportsAlreadyHeld(alreadyHeld);
    return true;
}

}  // namespace

bool UpgradeFromV4(CurrentDatabase& current, const UpgradeHooks& hooks) {
    return upgradeFrom<CTabuloDaoRecV4, CTabuloExtraDaoRecV3, CTabuloDaoUpgRecV3>(kTabulo4File, kAskCopyVersion4,
                                                                                   true, current, hooks);
}

bool UpgradeFromV5(CurrentDatabase& current, const UpgradeHooks& hooks) {
    return upgradeFrom<CTabuloDaoRec, CTabuloExtraDaoRec, CTabuloDaoUpgRec>(kTabulo5File, kAskCopyVersion5, false,
                                                                             current, hooks);
}

}  // namespace ovt::tabulo
