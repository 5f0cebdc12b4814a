#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>
#include <vector>

namespace platform::sdl {

// Keeps what is costly to make. When it outgrows its budget the least recently used goes, but
// never what the latest frame needed.
template <class Key, class Value>
class Cache {
 public:
  // Null when there is none. Values stay in place until `EndFrame`.
  const Value* Find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = frame_;
    return &found->second.value;
  }

  // For a key that is not there yet.
  const Value& Add(const Key& key, Value value, std::size_t byteCount) {
    const std::size_t cost = byteCount + kEntryCost;
    byteCount_ += cost;
    return entries_.emplace(key, Entry{std::move(value), cost, frame_}).first->second.value;
  }

  auto KeysBetween(const Key& first, const Key& last) const {
    return std::ranges::subrange(entries_.lower_bound(first), entries_.upper_bound(last)) |
           std::views::keys;
  }

  std::size_t ByteCount() const { return byteCount_; }

  void EndFrame(std::size_t budget) {
    if (byteCount_ > budget) ShrinkTo(budget);
    ++frame_;
  }

 private:
  // Roughly what a key and its node take.
  static constexpr std::size_t kEntryCost = 256;

  struct Entry {
    Value value;
    std::size_t cost;
    std::int64_t lastUse;
  };
  using Position = typename std::map<Key, Entry>::iterator;

  void ShrinkTo(std::size_t budget) {
    std::vector<Position> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.lastUse < frame_) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](Position entry) { return entry->second.lastUse; });
    for (const Position entry : idle) {
      if (byteCount_ <= budget) return;
      byteCount_ -= entry->second.cost;
      entries_.erase(entry);
    }
  }

  std::map<Key, Entry> entries_;
  std::size_t byteCount_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace platform::sdl
