#include "mesh/cover_settings.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_attributes.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/edge_list.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"

namespace rv {

std::array<std::int32_t, 8> TForm2::bunc{0, 3, 2, 0, 0, 0, 0, 75};

namespace {

const StartValues kCoverSettingsStart(TForm2::bunc);

}  // namespace

void reset_cover_settings() { kCoverSettingsStart.restore(); }

void append_cover_quad(const std::array<std::int64_t, 4>& corners, bool reverse) {
  const std::int32_t e = ++elem_count;
  for (int c = 0; c < 4; ++c) elem_conn.at(e, c + 1) = static_cast<std::int32_t>(corners[static_cast<std::size_t>(c)]);
  // Slots past the fourth are zeroed because a positive number there would count as a further
  // node. Both limits are needed: the width in use and the width the table really has.
  for (std::int32_t c = 5; c <= elem_conn_width && static_cast<std::size_t>(c) < elem_conn.width(); ++c) elem_conn.at(e, c) = 0;
  elem_rec[e].property = elem_default_attr[1];
  elem_rec[e].material = elem_default_attr[2];
  elem_rec[e].type = elem_default_attr[3];
  if (reverse) TForm2::elem_Rev(e, 4);
}

namespace {

using mesh::num;
using mesh::say;
using words::J;

bool is_auto(int c) { return mesh::cell_lower(c) == "auto"; }

// Cell 3: the core vertex factor; false after a refusal.
bool read_core_factor(int i) {
  // An empty cell can return at once because Set_ec_bunkatu has just set bunc[3] to 0, the
  // automatic choice; "auto" and a plain 0 end at the same value.
  if (scr_field[3].empty()) return true;
  const double b = is_auto(3) ? 0.0 : TForm2::Buf_To_Float(i, scr_field[3]);
  if (b != 0 && (b > 2.0 || b < 0.6)) {
    say(i, "ERROR ERROR 3rd item must be set at from 0.6 to 2.0  1.0 is default ",
        J("エラー　0.6～2.0の間に設定願います　デフォルトは1.1程度（ブランク）"));
    return false;
  }
  // Kept as a whole number in millionths, rounded: 1.25 is stored as 1250000.
  TForm2::bunc[3] = static_cast<std::int32_t>(std::lround(b * 1000000.0));
  return true;
}

// Cell 4: the core angle; false after a refusal.
bool read_core_angle(int i) {
  if (scr_field[4].empty()) return true;
  const double b = is_auto(4) ? 0.0 : TForm2::Buf_To_Float(i, scr_field[4]);
  // The range is tested on the size of the angle and the sign is kept, so -30 passes and is stored
  // as -300000.
  if (b != 0 && (std::abs(b) > 78 || std::abs(b) < 12)) {
    say(i, "ERROR ERROR 4th item must be set at from 12 to 78 (degree)  45 is default ",
        J("エラー　12～78 の間に設定願います　デフォルトは45 程度（ブランク）"));
    return false;
  }
  TForm2::bunc[4] = static_cast<std::int32_t>(std::lround(b * 10000.0));
  return true;
}

// The checks of I and J, the first failing one reported; true when both are accepted.
bool counts_accepted(int i) {
  const std::int32_t I = TForm2::bunc[1], Jc = TForm2::bunc[2];
  if (I == 0) {
    say(i, J("ERROR 、0 is not acceptable"), J("エラー、分割数は、0は指定できません"));
    return false;
  }
  if (Jc < -4) {
    say(i, "Error Illegular setting of number of the Mesh. ",
        J("エラー、分割数 -5 以下は指定不可です　　-1 と -2 -3 -4 は可能（円でなく、輪を作成します　その場合、輪のメッシュ数は１番目にて指定）"));
    return false;
  }
  if (Jc > 100) {
    say(i, "Error exceed limitation please set less than 100", J("エラー、軸方向分割数が多すぎます。100　以下に設定して下さい。 "));
    return false;
  }
  if (I > 100) {
    say(i, "Error exceed limitation please set less than 100", J("エラー、周方向分割数が多すぎます。100　以下に設定して下さい。 "));
    return false;
  }
  return true;
}

std::string confirmation() {
  const auto& b = TForm2::bunc;
  const long long I = b[1], Jc = b[2];
  std::string text;
  if (mesh::en()) {
    text = " Formar (I,J)=(" + num(I) + "," + num(Jc) + ") Core Square is set to Auto";
    if (Jc > 0)
      text = "Number of Mesh set to (I,J)= ( " + num(std::llabs(I)) + ", " + num(Jc) + ") Make Circle Shpere " + text;
    else if (Jc == 0 || Jc == -1)
      text = "Number of Mesh set to (I,J)= ( " + num(std::llabs(I)) + ", " + num(Jc) + ") Make Ring " + text;
  } else {
    const std::string core = b[3] == 0 ? J("中心の田の字　頂点メッシュは自動設定")
                                       : J("中心の田の字　頂点メッシュは　指定=") + num(b[3]);
    text = J(" 以前の分割数=(") + num(I) + "," + num(Jc) + J(")　") + core;
    const std::string head = J("分割数　　(I,J)= ( ") + num(std::llabs(I)) + ", " + num(Jc) + J(" ) に設定しました。");
    if (Jc > 0)
      text = head + J("　Rカバーでは円筒ドームを作成します") + text;
    else if (Jc == 0)
      text = head + J("　RカバーではRのみを作成します") + text;
    else if (Jc == -1)
      text = head + J("　Rカバーでは輪形状を作成します") + text;
  }
  return text + " bunc[6]=" + num(b[6]);
}

}  // namespace

void TForm2::Set_ec_bunkatu(int i) {
  bunc[1] = scr_field[1].empty() ? 2 : Buf_to_Int(i, scr_field[1]);
  bunc[2] = scr_field[2].empty() ? 2 : Buf_to_Int(i, scr_field[2]);
  // Cleared before the cells are read, so that an empty cell 3 or 4 means automatic instead of
  // keeping the value of an earlier command.
  bunc[3] = bunc[4] = 0;
  if (scr_error_stop) return;
  if (!read_core_factor(i) || !read_core_angle(i)) return;
  if (!scr_field[6].empty()) {
    bunc[6] = Buf_to_Int(i, scr_field[6]);
    // A positive override takes the place of J: cell 2 = 4 with cell 6 = 8 gives J = 8. Zero or
    // less is stored but leaves J alone.
    if (bunc[6] >= 1) bunc[2] = bunc[6];
  } else {
    bunc[6] = 0;
  }
  if (!scr_field[7].empty()) {
    const std::int32_t angle = Buf_to_Int(i, scr_field[7]);
    // Unlike the other settings this one survives: an empty cell or an angle below 60 leaves the
    // former judgement angle in force.
    if (angle >= 60) bunc[7] = angle;
  }
  if (scr_error_stop || !counts_accepted(i)) return;
  Write_Message(i, confirmation());
}

void TForm2::elem_Rev(std::int32_t nele, int kk) {
  if (kk != 4 || nele < 1) return;
  const std::int32_t a = elem_conn.at(nele, 1), b = elem_conn.at(nele, 2), c = elem_conn.at(nele, 3), d = elem_conn.at(nele, 4);
  // Swapping within the two pairs walks the same four sides backwards: 10, 11, 12, 13 becomes 11,
  // 10, 13, 12. A second call restores the first order.
  elem_conn.at(nele, 1) = b;
  elem_conn.at(nele, 2) = a;
  elem_conn.at(nele, 3) = d;
  elem_conn.at(nele, 4) = c;
}

void TForm2::node_isou(double kaku) {
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto p = mesh::node_position(s);
    Define_r_the(p[0], p[1], p[2]);
    Define_xyz(scr_csys_out[1], scr_csys_out[2] + kaku, scr_csys_out[3]);
    mesh::set_node_position(s, {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]});
  }
}

}  // namespace rv
