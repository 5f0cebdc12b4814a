/*
 * Reads and writes files in one go, turning a file that is not there and a failed write into
 * exceptions that name the path.
 */
#include "assets/files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "util/data_folder.h"

namespace assets {

std::string ReadWhole(const std::string& path) {
  const auto content = util::ReadFile(path);
  if (!content) throw std::runtime_error(path + " is missing");
  return *content;
}

void WriteWhole(const std::string& path, std::string_view content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings out errors, such as a full disk, that the destructor would swallow.
  if (!(file << content).flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace assets
