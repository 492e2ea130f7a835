/*
 * Gathers a file's bytes in blocks of 65536, the stream closing itself on return.
 */
#include "host/whole_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace ovt::host {

WholeFile readWholeFile(const std::filesystem::path& file) {
    WholeFile whole;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        whole.failure = std::strerror(errno);
        return whole;
    }
    std::array<char, 65536> block{};
    for (std::size_t read = 0; (read = std::fread(block.data(), 1, block.size(), stream.get())) > 0;) {
        whole.bytes.append(block.data(), read);
    }
    // fread gives 0 at the end and on an error alike, so ferror decides; bytes read before an
    // error stay in the result.
    if (std::ferror(stream.get())) whole.failure = std::strerror(errno);
    return whole;
}

}  // namespace ovt::host
