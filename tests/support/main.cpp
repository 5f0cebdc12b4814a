// The entry point of every test program: each test runs in an environment of its own, with a data
// folder in memory and a fixed seed.
#include <gmock/gmock.h>

#include <optional>

#include "util/environment.h"

namespace {

class FreshEnvironment : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { scope_.emplace(environment_.emplace()); }

  void OnTestEnd(const testing::TestInfo&) override {
    scope_.reset();
    environment_.reset();
  }

  std::optional<util::Environment> environment_;
  std::optional<util::Environment::Scope> scope_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironment);
  return RUN_ALL_TESTS();
}
