/*
 * Drives a dialog and a toast built by the scene helpers through opening, closing, taps and waits
 * in app time. Callbacks append to one string of notes, which shows which of them ran, in what
 * order, and whether the dialog was still visible at that moment. Several tests leave an animation
 * or a timer pending on purpose, to see that the next call replaces or cancels it.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "scenes/popups.h"

namespace {

namespace ui = com::quarnel::ui;
using engine::Vec2;

class PopupTest : public testing::Test {
 protected:
  PopupTest() {
    app.Show([this](engine::Object& scene) {
      dialog = &scenes::AddDialog(scenes::AddCanvas(scene, "canvas", 0), "ask", {.title = "Title"});
      toast = &scenes::AddToast(scene);
    });
  }

  util::Action Note(std::string name) {
    // The name is copied because the callback runs after Note has returned; visibility is read
    // when it runs.
    return [this, name] { notes += name + (dialog->IsVisible() ? "(shown) " : "(hidden) "); };
  }

  Vec2 ToastPosition() const { return toast->object().AnchoredPosition(); }

  driver::SoleDriver app;
  ui::DialogView* dialog = nullptr;
  Toast* toast = nullptr;
  std::string notes;
};

TEST_F(PopupTest, TheLastCallbackRunsBeforeAnAnimatedPopupHidesAndAfterAPlainOne) {
  dialog->Open("Message");
  dialog->Close(Note("first"));
  app.Step();
  // The second call comes while the dialog is still closing and replaces the callback, so "first"
  // is not noted.
  dialog->Close(Note("second"));
  app.RunFor(1);
  EXPECT_FALSE(dialog->IsVisible());

  // Without an animator the dialog closes within the call: no frame runs before the notes are
  // compared.
  dialog->animator = nullptr;
  dialog->Open();
  dialog->Close(Note("plain"));
  EXPECT_EQ(notes, "second(shown) plain(hidden) ");
}

TEST_F(PopupTest, ADoubleTapAnswersOnce) {
  int answers = 0;
  dialog->btnPositive->onClick.Add(*dialog, [&] {
    ++answers;
    dialog->Close();
  });
  // The second round shows that opening makes the button answer again after it was spent on the
  // first question.
  for (int question = 1; question <= 2; ++question) {
    dialog->Open();
    app.WaitFor("ask/positive");
    const Vec2 button = app.PixelOf(app.Get("ask/positive"));
    app.TapAt(button);
    app.TapAt(button);
    // The dialog is still on screen in its closing animation, so the second tap did land on a
    // visible button and was ignored.
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(answers, question);
    app.RunFor(1);
  }
}

TEST_F(PopupTest, OneThatWasClosedWhileHiddenCanStillBeOpenedAtOnce) {
  // Closing a hidden dialog must leave nothing pending that would hide it after the later opening.
  dialog->Close();
  app.RunFor(1);
  dialog->OpenImmediate();
  EXPECT_TRUE(app.SeesText("Title"));
}

TEST_F(PopupTest, AutoCloseUsesTheEarliestWaitAndTheLatestCallback) {
  dialog->Open();
  dialog->AutoClose(3, Note("first"));
  // The longer wait does not put off the 3 s already running, but its callback takes the place of
  // "first".
  dialog->AutoClose(5, Note("second"));
  app.RunFor(2.9);
  EXPECT_EQ(notes, "");
  app.RunFor(0.5);
  EXPECT_FALSE(dialog->IsVisible());

  dialog->OpenAndClose(3, Note("cancelled"));
  // Closing at once also drops the 3 s timer and its callback. Otherwise the dialog opened next
  // would close during the 6 s below.
  dialog->CloseImmediate();
  dialog->OpenImmediate();
  app.RunFor(6);
  EXPECT_EQ(notes, "second(shown) ");
  EXPECT_TRUE(app.SeesText("Title"));
}

TEST_F(PopupTest, AToastSlidesToItsPlaceStaysAndLeavesByTheTop) {
  // A time may be one of the named lengths or a plain number of seconds, as the 2 shows. The
  // unknown position 7 comes in from the bottom and stops at the centre.
  const struct {
    int position, time;
    Vec2 start, end;
    double stay;
  } cases[] = {
      {Toast::TOP, Toast::MEDIUM, toast->fromTop, toast->topPosition, 3},
      {Toast::TOP_TO_CENTER, 2, toast->fromTop, toast->centerPosition, 2},
      {Toast::BOTTOM, Toast::LONG, toast->fromBottom, toast->bottomPosition, 5},
      {7, Toast::SHORT, toast->fromBottom, toast->centerPosition, 1},
  };
  for (const auto& each : cases) {
    toast->Show("Hello", each.position, each.time);
    EXPECT_EQ(ToastPosition(), each.start);
    // The stay counts from the end of the slide. The samples lie 0.1 s on either side of its end,
    // and by the second the toast is back above the screen, even if it came from below.
    app.RunFor(toast->showTime + each.stay - 0.1);
    EXPECT_EQ(ToastPosition(), each.end);
    app.RunFor(0.2);
    EXPECT_EQ(ToastPosition(), toast->fromTop);
  }
}

TEST_F(PopupTest, ANewToastEndsTheSlideAndTheStayOfTheLast) {
  // The gaps fall in the old toast's slide and in its stay. 4 s later the old 1 s stay would be
  // long over, while the new one of 5 s still holds; a leftover timer would have sent the new
  // toast away.
  for (const double gap : {0.1, 0.8}) {
    toast->Show("Old", Toast::BOTTOM, Toast::SHORT);
    app.RunFor(gap);
    toast->Show("New", Toast::TOP, Toast::LONG);
    app.RunFor(4);
    EXPECT_EQ(ToastPosition(), toast->topPosition);
  }
}

}  // namespace
