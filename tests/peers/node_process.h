#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// One of the scripts in tests/peers, running. It is killed when this goes or the test dies.
class NodeProcess {
 public:
  NodeProcess(const std::string& script, std::vector<std::string> arguments);
  NodeProcess(const NodeProcess&) = delete;
  NodeProcess& operator=(const NodeProcess&) = delete;
  ~NodeProcess();

  // Waits for the next line of its output; raises `std::runtime_error` if it ends first.
  std::string ReadLine();

 private:
  pid_t id_;
  int output_;
};
