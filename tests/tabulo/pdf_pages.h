// Reading the PDF files the report tests write: their text (pdftotext), a
// page's text, the page count, and their pages as PNG images (pdftoppm at
// 72 dpi) kept in the build tree for review.
#pragma once

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace ovt::testing {

inline const std::filesystem::path kReviewFolder = OVT_REVIEW_DIR;

inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

inline std::string shellQuoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The text of the PDF, or of one page (from 1), in reading order.
inline std::string pdfText(const std::filesystem::path& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return commandOutput("pdftotext -enc UTF-8" + pages + " " + shellQuoted(pdf) + " - 2>/dev/null");
}

// Runs of blanks and line ends as one blank, so captions broken across
// lines or laid out in columns still match.
inline std::string flat(const std::string& text) { return std::regex_replace(text, std::regex("\\s+"), " "); }

inline int pdfPageCount(const std::filesystem::path& pdf) {
    const std::string info = commandOutput("pdfinfo " + shellQuoted(pdf) + " 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// Writes the pages as NAME-N.png beside the PDF and copies them into the
// review folder; the image of page `page` (from 1), read from beside the
// PDF, so test programs running at once do not read each other's copies.
inline QImage pdfPagesAsPng(const std::filesystem::path& pdf, const std::string& name, int page = 1) {
    const std::filesystem::path prefix = pdf.parent_path() / name;
    commandOutput("pdftoppm -r 72 -png " + shellQuoted(pdf) + " " + shellQuoted(prefix) + " 2>/dev/null");
    std::error_code error;
    std::filesystem::create_directories(kReviewFolder, error);
    QImage wanted;
    for (const auto& entry : std::filesystem::directory_iterator(pdf.parent_path())) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with(name + "-") || !file.ends_with(".png")) continue;
        std::filesystem::copy_file(entry.path(), kReviewFolder / file, std::filesystem::copy_options::overwrite_existing,
                                   error);
        const std::string number = file.substr(name.size() + 1, file.size() - name.size() - 5);
        if (number.find_first_not_of("0123456789") == std::string::npos && std::stoi(number) == page)
            wanted = QImage(QString::fromStdString(entry.path().string()));
    }
    return wanted;
}

}  // namespace ovt::testing
