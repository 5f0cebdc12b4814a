// The subset of XML that our drawings use: elements, double-quoted attributes and comments.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Attributes = std::map<std::string, std::string>;

struct Element {
  std::string name;
  Attributes attributes;
  std::vector<Element> children;
};

// Raises `std::runtime_error`, with the line's number, for anything outside the subset.
Element ParseXml(std::string_view text);

std::string WriteXml(const Element& element);

}  // namespace assets
