/*
 * Lets a `std::unique_ptr` own SDL's objects: `Release` picks the right overload by pointer type,
 * and forward declarations spare includers SDL's headers.
 */
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

struct Release {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

// Owns an object of SDL's.
template <class T>
using Handle = std::unique_ptr<T, Release>;

}  // namespace platform::sdl
