/*
 * Lets the decks be overwritten through save_rewrite only after two checks, each of which ends the
 * action with its own message.
 */
#include "runs/overwrite_entry.h"

#include "decks/save_flows.h"
#include "interpreter/run_state.h"
#include "platform/encoding.h"
#include "runs/run_texts.h"
#include "script_window/script_window.h"
#include "view/main_window.h"

namespace rv::TForm1 {

void Output_1Click() {
  if (scr_file_input_used) {
    runs::show_message("Over write cannot be acceptable at thermal stress Analysis",
                       platform::sjis("伝熱結果を元に計算する場合は　上書きは利用できません"));
    return;
  }
  // Exactly three script lines still count as no script; a fourth is needed, with Button1 showing.
  if (TForm2::memo_macro.Lines.size() > 3 && Button1.Visible) {
    Read.Checked = false;
    save_rewrite();
    return;
  }
  runs::show_message("Push Button and Generate Model", platform::sjis("ボタンを押して　スクリプトを起動してください"));
}

}  // namespace rv::TForm1
