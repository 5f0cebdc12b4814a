/*
 * Keeps one thread-local pointer to the current environment, which scopes swap and put back. The
 * destructor and the calls for preferences open a scope on their own environment, so that whatever
 * they run, such as a log call, finds it even when the caller has opened none.
 */
#include "util/environment.h"

#include <stdexcept>
#include <utility>

namespace com::quarnel::util {
namespace {

thread_local Environment* current = nullptr;

}  // namespace

Environment::Scope::Scope(Environment& environment)
    : previous_(std::exchange(current, &environment)) {}

Environment::Scope::~Scope() { current = previous_; }

Environment::Environment(std::shared_ptr<DataFolder> dataFolder, std::uint64_t seed)
    : random_(std::make_unique<Random>(seed)), dataFolder_(std::move(dataFolder)) {}

// Newest first, as an instance may use those made before it. The log and the preferences are
// members and outlive this loop, so destructors can still reach them.
Environment::~Environment() {
  const Scope scope(*this);
  while (!singles_.empty()) {
    // Off the list before it dies, as its destructor may look other instances up.
    const SingleInstance last = std::move(singles_.back());
    singles_.pop_back();
  }
}

Environment& Environment::Current() {
  if (!current) throw std::logic_error("no environment is current on this thread");
  return *current;
}

Preferences& Environment::preferences() {
  if (!preferences_) {
    const Scope scope(*this);
    preferences_ = std::make_unique<Preferences>(*dataFolder_);
  }
  return *preferences_;
}

void Environment::FlushPreferences() {
  const Scope scope(*this);
  if (preferences_) preferences_->Flush();
}

void* Environment::FindSingle(std::type_index type) const {
  for (const SingleInstance& single : singles_) {
    if (single.type == type) return single.object.get();
  }
  return nullptr;
}

}  // namespace com::quarnel::util
