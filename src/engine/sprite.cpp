#include "engine/sprite.h"

namespace engine {

Sprite::Sprite(Data data) {
  data.id = std::hash<std::string>{}(data.source) | 1;
  data_ = std::make_shared<const Data>(std::move(data));
}

Sprite Sprite::Solid() { return Sprite({Kind::Solid, "solid"}); }

Sprite Sprite::FromAsset(std::string path) {
  const std::string file = path.substr(path.rfind('/') + 1);
  return Sprite({Kind::Asset, file.substr(0, file.rfind('.')), std::move(path)});
}

Sprite Sprite::FromSvg(std::string name, std::string svg, Slicing slicing) {
  return Sprite({Kind::Svg, std::move(name), std::move(svg), slicing});
}

Sprite Sprite::FromEncoded(std::string name, std::string bytes) {
  return Sprite({Kind::Encoded, std::move(name), std::move(bytes)});
}

const Sprite::Data& Sprite::data() const {
  static const Data kNone;
  return data_ ? *data_ : kNone;
}

}  // namespace engine
