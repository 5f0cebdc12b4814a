// The gallery in the app's real window. It prints a line for whatever reaches its widgets.
#include <cstdio>

#include "app/app.h"
#include "engine/audio_source.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "gallery/gallery.h"

namespace {

void Report(const std::string& line) {
  std::puts(line.c_str());
  // Output to a pipe is buffered in blocks, so without the flush a program reading it would get
  // the lines late.
  std::fflush(stdout);
}

// Sits on the scene's root object and finds the widgets by name among its children. Clicks, slider
// moves and finished edits arrive through callbacks; editing and scrolling are polled each frame.
class Reporter : public engine::Component {
  template <class T>
  T& Widget(const char* name) {
    return object().FindChild(name)->Get<T>();
  }

  void Start() override {
    for (const char* name : {"play", "settings"}) {
      // `name` is copied into the callback, which outlives the loop; the literal it points to
      // lasts as long as the program.
      Widget<engine::Button>(name).onClick.Add(*this,
                                               [name] { Report(fmt::format("clicked {}", name)); });
    }
    Widget<engine::Slider>("slider").onValueChanged.Add(
        *this, [](float value) { Report(fmt::format("slider {}", value)); });
    Widget<engine::InputField>("name").onEndEdit.Add(
        *this, [](const std::string& text) { Report("name: " + text); });

    auto& music = object().Add<engine::AudioSource>();
    music.clip = "sounds/theme.wav";
    music.loop = true;
    music.Play();
    // Prints the places once for the starting size too.
    OnScreenResize();
  }

  void Update() override {
    if (runtime().input().IsKeyDown(engine::Key::Back)) Report("back");
    ReportChange(wasEditing_, Widget<engine::InputField>("name").IsEditing(), "editing");
    // A position of 0.995 still counts as unscrolled, 0.98 does not.
    ReportChange(wasScrolled_, Widget<engine::ScrollView>("list").VerticalPosition() < 0.99f,
                 "scrolled");
  }

  // The canvas has taken its new size by the next frame.
  void OnScreenResize() override {
    RunAfter(0.01f, [this] { ReportPlaces(); });
  }
  void OnApplicationPause(bool isPaused) override { Report(isPaused ? "paused" : "resumed"); }
  void OnApplicationQuit() override { Report("quit"); }

  // Stores the new state and prints only on a change from false to true: false, true, true, false,
  // true gives two lines. Going back to false is silent but arms the next report.
  void ReportChange(bool& was, bool is, const char* line) {
    if (!std::exchange(was, is) && is) Report(line);
  }

  void ReportPlaces() {
    const engine::Camera& camera = runtime().camera();
    for (const char* name : {"play", "settings", "slider", "name", "list"}) {
      const engine::Vec2 pixel =
          camera.WorldToScreen(object().FindChild(name)->WorldBounds().Centre());
      Report(fmt::format("{}@ {:.0f} {:.0f}", name, pixel.x, pixel.y));
    }
    // Comes after the widgets, so a reader that sees this line has all the places of this round.
    Report(fmt::format("screen {}x{}", camera.screenSize.x, camera.screenSize.y));
  }

  bool wasEditing_ = false;
  bool wasScrolled_ = false;
};

void Start(engine::Runtime& runtime) {
  // The widgets are built before the reporter is added, as its `Start` looks them up.
  runtime.AddScene("gallery", [](engine::Object& scene) {
    gallery::Build(scene);
    scene.Add<Reporter>();
  });
  runtime.LoadScene("gallery");
}

}  // namespace

int main(int argc, char** argv) { return app::Main(argc, argv, Start); }
