/*
 * Shows the gallery with mixed scripts typed into its field and a touch held down, then saves one
 * picture.
 */
#include "gallery/gallery.h"

#include "screens/groups.h"

namespace screens {

void PhotographGallery(Photographer& photographer) {
  driver::SoleDriver app(photographer.NewSetup());
  app.Show(gallery::Build);
  app.Tap("name");
  app.Type("Rahim রহিম 🙂");
  app.Touch(engine::TouchPhase::Began, app.PixelOf(app.Get("pressed")));
  photographer.Save(app, "gallery");
}

}  // namespace screens
