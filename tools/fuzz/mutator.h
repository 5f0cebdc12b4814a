// Makes new cases from old ones. It learns which documents there are, and which values they hold,
// from runs without edits.
#pragma once

#include "fuzz/targets.h"
#include "util/random.h"

namespace fuzz {

class Mutator {
 public:
  explicit Mutator(const Target& target) : target_(target) {}

  Case Mutate(Case plan, std::uint64_t seed);

 private:
  const Documents& DocumentsOf(int variant);
  Edit Invent(int variant, util::Random& random);

  const Target& target_;
  std::map<int, Documents> documents_;  // By variant.
};

}  // namespace fuzz
