// A score table that pops in: a title, a head row, one row for each round, and the final scores.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace com::quarnel::cardgames::views {

// A row of cells: the head, then the values.
class RowView : public engine::Component {
 public:
  int ColumnCount() const { return static_cast<int>(txtColumns.size()); }
  void SetHead(std::string head) { SetValue(0, std::move(head)); }
  void SetValue(int column, std::string value);
  // Cells beyond the last value repeat it.
  void SetValues(const std::vector<float>& values);

  std::vector<engine::Text*> txtColumns;
};

class ScoreView : public engine::Component {
 public:
  void ResetBeforeNewRound();
  void SetTitle(std::string title) { txttitle->text = std::move(title); }
  RowView* ColumnHeadView() const { return rvColumnHead; }
  RowView* FinalScoreView() const { return rvFinalScore; }

  int RowCount() const { return static_cast<int>(rvScoreRows.size()); }
  // Null outside the table.
  RowView* GetRow(int row) const;
  RowView* AddRow();
  void RemoveRow(int row);
  void AddScores(int round, const std::vector<float>& scores);
  void SetFinalScores(const std::vector<float>& scores) { rvFinalScore->SetValues(scores); }

  void Show();
  void Hide();

  engine::Template goRowTemplate;
  engine::Text* txttitle = nullptr;
  RowView* rvColumnHead = nullptr;
  RowView* rvFinalScore = nullptr;
  engine::Object* trRowContainer = nullptr;
  engine::Button* btnClose = nullptr;
  std::vector<RowView*> rvScoreRows;
  float showTime = 0.5f;
  float hideTime = 0.25f;
};

}  // namespace com::quarnel::cardgames::views

namespace views = com::quarnel::cardgames::views;
