/*
 * Builds hidden popups, dialogs, labels, a toast and a turning ring as object trees, and stores in
 * the views the pointers to the parts that they drive. A popup's panel carries a UIAnimator that
 * scales it; PopupFade reads that scale at drawing time and turns it into the opacity of the whole
 * popup, so one animation drives both. PanelOf finds the panel through the animator that
 * DressPopup stores, so a view must be dressed before content is added to it. AddDialog does this
 * by way of AddPopup and then fills the panel.
 */
#include "scenes/popups.h"

#include "engine/camera.h"
#include "engine/painter.h"

namespace scenes {
namespace {

using engine::Ease;

// Must stay below 1, since PopupFade divides by 1 - kClosedScale. The popup is fully transparent
// at this scale, so both transitions share it.
constexpr float kClosedScale = 0.85f;
constexpr engine::Vec3 kClosed{kClosedScale, kClosedScale, 1};
constexpr engine::Vec3 kOpened{1, 1, 1};
constexpr ui::TransitionData kPopIn{0.25f, kClosed, kOpened, Ease::OutBack};
constexpr ui::TransitionData kPopOut{0.15f, kOpened, kClosed, Ease::InQuad};

constexpr Vec2 kDialogButtonSize{320, 104};
constexpr float kDialogButtonMargin = 40;

// Fades a whole popup, backdrop included, in step with its panel's scale.
class PopupFade : public engine::Component {
 public:
  explicit PopupFade(Object& panel) : panel_(panel) {}

 protected:
  void Prepare(engine::DrawState& state) const override {
    // Maps a scale of 0.85 to 1 onto an opacity of 0 to 1: at 0.925 the popup is half faded.
    // OutBack overshoots the opened scale on the way in, and the clamp holds the opacity at 1
    // meanwhile.
    state.tint.a *= engine::Clamp01((panel_.scale.x - kClosedScale) / (1 - kClosedScale));
  }

  // The last closing left the panel small and unseen, and a popup may be shown without animation.
  void OnEnable() override { panel_.scale = kOpened.xy(); }

 private:
  Object& panel_;
};

engine::Button& AddDialogButton(Object& panel, std::string name, float x, const std::string& label,
                                const theme::ButtonLook& look) {
  const Place place = At(kBottom, {x, kDialogButtonMargin}, kDialogButtonSize);
  engine::Button& button = AddButton(panel, std::move(name), place, label, look);
  button.object().SetActive(!label.empty());
  return button;
}

}  // namespace

void DressPopup(ui::BasePopupView& view, const Place& place, Backdrop backdrop) {
  Object& popup = view.object();
  if (backdrop == Backdrop::Dimmed) AddDim(popup, "dim");
  Object& panel = AddPanel(popup, "panel", place).object();
  popup.Add<engine::CanvasGroup>();
  popup.Add<PopupFade>(panel);

  auto& animator = panel.Add<ui::UIAnimator>();
  animator.animType = ui::UIAnimator::AnimationType::ScaleUp;
  animator.scaleUpData = kPopIn;
  animator.scaleDownData = kPopOut;
  view.animator = &animator;
  popup.SetActive(false);
}

Object& PanelOf(const ui::BasePopupView& popup) { return popup.animator->object(); }

engine::Text& AddTitle(Object& panel, std::string title) {
  constexpr float kRuleHeight = 2;
  constexpr float kTopMargin = 20;
  constexpr float kTextHeight = 92;
  // The rule starts at 20 + 92 = 112 and ends at 114, inside the 132 of kTitleHeight, so content
  // that begins at that height keeps 18 clear of it.
  auto& rule = AddBox(panel, "rule", Band(kTopMargin + kTextHeight, kRuleHeight, theme::kPadding))
                   .Add<engine::Image>();
  rule.sprite = Sprite::Solid();
  rule.color = theme::kGold.WithAlpha(0.3f);
  return AddText(panel, "title", Band(kTopMargin, kTextHeight, theme::kTouchSize), std::move(title),
                 theme::kTitle);
}

ui::DialogView& AddDialog(Object& parent, std::string name, const DialogLook& look) {
  auto& dialog = AddPopup<ui::DialogView>(parent, std::move(name), look.place, look.backdrop);
  Object& panel = PanelOf(dialog);
  const bool hasButtons = !look.positive.empty() || !look.negative.empty();
  // With a button the message stops 40 + 104 = 144 plus a gap above the panel's foot; with none it
  // runs down to the gap alone.
  const float bottom = theme::kGap + (hasButtons ? kDialogButtonMargin + kDialogButtonSize.y : 0);
  dialog.txtTitle = &AddTitle(panel, look.title);
  dialog.txtMessage =
      &AddText(panel, "message", Fill(theme::kPadding, kTitleHeight, theme::kPadding, bottom),
               look.message, theme::kBody);

  const bool hasBoth = !look.positive.empty() && !look.negative.empty();
  // Two buttons move half a width, 160, plus a gap to either side, which leaves two gaps between
  // them. A lone button stays at 0, in the centre.
  const float x = hasBoth ? kDialogButtonSize.x / 2 + theme::kGap : 0;
  dialog.btnNegetive = &AddDialogButton(panel, "negative", -x, look.negative, theme::kPlainButton);
  dialog.btnPositive = &AddDialogButton(panel, "positive", x, look.positive, look.positiveLook);
  return dialog;
}

ui::TextLabelView& AddTextLabel(Object& parent, std::string name, const Place& place,
                                std::string text, const theme::Surface& surface,
                                const theme::TextLook& look) {
  constexpr Place kInside = Fill(12, 2, 12, 2);
  auto& label =
      AddSurface(parent, std::move(name), place, surface).object().Add<ui::TextLabelView>();
  label.txtLabel = &AddText(label.object(), "label", kInside, std::move(text), look);
  return label;
}

Toast& AddToast(Object& scene) {
  constexpr Vec2 kSize{1240, 112};
  // The tallest canvas, that of a 4:3 screen, is 1440 high.
  constexpr float kBelowEveryScreen = -1600;
  Object& canvas = AddCanvas(scene, "toastCanvas", theme::kNotices);
  Object& banner = AddSurface(canvas, "toast", At(kTop, {}, kSize), theme::kBubble).object();
  auto& toast = banner.Add<Toast>();
  toast.message = &AddText(banner, "message", Fill(theme::kGap, 4, theme::kGap, 4), {},
                           theme::kBody.Colored(theme::kInk));
  // Positions count from the top edge with y pointing up, so the banner's height plus the padding
  // puts it wholly above the screen.
  toast.from = toast.fromTop = {0, kSize.y + theme::kPadding};
  toast.to = toast.topPosition = {0, -theme::kScreenMargin};
  toast.centerPosition = {0, (kSize.y - engine::kReferenceCanvas.y) / 2};
  // The banner hangs by its top edge, so its own height is added to leave kScreenMargin beneath it
  // on the reference canvas.
  toast.bottomPosition = {0, kSize.y + theme::kScreenMargin - engine::kReferenceCanvas.y};
  toast.fromBottom = {0, kBelowEveryScreen};
  toast.showTime = 0.3f;
  toast.visibleTime = toast.mediumTime;
  toast.isAutoHide = true;
  return toast;
}

Object& AddSpinner(Object& parent, const Place& place) {
  // The ring turns about its pivot, which the place may have put at an edge.
  Object& spinner = AddBox(parent, "spinner", place);
  AddIcon(spinner, "spinner", Fill(), theme::kGold).object().Add<Rotate>().speed = -360;
  return spinner;
}

}  // namespace scenes
