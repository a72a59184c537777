// Pushing the values of the parameter panel into the table and the script parameters, the
// rebuilds that follow (build, provisional build, set values), the undo history of pushes and
// the displays after a run.
#pragma once

#include <cstdint>
#include <vector>

namespace rv {

// One changed cell of a push: its row and column and the values before and after.
struct ParamCellChange {
  int row = 0;
  int column = 0;
  double before = 0;
  double after = 0;
};
// The undo history: each entry the cells one push changed. At most kParamHistory entries, the
// oldest dropped first; param_hist_pos entries are applied (undo goes back from it, redo
// forward). A new push after undos drops the entries that could have been redone.
constexpr int kParamHistory = 199;
extern std::vector<std::vector<ParamCellChange>> param_hist;
extern int param_hist_pos;

// An empty history (script runs from the script window, provisional runs, launch runs).
void clear_param_history();

}  // namespace rv

namespace rv::TForm1 {

// Pushes the shown value boxes into the row of the key combo's current item and into the
// script parameters, and records the changed cells in the history.
void Combo_to_jyousuu();
// Push, apply the table, rerun the script and show the result.
void Set_Click();
// The same rerun after companion design data were read: the fin thickness and the bounds of
// the combustion region go into their parameters first.
void Set_Click_Qb_read();
void Button1Click();  // "形状作成": build
void Button4Click();  // "仮作成": provisional build up to the quit line
void Button8Click();  // "値設定": push and redraw without a rerun
// The parameter side of showing a model after a build or a read.
void kekka_hyouji();
// The run statistics into the information window and the status bars.
void show_info_scrip();

}  // namespace rv::TForm1

namespace rv::TForm17 {

// One history step: -1 undoes the entry at the position, 1 redoes the next one.
void cancel_mp(int jpm);
void cancel_1Click();
void cancel_2Click();

}  // namespace rv::TForm17
