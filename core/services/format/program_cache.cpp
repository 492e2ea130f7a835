/*
 * Keeps parse results in a list ordered by use, with a hash index from text to list entry. A
 * lookup that hits moves its entry to the front; a miss parses the text and adds the result.
 * Failed parses are kept as well.
 */
#include "core/services/format/program_cache.h"

#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ovt::format::detail {

namespace {

struct Entry {
    std::string text;
    std::shared_ptr<const ParsedFormat> parsed;
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// Most recently used first; the index keys view the texts held in the list.
class Cache {
public:
    std::shared_ptr<const ParsedFormat> find(std::string_view text) {
        std::lock_guard lock(mutex_);
        if (const auto hit = index_.find(text); hit != index_.end()) {
            // splice relinks the node without moving it, so iterators and key views stay valid.
            entries_.splice(entries_.begin(), entries_, hit->second);
            return hit->second->parsed;
        }
        return nullptr;
    }

    void add(std::string_view text, std::shared_ptr<const ParsedFormat> parsed) {
        std::lock_guard lock(mutex_);
        // Parsing happens outside the lock, so another thread may have added the same text
        // meanwhile.
        if (index_.contains(text)) return;
        if (entries_.size() == kCachedFormats) {
            // The index key views this entry's text, so it must go first.
            index_.erase(entries_.back().text);
            entries_.pop_back();
        }
        entries_.push_front(Entry{std::string(text), std::move(parsed)});
        index_.emplace(entries_.front().text, entries_.begin());
    }

private:
    std::mutex mutex_;
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator, TextHash, std::equal_to<>>
        index_;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

std::shared_ptr<const ParsedFormat> parsedFormat(std::string_view text) {
    if (auto cached = cache().find(text)) return cached;
    auto parsed = std::make_shared<const ParsedFormat>(parse(text));
    cache().add(text, parsed);
    return parsed;
}

}  // namespace ovt::format::detail
