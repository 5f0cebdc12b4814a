// A list of listeners, each tied to the life of its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "util/lifetime.h"

namespace com::quarnel::util {

using ListenerId = int;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(const Lifetime& owner, Listener listener) {
    std::erase_if(entries_, [](const auto& entry) { return entry->owner.expired(); });
    entries_.push_back(std::make_shared<Entry>(++lastId_, owner.token(), std::move(listener)));
    return lastId_;
  }

  void Remove(ListenerId id) {
    for (const auto& entry : entries_) {
      if (entry->id == id) entry->owner.reset();
    }
  }

  void RemoveAllOf(const Lifetime& owner) {
    for (const auto& entry : entries_) {
      if (entry->owner.lock() == owner.token().lock()) entry->owner.reset();
    }
  }

  void Clear() {
    for (const auto& entry : entries_) entry->owner.reset();
  }

  // Calls the listeners in the order they were added. One added during the call waits for the next;
  // one removed during the call is skipped. A listener may destroy the event.
  void operator()(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (!entry->owner.expired() && entry->listener) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Entry(ListenerId id, Lifetime::Token owner, Listener listener)
        : id(id), owner(std::move(owner)), listener(std::move(listener)) {}

    ListenerId id;
    Lifetime::Token owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace com::quarnel::util
