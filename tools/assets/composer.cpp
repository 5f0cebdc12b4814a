/*
 * Expands a drawing recursively into elements that need no pieces, values or copies. `Flatten`
 * adds the drawing's own pieces to a copy of the shared ones, and `Expand` then walks the tree,
 * handing values down, replacing each use by its piece and multiplying elements last. Gradients
 * are gathered from the finished tree, because their names may come from values that are filled in
 * on the way. Shared pieces must be added before a drawing that uses them is flattened.
 */
#include "assets/composer.h"

#include <set>
#include <stdexcept>
#include <string_view>

namespace assets {
namespace {

constexpr std::string_view kValuePrefix = "data-";
constexpr std::string_view kGradientPrefix = "url(#";

std::string Substitute(std::string text, const Attributes& values) {
  // The search goes on from where the value was put, so braces inside a value are filled in too.
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const std::string name = text.substr(open + 1, text.find('}', open) - open - 1);
    if (!values.contains(name)) throw std::runtime_error("no value for {" + name + '}');
    text.replace(open, name.size() + 2, values.at(name));
  }
  return text;
}

// Removes the attribute. Empty when there is none.
std::string Take(Element& element, const std::string& attribute) {
  const auto node = element.attributes.extract(attribute);
  return node ? node.mapped() : "";
}

// Adds the values that `source` sets to `values`, and returns its other attributes filled in.
Attributes Resolve(const Element& source, Attributes& values) {
  // An element's values see those handed down to it, not each other, so their order does not
  // matter. It also lets `data-skin="{skin}"` refer to the outer value.
  const Attributes inherited = values;
  Attributes resolved;
  for (const auto& [name, text] : source.attributes) {
    if (name.starts_with(kValuePrefix)) {
      values[name.substr(kValuePrefix.size())] = Substitute(text, inherited);
    } else if (name != "id") {
      // Ids are dropped, since a piece may be used many times. Gradients get theirs back from
      // `GradientsOf`.
      resolved[name] = text;
    }
  }
  // Waits until every value is set, so `{skin}` works beside `data-skin` on one element.
  for (auto& [name, text] : resolved) text = Substitute(text, values);
  return resolved;
}

// The step is added after each copy: a count of 3 with "rotate(45)" gives turns of 0, 45 and 90
// degrees. The element's own transform stays in front.
Element Repeat(Element element, int count, const std::string& step) {
  Element group{.name = "g"};
  for (int i = 0; i < count; ++i) {
    group.children.push_back(element);
    element.attributes["transform"] += ' ' + step;
  }
  return group;
}

Element Multiply(Element element) {
  const std::string count = Take(element, "repeat");
  const std::string step = Take(element, "step");
  // Mirrors before repeating, so each repeated copy holds both halves. The attribute's text does
  // not matter as long as it is not empty.
  if (!Take(element, "mirror").empty()) element = Repeat(element, 2, "scale(-1 1)");
  return count.empty() ? element : Repeat(element, std::stoi(count), step);
}

void CollectGradientIds(const Element& element, std::set<std::string>& ids) {
  for (const auto& [name, text] : element.attributes) {
    if (!text.starts_with(kGradientPrefix)) continue;
    // For "url(#gold)" the prefix takes 5 characters and the bracket is at 9, which leaves the 4
    // of "gold".
    ids.insert(text.substr(kGradientPrefix.size(), text.find(')') - kGradientPrefix.size()));
  }
  for (const Element& child : element.children) CollectGradientIds(child, ids);
}

}  // namespace

void Composer::AddPieces(const Element& sheet) {
  const auto id = sheet.attributes.find("id");
  // The piece is stored with everything inside it, and the recursion then stores inner elements
  // that have ids by themselves as well.
  if (id != sheet.attributes.end() && !pieces_.emplace(id->second, sheet).second) {
    throw std::runtime_error("two pieces are named " + id->second);
  }
  for (const Element& child : sheet.children) AddPieces(child);
}

Element Composer::Flatten(const Element& drawing) const {
  // A copy, so one drawing's ids stay unknown to the next. An id that is also a shared one still
  // raises.
  Composer withOwnPieces = *this;
  withOwnPieces.AddPieces(drawing);
  Element flat = withOwnPieces.Expand(drawing, {});
  // The loader knows only the gradients that come before a shape.
  flat.children.insert(flat.children.begin(), withOwnPieces.GradientsOf(flat));
  return flat;
}

const Element& Composer::Piece(const std::string& id) const {
  if (!pieces_.contains(id)) throw std::runtime_error("no piece is named " + id);
  return pieces_.at(id);
}

// `values` is passed by value: what an element sets reaches its children but not its siblings.
Element Composer::Expand(const Element& source, Attributes values) const {
  Element result{.name = source.name, .attributes = Resolve(source, values)};
  if (source.name == "use") {
    result.name = "g";
    // "#name" loses its first character. The group keeps the use's other attributes, such as a
    // transform, and its values reach into the piece.
    result.children.push_back(Expand(Piece(Take(result, "href").erase(0, 1)), values));
  }
  for (const Element& child : source.children) {
    if (child.name != "defs") result.children.push_back(Expand(child, values));
  }
  return Multiply(std::move(result));
}

Element Composer::GradientsOf(const Element& drawing) const {
  std::set<std::string> ids;
  CollectGradientIds(drawing, ids);
  Element definitions{.name = "defs"};
  // Copied as they stand, with their ids and without values being filled in.
  for (const std::string& id : ids) definitions.children.push_back(Piece(id));
  return definitions;
}

}  // namespace assets
