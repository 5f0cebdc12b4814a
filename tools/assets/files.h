// Whole files. Both operations raise `std::runtime_error` when they fail.
#pragma once

#include <string>
#include <string_view>

namespace assets {

std::string ReadWhole(const std::string& path);

// Creates the folders that lead to `path`.
void WriteWhole(const std::string& path, std::string_view content);

}  // namespace assets
