// The groups of pictures that `screens` takes. Each has a source file of its own.
#pragma once

#include <string_view>

#include "screens/photographer.h"

namespace screens {

void PhotographGallery(Photographer& photographer);
void PhotographTable(Photographer& photographer);
void PhotographOfflineGame(Photographer& photographer);
void PhotographOnlineGame(Photographer& photographer);
void PhotographLobby(Photographer& photographer);

struct Group {
  std::string_view name;
  void (*photograph)(Photographer& photographer);
};

// tests/CMakeLists.txt runs each as a test of its own.
inline constexpr Group kGroups[] = {
    {"gallery", PhotographGallery},   {"lobby", PhotographLobby},
    {"table", PhotographTable},       {"offline", PhotographOfflineGame},
    {"online", PhotographOnlineGame},
};

}  // namespace screens
