/*
 * Turns a lower-case evaluator name into a number computed from the companion tables at the moment
 * of the call. A name is matched in one of three ways: the two state names by direct comparison,
 * the indexed pipe form by a small parser, and the rest through a map from name to function. The
 * tables are read only while hx_data_loaded is 1; otherwise a known table name gives 0 and an
 * unknown one nullopt. The script line i passes through to the functions that take it, such as the
 * one that reports differing diameters.
 */
#include "heat_exchanger/companion_names.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/pipe_sections.h"
#include "interpreter/run_messages.h"
#include "platform/encoding.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv::hx {

namespace {

// Row r and column c are zero-based indexes, and neither is checked here; a negative one would
// turn into a huge unsigned value.
double L(int r, int c) { return hx_head_values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
std::int32_t K(int r) { return hx_line_kind[static_cast<std::size_t>(r)]; }

// A pipe diameter, plus both fin thicknesses where the pipe diameters leave them out.
double with_collar(double d) {
  // Both conditions must hold: a thickness of -0.1 or below and a version of at least 2.964046 in
  // magnitude. With d = 16 and a thickness of -0.3 the result is 16 + 2 * 0.3 = 16.6; a positive
  // thickness leaves d as it is.
  return hx_fin_thickness() <= -0.1 && std::abs(hx_calc_version) >= 2.964046 ? d + 2 * std::abs(hx_fin_thickness()) : d;
}

double staged(int base_row, int extra_col) {
  if (K(20) < 1) return 0;
  return K(50) >= 1 ? L(50, extra_col) : L(base_row, 0);
}

// The hot-water pipe diameter of a row: the line-58 value when set and 10 or more; a value
// that differs from the row's own diameter is reported.
double hot_water_diameter(int i, int col58, int row, const char* which) {
  const double own = L(row, 2);
  // A line-58 entry below 10 counts as not given, so 9.5 falls back to the row's own diameter
  // without a message.
  if (K(58) == 0 || L(58, col58) < 10) return own;
  const double v = L(58, col58);
  if (std::abs(v - own) > 1e-9)
    TForm2::Write_Message(i, platform::sjis(which) + general_real_text(v) + "-" + general_real_text(own) +
                                 platform::sjis("】"));
  return v;
}

using Value = std::function<double(int)>;

const std::unordered_map<std::string_view, Value>& names() {
  // Built once, on the first call. The functions hold no values, so data loaded later are seen
  // without rebuilding. The keys view string literals, which outlive the map, and must be lower
  // case because the lookup is exact.
  static const std::unordered_map<std::string_view, Value> t = {
      {"dhaba_quelbarn", [](int) { return L(1, 0); }},
      {"dtaka0_quelbarn", [](int) { return L(1, 3); }},
      {"v_quelbarn", [](int) { return L(1, 2); }},
      {"ngedan_quelbarn", [](int) { return L(2, 0); }},
      {"ngedanf_quelbarn", [](int) { return staged(2, 0); }},
      {"nuedan_quelbarn", [](int) { return L(3, 0); }},
      {"nuedanf_quelbarn", [](int) { return staged(3, 1); }},
      {"nuedan2_quelbarn", [](int) { return L(40, 0); }},
      {"pitch_quelbarn", [](int) { return L(2, 1); }},
      {"pitch_2_quelbarn", [](int) { return K(58) && L(58, 0) >= 10 ? L(58, 0) : L(2, 1); }},
      {"pitch_3_quelbarn", [](int) { return K(58) && L(58, 1) >= 10 ? L(58, 1) : L(2, 1); }},
      {"upitch_quelbarn", [](int) { return L(3, 1); }},
      {"upitch2_quelbarn", [](int) { return L(40, 1); }},
      {"ypitch_quelbarn", [](int) { return L(3, 4) < 1 ? L(2, 1) : L(3, 4); }},
      {"ypitch2_quelbarn", [](int) { return L(40, 4); }},
      {"dpipe_ge_quelbarn", [](int) { return with_collar(L(2, 2)); }},
      {"dpipe_ue_quelbarn", [](int) { return with_collar(L(3, 2)); }},
      {"dpipe_ue2_quelbarn", [](int) { return with_collar(L(40, 2)); }},
      {"dpipe_geq_quelbarn",
       [](int i) { return hot_water_diameter(i, 4, 2, "下段の給湯パイプ径が、同一でないタイプは扱えません。【給湯部-風呂部パイプ径】=【"); }},
      {"dpipe_ueq_quelbarn",
       [](int i) { return hot_water_diameter(i, 5, 3, "上段の給湯パイプ径が、同一でないタイプは扱えません。【給湯部-風呂部パイプ径】=【"); }},
      {"pt_sita_quelbarn", [](int) { return L(2, 3); }},
      {"pt_ge_quelbarn", [](int) { return L(2, 3); }},
      {"pt_ue_quelbarn", [](int) { return L(3, 3) < 0.1 ? L(2, 3) : L(3, 3); }},
      {"pt_ue2_quelbarn", [](int) { return L(40, 3) < 0.1 ? L(3, 3) : L(40, 3); }},
      {"ftakasa_quelbarn", [](int) { return std::abs(L(10, 1)); }},
      {"q_newsui_quelbarn", [](int) { return L(18, 0) <= 0.001 ? 1.0 : L(18, 0); }},
      {"nyusui_quelbarn", [](int) { return L(18, 0); }},
      {"hanten_d_quelbarn", [](int) { return L(18, 0) == 2 ? 1.0 : 0.0; }},
      {"12_quelbarn", [](int) { return L(20, 0) > 10 ? 1.0 : 0.0; }},
      {"dnaga_quelbarn", [](int) { return L(25, 0); }},
      {"ifmai_quelbarn", [](int) { return L(25, 1); }},
      {"fint_quelbarn", [](int) { return L(25, 2); }},
      {"c_quelbarn", [](int) { return L(72, 3); }},
      {"d_z1_quelbarn", [](int) { return std::abs(L(77, 0)); }},
      {"d_z2_quelbarn", [](int) { return std::abs(L(77, 4)); }},
      {"q_q_quelbarn", [](int) { return (1 - L(26, 3)) * L(26, 1); }},
      {"f_q_quelbarn", [](int) { return (1 - L(24, 3)) * L(26, 4); }},
      {"q_t_quelbarn", [](int) { return (L(26, 2) + hx_temp_rows[0][19]) / 2; }},
      {"f_t_quelbarn", [](int) { return (L(24, 2) + hx_temp_rows[0][20]) / 2; }},
      {"bunri_quelbarn", [](int) { return static_cast<double>(K(55)); }},
      {"dpipe_ge_cho_quelbarn", [](int) { return 2 * TForm4::define_choukei(-1); }},
      {"dpipe_ue_cho_quelbarn", [](int) { return 2 * TForm4::define_choukei(-2); }},
  };
  return t;
}

// "upipe_xy_qb[j][k]" with k 1 or 2: j and k, else nullopt.
std::optional<std::pair<int, int>> upipe_indexes(std::string_view lower) {
  constexpr std::string_view head = "upipe_xy_qb[";
  if (lower.substr(0, head.size()) != head) return std::nullopt;
  std::string_view rest = lower.substr(head.size());
  int j = 0;
  // Takes a leading minus but no blank or plus sign; a number too large for int is rejected. The
  // range of j is not checked here.
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), j);
  if (ec != std::errc()) return std::nullopt;
  rest.remove_prefix(static_cast<std::size_t>(p - rest.data()));
  // What follows the number must match to the last character. For "upipe_xy_qb[12][2]" j is 12 and
  // the rest is "][2]", whose third character gives k = 2.
  if (rest != "][1]" && rest != "][2]") return std::nullopt;
  return std::pair{j, rest[2] - '0'};
}

}  // namespace

bool is_companion_name(std::string_view lower) {
  return lower == "qread" || lower == "r_a_s_t_o_v_i_n" || names().contains(lower) || upipe_indexes(lower).has_value();
}

bool companion_name_in_force(std::string_view lower) {
  // Does not test whether the name is a companion name: with data loaded it is true for any text,
  // so it answers only together with is_companion_name.
  return hx_data_loaded == 1 || lower == "qread" || lower == "r_a_s_t_o_v_i_n";
}

std::optional<double> companion_value(int i, std::string_view lower) {
  if (lower == "r_a_s_t_o_v_i_n") return ui_edition_hx ? 1.0 : 0.0;
  if (lower == "qread") return hx_data_loaded == 1 ? 1.0 : 0.0;
  if (auto jk = upipe_indexes(lower)) return hx_data_loaded == 1 ? TForm3::define_upipe_xy(i, jk->first, jk->second) : 0.0;
  const auto it = names().find(lower);
  if (it == names().end()) return std::nullopt;
  // The function is not called without data, so no message can come from it then.
  return hx_data_loaded == 1 ? it->second(i) : 0.0;
}

}  // namespace rv::hx
