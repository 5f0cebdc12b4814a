/*
 * Checks that a runtime given only a device answers web and Facebook requests with the no-network
 * error.
 */
#include <gtest/gtest.h>

#include "driver/fake_device.h"
#include "engine/runtime.h"

namespace {

TEST(AbsentPorts, FailLikeAMissingNetwork) {
  driver::FakeDevice device;
  engine::Runtime runtime({.ports = {.device = &device}});
  std::vector<std::string> errors;
  const auto note = [&](const auto& outcome) { errors.push_back(outcome.error); };
  runtime.http().Get("https://probe.invalid", note);
  runtime.facebook().LogInWithReadPermissions({}, note);
  runtime.facebook().GraphGet("me/picture", {}, note);
  // The errors are read after one frame, by when all three must have arrived.
  runtime.Frame(0);
  EXPECT_EQ(errors, std::vector<std::string>(3, engine::kNoNetwork));
}

}  // namespace
