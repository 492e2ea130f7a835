// Comment libraries in the plain host: `comments FILE` lists a .CLB file,
// one line a record (level, title, cost), and refuses a damaged one with
// the reader's message.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

std::string showCommentLibrary(const std::filesystem::path& file);

}  // namespace ovt::host
