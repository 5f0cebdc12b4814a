/*
 * A recursive-descent parser turns text into a tree of elements, and a recursive writer turns the
 * tree back into text. One cursor moves forward through the text. Accept skips blanks and comments
 * before it tests a token, and Expect turns a miss into an error, while names and attribute values
 * are read from exactly where the cursor stands.
 */
#include "assets/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Element ReadElement() {
    Expect("<");
    Element element{.name = ReadName()};
    while (!Accept("/>")) {
      if (Accept(">")) {
        ReadChildren(element);
        break;
      }
      ReadAttribute(element);
    }
    return element;
  }

 private:
  void ReadAttribute(Element& element) {
    const std::string name = ReadName();
    Expect("=\"");
    // A repeated attribute is refused, not overwritten: emplace reports that the name was there
    // already.
    if (!element.attributes.emplace(name, ReadUpTo("\"")).second) Fail("one " + name + " only");
  }

  void ReadChildren(Element& parent) {
    while (!Accept("</")) parent.children.push_back(ReadElement());
    // The closing name must match the opening one, so a "g" closed by "</path>" fails with
    // "expected g>".
    Expect(parent.name + '>');
  }

  std::string ReadName() {
    const std::size_t end = std::min(text_.find_first_of(" \n=/<>\"", position_), text_.size());
    if (end == position_) Fail("a name");
    std::string name(text_.substr(position_, end - position_));
    position_ = end;
    return name;
  }

  // Steps over `closer` as well.
  std::string_view ReadUpTo(std::string_view closer) {
    const std::size_t start = position_;
    const std::size_t end = text_.find(closer, start);
    if (end == text_.npos) Fail(closer);
    position_ = end + closer.size();
    return text_.substr(start, end - start);
  }

  void SkipBlanksAndComments() {
    while (true) {
      // At the end of the text the search gives npos, which is cut to the size because substr
      // raises an exception for a start beyond it.
      position_ = std::min(text_.find_first_not_of(" \n", position_), text_.size());
      if (!text_.substr(position_).starts_with("<!--")) return;
      ReadUpTo("-->");
    }
  }

  bool Accept(std::string_view token) {
    SkipBlanksAndComments();
    if (!text_.substr(position_).starts_with(token)) return false;
    position_ += token.size();
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(token);
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    const auto line = 1 + std::ranges::count(text_.substr(0, position_), '\n');
    throw std::runtime_error(fmt::format("line {}: expected {}", line, expected));
  }

  // Only a view, so the caller's text must outlive the parser. The elements hold copies.
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

Element ParseXml(std::string_view text) { return Parser(text).ReadElement(); }

// Attributes come out in order of name, as the map keeps them, and values are written just as they
// were read, with entities left undecoded.
std::string WriteXml(const Element& element) {
  std::string text = '<' + element.name;
  for (const auto& [name, value] : element.attributes) {
    text += fmt::format(R"( {}="{}")", name, value);
  }
  if (element.children.empty()) return text + "/>";
  text += '>';
  for (const Element& child : element.children) text += WriteXml(child);
  return text + "</" + element.name + '>';
}

}  // namespace assets
