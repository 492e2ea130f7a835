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

// Writes the pages as NAME-N.png into the review folder; the image of page
// `page` (from 1).
inline QImage pdfPagesAsPng(const std::filesystem::path& pdf, const std::string& name, int page = 1) {
    std::filesystem::create_directories(kReviewFolder);
    const std::filesystem::path prefix = kReviewFolder / name;
    commandOutput("pdftoppm -r 72 -png " + shellQuoted(pdf) + " " + shellQuoted(prefix) + " 2>/dev/null");
    for (const char* width : {"%d", "%02d", "%03d"}) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, width, page);
        const std::filesystem::path png = prefix.string() + "-" + suffix + ".png";
        if (std::filesystem::exists(png)) return QImage(QString::fromStdString(png.string()));
    }
    return {};
}

}  // namespace ovt::testing
