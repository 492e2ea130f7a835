// The plain host's results for a saved house, to compare the program's with.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {

// The home folder of the hosts this test process starts: the shipped data
// in a folder of its own. A host writes its report and its configuration
// into its home folder, so hosts of test processes running side by side in
// the build's program folder would read each other's.
struct HostHome {
    TemporaryFolder folder;
    HostHome() { copyShippedData(folder.path()); }
};
inline const std::filesystem::path& hostHome() {
    static const HostHome home;
    return home.folder.path();
}

// Starts the plain host with `arguments`, in the process's host home unless
// they name a home folder.
inline void startHost(QProcess& host, const QStringList& arguments) {
    QStringList all = arguments;
    if (all.isEmpty() || all.front() != QStringLiteral("--home"))
        all = QStringList{QStringLiteral("--home"), QString::fromStdString(hostHome().string())} + all;
    host.start(QStringLiteral(OVT_HOST_PROGRAM), all);
}

// A run of the plain host with `arguments`: its exit status and what it printed.
struct HostRun {
    int exit = -1;
    std::string out;
    std::string err;
};
inline HostRun runHost(const QStringList& arguments) {
    QProcess host;
    startHost(host, arguments);
    EXPECT_TRUE(host.waitForFinished(120000));
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1, host.readAllStandardOutput().toStdString(),
            host.readAllStandardError().toStdString()};
}

// The costs of the five fuels and their total, as `ovthost --type 2001 open FILE calc` prints them.
inline std::array<float, 6> hostCosts(const std::filesystem::path& house) {
    QProcess host;
    startHost(host, {QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                     QString::fromStdString(house.string()), QStringLiteral("calc")});
    EXPECT_TRUE(host.waitForFinished(60000));
    std::array<float, 6> costs{};
    std::istringstream lines(host.readAllStandardOutput().toStdString());
    const char* rows[] = {"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < costs.size(); ++k)
            if (line.rfind(rows[k], 0) == 0) costs[k] = std::stof(line.substr(line.find_last_of(' ') + 1));
    return costs;
}

// GenDat(71..77) as the same command prints them: the rating, each fuel's
// consumption and the total.
inline std::array<float, 7> hostResults(const std::filesystem::path& house) {
    QProcess host;
    startHost(host, {QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                     QString::fromStdString(house.string()), QStringLiteral("calc")});
    EXPECT_TRUE(host.waitForFinished(60000));
    std::array<float, 7> results{};
    std::istringstream lines(host.readAllStandardOutput().toStdString());
    const char* rows[] = {"Rating", "Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < results.size(); ++k)
            if (line.rfind(rows[k], 0) == 0) results[k] = std::stof(line.substr(std::string(rows[k]).size()));
    return results;
}

// The same costs on the calculation results dialog.
inline constexpr std::array<int, 6> kResultCostIds{1591, 1593, 1597, 1595, 1599, 1607};
// The amount of a cost as the results dialog shows it ("$2,938.64").
inline float shownAmount(const QString& shown) {
    QString digits;
    for (const QChar c : shown)
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-')) digits += c;
    return digits.toFloat();
}
// The calculation results dialog's French template.
inline constexpr int32_t kFrenchResultTemplate = 20003;

}  // namespace ovt::testing
