// Flattens a drawing into the plain SVG that the app's loader can draw. A drawing may use:
//
//   <use href="#name"/>            the piece with that id, from the drawing or the shared pieces
//   data-skin="tan" ... {skin}     a value, handed down to everything inside the element
//   repeat="8" step="rotate(45)"   copies, each moved one step further than the last
//   mirror="x"                     the element and its reflection in its own x = 0
//   url(#gold)                     a gradient, from the drawing or the shared pieces
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/xml.h"

namespace assets {

// Both operations raise `std::runtime_error` for a name that is unknown or taken twice.
class Composer {
 public:
  // Shares every element of `sheet` that has an id.
  void AddPieces(const Element& sheet);

  Element Flatten(const Element& drawing) const;

 private:
  const Element& Piece(const std::string& id) const;
  Element Expand(const Element& source, Attributes values) const;
  Element GradientsOf(const Element& drawing) const;

  std::map<std::string, Element> pieces_;
};

}  // namespace assets
