/*
 * Keeps the number shown and the state of the buttons in step with a slider that holds the bid.
 * The plus and minus buttons only move the slider; its change event then calls ShowValue, which
 * redraws the rest.
 */
#include "cardgames/views/bid_view.h"

namespace com::quarnel::cardgames::views {
namespace {

constexpr char kNoBid[] = "–";

}  // namespace

void BidView::Start() {
  SetMaxValue(maxValue);
  SetMinValue(minValue);
  if (slider) slider->onValueChanged.Add(*this, [this](float) { ShowValue(); });
  btnInc->onClick.Add(*this, [this] { SetValue(GetValue() + 1); });
  btnDec->onClick.Add(*this, [this] { SetValue(GetValue() - 1); });
  btnBid->onClick.Add(*this, [this] { Hide(true); });
  btnPass->onClick.Add(*this, [this] { Hide(true); });
  txtValue->text = std::to_string(minValue);
  if (isHideOnStart) Hide(false);
}

void BidView::SetMinValue(int lowest) {
  if (!slider) return;
  slider->SetMinValue(static_cast<float>(lowest));
  ShowValue();
}

void BidView::SetMaxValue(int highest) {
  if (!slider) return;
  slider->SetMaxValue(static_cast<float>(highest));
  ShowValue();
}

void BidView::Open(bool isResetToMin) {
  if (isResetToMin) SetValue(minValue);
  Open();
}

void BidView::Open(int value) {
  // The lower bound is applied last, so it wins if the two bounds cross. With bounds 16 and 28, a
  // value of 30 opens at 28.
  SetValue(std::max(std::min(value, maxValue), minValue));
  Open();
}

void BidView::Hide(bool isAnimate) { isAnimate ? Close() : object().SetActive(false); }

void BidView::SetValue(int value) {
  if (slider) slider->SetValue(static_cast<float>(value));
}

// Reads the slider without a check, so callers must first make sure there is one.
void BidView::ShowValue() {
  const bool canBid = slider->MinValue() <= slider->MaxValue();
  txtValue->text = canBid ? std::to_string(GetValue()) : kNoBid;
  slider->isInteractable = btnBid->isInteractable = canBid;
  btnDec->isInteractable = canBid && slider->Value() > 0;
  btnInc->isInteractable = slider->Value() < slider->MaxValue();
}

}  // namespace com::quarnel::cardgames::views
