#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A small map from text keys that keeps insertion order. Lookups scan: the scheduler's tables hold a
// handful of entries, where a scan beats hashing.
template <class V>
class InsertionOrderedMap {
  public:
    using Entry = std::pair<std::string, V>;

    V* Find(std::string_view key) {
        for (Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Adds at the end; false (and nothing changes) when the key exists.
    bool Add(std::string key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Replaces the value in place, or adds at the end.
    void Set(std::string key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            entries_.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(std::string_view key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    Entry& at(size_t i) { return entries_[i]; }
    const Entry& at(size_t i) const { return entries_[i]; }

  private:
    std::vector<Entry> entries_;
};

}  // namespace game
