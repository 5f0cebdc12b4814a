// A picture, by reference: cheap to copy, and loaded by the display when it is first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

// How a picture is cut in nine, so that its corners keep their size while the rest stretches.
// All in canvas pixels.
struct Slicing {
  Vec2 size;         // Of the whole picture.
  float border = 0;  // The side of a corner, `outset` included. 0: the picture is not sliced.
  float outset = 0;  // How far the picture (a shadow, say) reaches beyond the rectangle it fills.
};

class Sprite {
 public:
  enum class Kind {
    Solid,    // Plain white.
    Asset,    // `source` is the path of an SVG or PNG file among the assets.
    Svg,      // `source` is SVG text of our own.
    Encoded,  // `source` is a PNG or JPEG from outside.
  };

  // No picture: draws nothing.
  Sprite() = default;

  static Sprite Solid();
  // Named after the file, without folder and extension.
  static Sprite FromAsset(std::string path);
  static Sprite FromSvg(std::string name, std::string svg, Slicing slicing = {});
  static Sprite FromEncoded(std::string name, std::string bytes);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite& other) const { return id() == other.id(); }

  // The same for equal content, and 0 for no picture.
  std::uint64_t id() const { return data_ ? data_->id : 0; }
  // Empty for no picture.
  const std::string& name() const { return data().name; }
  Kind kind() const { return data().kind; }
  const std::string& source() const { return data().source; }
  const Slicing& slicing() const { return data().slicing; }

 private:
  struct Data {
    Kind kind = Kind::Solid;
    std::string name;
    std::string source;
    Slicing slicing;
    std::uint64_t id = 0;
  };

  explicit Sprite(Data data);
  const Data& data() const;

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
