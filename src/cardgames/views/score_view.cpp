/*
 * Keeps the score table: one row for each round, a separate row for the final score, and the
 * panel's pop-in and pop-out. AddScores creates a row, fills it and only then shows it. Column 0
 * is a row's heading, so scores start at column 1.
 */
#include "cardgames/views/score_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/tween.h"
#include "util/log.h"

namespace com::quarnel::cardgames::views {
namespace {

constexpr int kRoundsPerGame = 5;
constexpr std::ptrdiff_t kLoggedScores = 4;

// At most two decimals, without trailing zeros.
std::string ScoreText(float score) {
  // Rounding to whole hundredths in double drops the float's tail: 12.3f widens to about
  // 12.3000002, becomes 1230 and prints as 12.3. A tiny negative such as -0.004 rounds to minus
  // zero, which equals 0 and so prints as "0" without a sign.
  const double hundredths = std::round(static_cast<double>(score) * 100);
  return hundredths == 0 ? "0" : fmt::format("{}", hundredths / 100);
}

void LogScores(const std::vector<float>& scores) {
  const auto end = scores.begin() + std::min(std::ssize(scores), kLoggedScores);
  util::LogInfo("updating score: {}", fmt::join(scores.begin(), end, ", "));
}

}  // namespace

void RowView::SetValue(int column, std::string value) {
  if (column < 0 || column >= ColumnCount()) {
    return util::LogError("Column index out of bound: {}", column);
  }
  txtColumns[column]->text = std::move(value);
}

void RowView::SetValues(const std::vector<float>& values) {
  LogScores(values);
  // An empty list leaves the row as it is; `back()` below needs at least one value.
  if (values.empty()) return;
  for (int column = 1; column < ColumnCount(); ++column) {
    // Columns beyond the list repeat its last value: with 3 and 5 in a row of four columns, the
    // columns 1 to 3 show 3, 5 and 5.
    SetValue(column, ScoreText(column <= std::ssize(values) ? values[column - 1] : values.back()));
  }
}

void ScoreView::ResetBeforeNewRound() {
  rvScoreRows.clear();
  trRowContainer->DestroyChildren();
  for (int column = 1; column < rvFinalScore->ColumnCount(); ++column) {
    rvFinalScore->SetValue(column, "0");
  }
}

RowView* ScoreView::GetRow(int row) const {
  if (row >= 0 && row < RowCount()) return rvScoreRows[row];
  util::LogError("Row index out of bound");
  return nullptr;
}

RowView* ScoreView::AddRow() {
  return rvScoreRows.emplace_back(
      &engine::Instantiate(goRowTemplate, *trRowContainer).Get<RowView>());
}

// A bad index throws in `at` before anything is destroyed. The rows behind the removed one move
// down by one index.
void ScoreView::RemoveRow(int row) {
  rvScoreRows.at(row)->object().Destroy();
  rvScoreRows.erase(rvScoreRows.begin() + row);
}

void ScoreView::AddScores(int round, const std::vector<float>& scores) {
  RowView* row = AddRow();
  row->SetHead(fmt::format("{} / {}", round, kRoundsPerGame));
  LogScores(scores);
  row->SetValues(scores);
  row->object().SetActive(true);
}

void ScoreView::Show() {
  object().scale = {};
  object().SetActive(true);
  engine::ScaleTo(object(), {1, 1},
                  {.time = showTime, .ease = engine::Ease::OutBack, .name = "ui"});
}

void ScoreView::Hide() {
  engine::ScaleTo(
      object(), {},
      {.time = hideTime, .ease = engine::Ease::InExpo, .name = "ui", .onComplete = [this] {
         // The object stays active until the shrinking has ended, as otherwise the animation would
         // not be seen.
         object().SetActive(false);
       }});
}

}  // namespace com::quarnel::cardgames::views
