// An owned C stream, closed when its owner goes.
#pragma once

#include <cstdio>
#include <memory>

namespace ovt::platform {

struct StreamCloser {
    void operator()(std::FILE* stream) const noexcept { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

}  // namespace ovt::platform
