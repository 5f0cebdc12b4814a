/*
 * Copies the text of a shared intent to the clipboard and reports the outcome in a notice on a
 * canvas of its own, which is destroyed after three seconds.
 */
#include "platform/standin/desktop_android.h"

#include "engine/runtime.h"
#include "scenes/popups.h"

namespace platform {
namespace {

namespace theme = scenes::theme;

constexpr float kNoticeSeconds = 3;
constexpr scenes::Place kNoticePlace = scenes::At(scenes::kBottom, {0, 200}, {1100, 104});

}  // namespace

void DesktopAndroid::StartActivity(const engine::Intent& intent) {
  // The text is read from the target; without one there is neither a copy nor a notice.
  if (!intent.target) return;
  const bool isCopied = copy_(intent.target->Extra(engine::Intent::kExtraText));
  ShowNotice(isCopied ? "Copied to the clipboard. Paste it to a friend!"
                      : "The text could not be copied to the clipboard");
}

void DesktopAndroid::ShowNotice(std::string text) {
  // A newer notice replaces the one still showing, so they don't pile up.
  if (notice_) notice_->Destroy();
  engine::Object& canvas =
      scenes::AddCanvas(engine::Runtime::Current().root(), "shareNotice", theme::kAboveTheApp);
  canvas.KeepAcrossScenes();
  notice_ = &canvas;
  scenes::AddTextLabel(canvas, "notice", kNoticePlace, std::move(text), theme::kBubble,
                       theme::kBody.Colored(theme::kInk))
      .RunAfter(kNoticeSeconds, [&canvas] { canvas.Destroy(); });
}

}  // namespace platform
