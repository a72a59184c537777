#include "heat_exchanger/stress_deck_entry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "decks/batch_slots.h"
#include "decks/save_flows.h"
#include "decks/solver_code.h"
#include "heat_exchanger/calculix_stress_deck.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "import/import_entry.h"
#include "interpreter/words.h"
#include "params/param_file_commands.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "runs/batch_panel.h"
#include "shell/file_names.h"
#include "view/main_window.h"

namespace rv {

namespace hx {

namespace {

using words::lower;

constexpr const char* kFrontResult = ".vis_psf.0001.inp";

}  // namespace

std::string stress_deck_for_result(const std::string& data, double kind) {
  const std::string n = lower(TForm2::Aname(data));
  if (data.size() >= 8 && n.ends_with("heat")) return data.substr(0, data.size() - 8) + "Nisa.nis";
  if (data.size() >= 8 && n.ends_with("neih")) return data.substr(0, data.size() - 8) + "NEiS.nas";
  if (!lower(data).ends_with(kFrontResult)) return {};
  const std::string base = data.substr(0, data.size() - std::string(kFrontResult).size());
  if (kind >= 57 && kind <= 57.3) return base + "_S.inp";
  if (kind == 58) return base + "_S.nas";
  // A FrontISTR heat run followed by a FrontISTR stress run (56) has no deck of its own
  // name: rather than write under the name of an older deck, the result is refused.
  return {};
}

}  // namespace hx

namespace {

using words::J;

using hx::tell;

bool ask(const std::string& text) {
  return platform::message_box(platform::cp932_to_utf8(text), {}, platform::MsgKind::Confirmation,
                               platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

std::string without_tail(const std::string& caption, std::size_t n) {
  const std::string text = platform::utf8_to_cp932(caption);
  return text.substr(0, text.size() - std::min(text.size(), n));
}

// Two kept halves placed side by side: the deck is named after both bodies, and the
// parameter files of the companion model go beside it.
bool combined_import_names() {
  if (!(TForm1::torikomi.Visible && TForm11::Form.Visible && TForm1::CheckBox1.Checked && hx::placement() != 0)) return false;
  const std::string dir = TForm2::Dname_EN_ari(path_data_file);
  const std::string stem =
      dir + without_tail(TForm1::fname_genzai.Caption, 5) + without_tail(TForm1::fname_torikomi.Caption, 5);
  hx_stress_deck_path = stem + "_NEiS.nas";
  path_data_file = stem + "_NEiH.nas";
  TForm4::GT_para_hozon();
  return true;
}

// The writer of the deck's solver; false when none was written. The NEi Nastran and FrontISTR
// thermal-stress decks are not made by this program: their results get the message of a deck
// not written.
bool write_stress_deck() {
  const std::string n = words::lower(TForm2::Aname(path_data_file));
  if (n.size() >= 4 && n.compare(n.size() - 4, 4, "heat") == 0) return TForm1::Output_Stress_nisaFile(path_data_file);
  const std::string low = words::lower(path_data_file);
  const bool front = low.size() >= 17 && low.compare(low.size() - 17, 9, ".vis_psf.") == 0;
  if (front && std::lround(res_kind) == 57) return TForm3::Output_Stress_calculix_fromf(path_data_file);
  return false;
}

void register_stress_deck() {
  if (!TForm1::bcheck(hx_stress_deck_path)) ++run_slot_count;
  if (!batch_slot_exists(run_slot_count)) {
    run_slot_count = std::clamp(run_slot_count, 0, kBatchSlots);
    tell(J("バッチ登録の空きがありません。") + hx_stress_deck_path + J("　は保存しましたが登録していません。"));
    return;
  }
  register_batch_slot(run_slot_count, hx_stress_deck_path, res_kind);
  run_solver_code[static_cast<std::size_t>(run_slot_count)] = res_kind;
  TForm1::touroku_bfile_a(run_slot_count);
}

}  // namespace

}  // namespace rv

void rv::TForm1::output_3Click() {
  const std::string n = TForm2::Aname(path_data_file);
  const std::string named = hx::stress_deck_for_result(path_data_file, res_kind);
  bool accepted = !named.empty();
  if (accepted) hx_stress_deck_path = named;
  if (run_slot_count >= kBatchSlots && !t_sakujyo()) return;
  if (combined_import_names()) accepted = true;
  if (!accepted) {
    tell(J("読み込みデータが、不適切です。") + path_data_file);
    return;
  }
  const bool parameters_shown = Panel26.Visible;
  const std::string question = J("温度データ ") + TForm2::Aname_A(path_data_file) + J(" から、熱応力計算用入力ファイル  ") +
                               TForm2::Aname_A(hx_stress_deck_path) + J("　を作成します。よろしいですか？");
  if (!ask(question)) {
    Panel26.Visible = parameters_shown;
    return;
  }
  Panel26.Hide();
  TForm11::Nisa_Heat_set();
  if (write_stress_deck()) {
    register_stress_deck();
    if (hx::placement() != 0) TForm1::torikomi.Hide();
  } else {
    tell(J("データが不適切です  ファイル＝") + n);
  }
  Panel26.Visible = parameters_shown;
}
