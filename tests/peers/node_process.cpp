/*
 * Starts node on a script with its standard output on a pipe, hands that output over line by line,
 * and kills and reaps the child at the end.
 */
#include "peers/node_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

NodeProcess::NodeProcess(const std::string& script, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"node", PEERS_FOLDER "/" + script});
  // These pointers lead into the strings of arguments, which must stay unchanged until execvp has
  // used them.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0 || (id_ = ::fork()) < 0) {
    throw std::runtime_error("cannot start node");
  }
  if (id_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(ends[1], STDOUT_FILENO);
    ::execvp(argv[0], argv.data());
    ::_exit(EXIT_FAILURE);
  }
  ::close(ends[1]);
  output_ = ends[0];
}

NodeProcess::~NodeProcess() {
  ::kill(id_, SIGKILL);
  ::waitpid(id_, nullptr, 0);
  ::close(output_);
}

std::string NodeProcess::ReadLine() {
  std::string line;
  // Reading single bytes leaves whatever follows the newline in the pipe for the next call.
  for (char letter; ::read(output_, &letter, 1) == 1; line += letter) {
    if (letter == '\n') return line;
  }
  throw std::runtime_error("node ended, or is not installed");
}
