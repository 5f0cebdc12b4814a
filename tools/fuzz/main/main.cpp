// fuzz --target=NAME [libFuzzer's flags] [CORPUS_FOLDER... | CASE_FILE...]
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "fuzz/mutator.h"
#include "util/environment.h"

// Supplied by libFuzzer itself: its ordinary mutation of raw bytes, used for the socket, which has
// no cases to edit.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// libFuzzer's entry points are given no context.
struct Fuzzer {
  // Built on the first call and kept until the process ends, so the documents that the mutator
  // learns serve all later inputs.
  static Fuzzer& Instance() {
    static Fuzzer fuzzer;
    return fuzzer;
  }

  util::Environment environment;
  // Declared after the environment it refers to, so it is built later and destroyed earlier.
  util::Environment::Scope scope{environment};
  const fuzz::Target* target = nullptr;  // Null for the socket.
  std::optional<fuzz::Mutator> mutator;
};

std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Whatever else libFuzzer begins with stands for a run without edits.
fuzz::Case CaseOf(std::string_view text) try {
  return util::FromJson<fuzz::Case>(text);
} catch (const util::DecodeError&) {
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
  constexpr std::string_view kFlag = "--target=";
  const std::string_view first = *argc > 1 ? (*argv)[1] : "";
  if (!first.starts_with(kFlag)) throw std::invalid_argument("--target=NAME must come first");
  const std::string_view name = first.substr(kFlag.size());
  Fuzzer& fuzzer = Fuzzer::Instance();
  // Leaves target and mutator unset, which the other entry points take as the sign to work on raw
  // text.
  if (name == fuzz::kSocketTarget) return 0;
  fuzzer.target = &fuzz::FindTarget(name);
  fuzzer.mutator.emplace(*fuzzer.target);
  return 0;
} catch (const std::invalid_argument& error) {
  fmt::print(stderr, "fuzz: {}\n", error.what());
  std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // With a target the input is the JSON of a case; for the socket it is the message text itself.
  if (const fuzz::Target* target = Fuzzer::Instance().target) {
    fuzz::Tamperer tamperer(CaseOf(TextOf(data, size)));
    target->play(tamperer);
  } else {
    fuzz::FeedSocket(TextOf(data, size));
  }
  return 0;
}

// When libFuzzer shrinks a finding it lowers `maxSize`, which the loss of some edits then meets.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  std::optional<fuzz::Mutator>& mutator = Fuzzer::Instance().mutator;
  if (!mutator) return LLVMFuzzerMutate(data, size, maxSize);
  fuzz::Case plan = mutator->Mutate(CaseOf(TextOf(data, size)), seed);
  // New edits stand at the end, so the newest go first. If the plan is too long even without
  // edits, the old size is returned and the data stays as it was.
  while (util::ToJson(plan).size() > maxSize) {
    if (plan.edits.empty()) return size;
    plan.edits.pop_back();
  }
  // The loop has made sure that this fits. The distance written is the new size, and no
  // terminating zero is added.
  return std::ranges::copy(util::ToJson(plan), data).out - data;
}
