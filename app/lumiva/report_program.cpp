/*
 * Finds a program file by comparing the names in a folder without regard to case, and starts it as
 * a detached process. StartReportModule takes the path from findReportProgram, which searches once
 * or twice through findCaseless. A search that finds nothing and a start that fails end in the
 * same message and false.
 */
#include "app/lumiva/report_program.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include "app/shell/core_message_box.h"

namespace ovt::lumiva {
namespace {

constexpr int kCannotStartMessage = 10213;

// A folder that cannot be opened yields no entries instead of an exception, so the result is
// nothing.
std::optional<std::filesystem::path> findCaseless(const std::filesystem::path& folder, const std::string& name) {
    const QString wanted = QString::fromStdString(name);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (QString::fromStdString(entry.path().filename().string()).compare(wanted, Qt::CaseInsensitive) == 0)
            return entry.path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> findReportProgram(const std::filesystem::path& folder, const std::string& name) {
    if (auto found = findCaseless(folder, name)) return found;
    const std::string stem = std::filesystem::path(name).stem().string();
    // A name without an extension is its own stem, and a second search would only repeat the
    // first.
    if (stem != name) return findCaseless(folder, stem);
    return std::nullopt;
}

bool StartReportModule(const std::filesystem::path& programFolder, const std::string& name) {
    const std::optional<std::filesystem::path> program = findReportProgram(programFolder, name);
    // With no file found, the path asked for stands in, so that the message can still name it.
    const std::filesystem::path path = program.value_or(programFolder / name);
    if (program && QProcess::startDetached(QString::fromStdString(path.string()),
                                           {QString::fromLatin1(kReportProgramArgument)},
                                           QString::fromStdString(programFolder.string())))
        return true;
    shell::showCoreMessage(kCannotStartMessage, QStringLiteral(" ") + QString::fromStdString(path.string()));
    return false;
}

}  // namespace ovt::lumiva
