#include "driver/table_screen.h"

#include <cstdlib>

namespace driver {
namespace {

bool LiesIn(const engine::Object* object, std::string_view place) {
  while (object && object->name != place) object = object->parent();
  return object != nullptr;
}

}  // namespace

// The picture of a face is named after the raw value, and a mark draws right after its card.
std::vector<SeenCard> SeeCards(Driver& app, std::string_view place) {
  std::vector<SeenCard> cards;
  for (const engine::DrawItem& item : app.runtime().Paint().items) {
    const auto* picture = std::get_if<engine::Picture>(&item.content);
    if (!picture || !picture->sprite.source().starts_with("cards/")) continue;
    if (!place.empty() && !LiesIn(item.object, place)) continue;
    const std::string& name = picture->sprite.name();
    if (const int card = std::atoi(name.c_str())) {
      cards.push_back({card, item.centre, item.color.r < 1, false});
    } else if (name == "seventh" && !cards.empty()) {
      cards.back().isCovered = true;
    }
  }
  return cards;
}

}  // namespace driver
