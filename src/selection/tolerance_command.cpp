/*
 * Applies one tolerance command from the fields of the current statement and reports the resulting
 * settings in English and Japanese. Set_kyoyou first asks second_setting_refused, then handles
 * field 1 as tolerance, field 3 as scale or temp mark and field 4 as compatibility level or temp
 * mark. The helpers store each value, show it in the windows and disable its strip field. Setting
 * a tolerance or a scale raises sel_tolerance_set, which makes a later command need its permission
 * in field 2.
 */
#include "selection/tolerance_command.h"

#include <array>
#include <charconv>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "platform/encoding.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/number_text.h"
#include "view/main_window.h"

namespace rv {
namespace {

using words::J;

// Only the first four letters count, so "Temporary" is a temp word too; a shorter or empty item
// compares unequal.
bool is_temp_word(const std::string& item) { return words::lower(item).compare(0, 4, "temp") == 0; }

std::string two_decimals(double v) {
  std::array<char, 64> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 2);
  return std::string(buf.data(), r.ptr);
}

// Refuses a second tolerance command in a run unless item 2 allows it.
bool second_setting_refused(int i) {
  if (!sel_tolerance_set || scr_field[2] == "2") return false;
  // Any number above 1 permits the repeat, not just the literal 2 tested before. A command that
  // set only a scale also counts as the first setting.
  if (TForm2::Buf_to_Int(i, scr_field[2]) > 1) return false;
  mesh::say(i,
            "Error  error. duplication of setting tolerance is not permitted. if do. please set 2 at second Input ",
            J("エラー　　選択許容値は、一度しか設定できません。　　（2度設定を行う場合は、許容値の次に、2を入力願います）"));
  return true;
}

void set_tolerance(int i) {
  node_tolerance = TForm2::Buf_To_Float(i, scr_field[1]);
  const std::string t = general_real_text(node_tolerance);
  TForm4::Edit1.Text = t;
  TForm4::Edit1.Enabled = false;
  TForm1::Editk.Text = TForm1::Editk.Left <= 10 ? platform::cp932_to_utf8(J("許容値=")) + t : t;
  sel_tolerance_set = true;
}

void set_scale(int i) {
  out_coord_scale = TForm2::Buf_To_Float(i, scr_field[3]);
  TForm4::Edit2.Text = TForm4::scale_field_text(out_coord_scale);
  TForm4::Edit2.Enabled = false;
  sel_tolerance_set = true;
}

void mark_temp() {
  scr_temp_mark = true;
  TForm4::e_scale.Font.Color = platform::clRed;
}

}  // namespace

std::string TForm4::scale_field_text(double scale) {
  // 2.5 shows as "2.50"; from 10000 on the text comes from the main window's formatter, with other
  // arguments from 1e10.
  if (scale < 10000) return two_decimals(scale);
  if (scale < 1e10) return TForm1::henkan_xxx_keta_e2(scale, 7, 1);
  return TForm1::henkan_xxx_keta_e2(scale, 8, 2);
}

void TForm4::Set_gokan(int j) { TForm1::gokan_c.ItemIndex = j; }

void TForm2::Set_kyoyou(int i) {
  // A refused command returns before anything changes, so the earlier tolerance, scale, temp mark
  // and level all stay.
  if (second_setting_refused(i)) return;
  TForm1::Editk.Color = platform::clWhite;
  if (!scr_field[1].empty()) set_tolerance(i);
  // The temp word is tested before the number, so it never reaches Buf_To_Float. An empty field
  // keeps the earlier scale.
  if (is_temp_word(scr_field[3])) mark_temp();
  else if (!scr_field[3].empty()) set_scale(i);
  std::string compat_en, compat_ja;
  if (is_temp_word(scr_field[4])) {
    mark_temp();
  } else if (!scr_field[4].empty()) {
    const std::int32_t level = TForm2::Buf_to_Int(i, scr_field[4]);
    TForm4::Set_gokan(level);
    compat_en = "    Compatibility set to " + mesh::num(level);
    compat_ja = J("    互換レベルを、") + mesh::num(level) + J("　と設定しました");
  }
  // The report uses the stored values, not the fields, so a command without a tolerance still
  // names the one in force. The scale is mentioned only when it is not 1.
  const std::string T = general_real_text(node_tolerance);
  const std::string S = general_real_text(out_coord_scale);
  if (out_coord_scale != 1.0)
    mesh::say(i, "Tolerance has set to " + T + " .   Scale has set to " + S + " ." + compat_en,
              J("座標による選択時の許容値(トレランス)設定を、") + T + J("　と設定しました。　寸法倍率を") + S +
                  J("　と設定しました") + compat_ja);
  else
    mesh::say(i, "Tolerance has set to " + T + " ." + compat_en,
              J("座標による選択時の許容値(トレランス)設定を、") + T + J("　と設定しました") + compat_ja);
}

}  // namespace rv
