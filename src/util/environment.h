// Everything that one running app would otherwise keep in globals: its log, random generator, data
// folder, preferences and single instances. Code reaches them through the current environment, so
// each test starts clean and one process can run several apps.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "util/data_folder.h"
#include "util/log.h"
#include "util/preferences.h"
#include "util/random.h"

namespace com::quarnel::util {

class Environment {
 public:
  // Makes an environment the current one of this thread for as long as it lives. Scopes nest.
  class Scope {
   public:
    explicit Scope(Environment& environment);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    Environment* previous_;
  };

  explicit Environment(std::shared_ptr<DataFolder> dataFolder = std::make_shared<MemoryFolder>(),
                       std::uint64_t seed = 0);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment();

  // Raises `std::logic_error` outside every scope.
  static Environment& Current();

  Log& log() { return log_; }
  Random& random() { return *random_; }
  void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }
  DataFolder& dataFolder() { return *dataFolder_; }
  // Read on first use, so that hooks added before hear of a damaged file.
  Preferences& preferences();
  void FlushPreferences();

  // This environment's one `T`, made on first use. The last made is the first destroyed.
  template <class T>
  T& Single() {
    if (void* known = FindSingle(typeid(T))) return *static_cast<T*>(known);
    const Scope scope(*this);
    auto single = std::make_shared<T>();
    singles_.push_back({typeid(T), single});
    return *single;
  }

 private:
  struct SingleInstance {
    std::type_index type;
    std::shared_ptr<void> object;
  };

  void* FindSingle(std::type_index type) const;

  Log log_;
  std::unique_ptr<Random> random_;
  std::shared_ptr<DataFolder> dataFolder_;
  std::unique_ptr<Preferences> preferences_;
  std::vector<SingleInstance> singles_;
};

// The current environment's one `T`: what stands behind every `Instance()` and mutable static.
template <class T>
T& Single() {
  return Environment::Current().Single<T>();
}

}  // namespace com::quarnel::util
