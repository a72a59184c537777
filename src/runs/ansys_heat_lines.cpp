/*
 * Writes the heat-transfer lines of an ANSYS deck: each load is an ESEL line that selects
 * elements, followed by SFE lines that put a convection coefficient and a bulk temperature on
 * their faces. save_dennetu_ansys drives it, going through fin rows, material groups, side walls,
 * end walls and the casing's bottom and top. The element ranges come from scanning which corner
 * nodes belong to the current output set, so that set must be in place beforehand. Selection and
 * load lines must stay in pairs, because SFE,ALL acts on whatever was selected last.
 */
#include "runs/ansys_heat_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "decks/card_members.h"
#include "decks/command_line_run.h"
#include "decks/deck_file.h"
#include "decks/deck_writers.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/wall_temperatures.h"
#include "interpreter/expression.h"
#include "interpreter/output_records.h"
#include "mesh/coordinate_systems.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using std::int64_t;

// Nearest integer, halves to the even neighbour, kept inside 32 bits.
int64_t round_even(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  // Clamped before the cast, since converting a double outside the integer's range is undefined.
  return static_cast<int64_t>(std::clamp(r, lo, hi));
}

// The index stays 64-bit and signed until it has passed these tests, so a negative or very large
// computed index is refused instead of wrapping into a valid one.
bool element_exists(int64_t e) { return e >= 1 && e <= elem_count && static_cast<std::size_t>(e) < elem_conn.rows(); }

// Slot of corner node c (1 to 4) of element e, or 0.
std::int32_t corner_slot(int64_t e, std::size_t c) {
  if (!element_exists(e)) return 0;
  // The element table holds node labels, not slots; the label is turned into a slot through
  // node_index_of_label, and each index is checked against its table before use.
  const std::int32_t label = elem_conn.at(static_cast<std::size_t>(e), c);
  if (label < 1 || static_cast<std::size_t>(label) >= node_index_of_label.size()) return 0;
  const std::int32_t slot = node_index_of_label[static_cast<std::size_t>(label)];
  return slot >= 1 && static_cast<std::size_t>(slot) < node_xyz.rows() ? slot : 0;
}

double coordinate(std::int32_t slot, std::size_t axis) { return slot > 0 ? node_xyz.at(static_cast<std::size_t>(slot), axis) : 0; }

// Height of corner node 1 of element e; 0 for an element or node that does not exist.
double node1_y(int64_t e) { return coordinate(corner_slot(e, 1), 2); }

// Whether corner node c of element e belongs to the output set being replayed.
bool in_set(int64_t e, std::size_t c) {
  const std::int32_t slot = corner_slot(e, c);
  return slot > 0 && decks::is_set_member(slot, out_set_count);
}

// Has no range check of its own: callers must pass an element from 1 to elem_count.
std::int32_t property_of(int64_t e) { return elem_rec[static_cast<std::size_t>(e)].property; }

// Positions k = k0 .. k1 examine element base + min(k, cap): the first k whose element has
// node 1 in the set and the last whose element has node 2 in it. Positions whose element
// lies outside the model are skipped without visiting them one by one.
void scan_positions(int64_t k0, int64_t k1, int64_t base, int64_t cap, double& first, double& last) {
  if (k0 > k1) return;
  // Positions a_lo to a_hi each look at an element of their own; from cap on, all look at element
  // base + cap. With k0 = 1, k1 = 20, base = 100 and cap = 10, positions 1 to 9 see elements 101
  // to 109 and positions 10 to 20 all see 110.
  const int64_t a_lo = std::max(k0, 1 - base), a_hi = std::min({k1, cap - 1, int64_t{elem_count} - base});
  const int64_t b_lo = std::max(k0, cap);
  const bool tail = b_lo <= k1;
  bool found_first = false;
  for (int64_t k = a_lo; k <= a_hi && !found_first; ++k)
    if (in_set(base + k, 1)) {
      first = static_cast<double>(k);
      found_first = true;
    }
  // The tail is tried only when no earlier position matched; its first position then stands for
  // all of it, 10 in the example above.
  if (!found_first && tail && in_set(base + cap, 1)) first = static_cast<double>(b_lo);
  // The tail is tested first here because it holds the highest positions; a match makes k1 the
  // last one, 20 in the example. Without any match the caller's value stays.
  if (tail && in_set(base + cap, 2)) {
    last = static_cast<double>(k1);
    return;
  }
  for (int64_t k = a_hi; k >= a_lo; --k)
    if (in_set(base + k, 2)) {
      last = static_cast<double>(k);
      return;
    }
}

// Elements e = e0 .. e1: the first whose node 1 and the last whose node 2 is in the set.
void scan_elements(int64_t e0, int64_t e1, double& first, double& last) {
  // Limits the range to the model. When nothing matches, first and last keep the values the caller
  // gave them.
  const int64_t lo = std::max<int64_t>(e0, 1), hi = std::min<int64_t>(e1, elem_count);
  for (int64_t e = lo; e <= hi; ++e)
    if (in_set(e, 1)) {
      first = static_cast<double>(e);
      break;
    }
  for (int64_t e = hi; e >= lo; --e)
    if (in_set(e, 2)) {
      last = static_cast<double>(e);
      break;
    }
}

void leave_in_scratch(const std::array<double, 9>& slots, std::size_t n) {
  for (std::size_t k = 1; k <= n; ++k) scr_csys_out[k] = slots[k];
}

// ---- the deck lines ----

std::string whole(int64_t n) {
  constexpr int64_t lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  // Clamped to 32 bits before the cast, so an oversized index is written as the limit and not as a
  // wrapped number.
  return TForm1::Num_keta(static_cast<std::int32_t>(std::clamp(n, lo, hi)), out_int_digits);
}
std::string real(double x) { return TForm1::henkan_xxx_keta_e2(x, out_real_digits, out_exp_digits); }

void element_range(int64_t first, int64_t last, int64_t step) {
  // The S option selects afresh from the full model, which drops the previous selection.
  out_text_file.write_line("ESEL,S,ELEM,," + whole(first) + "," + whole(last) + "," + whole(step) + ",");
}
void material(int64_t m) { out_text_file.write_line("ESEL,S,MAT,," + whole(m) + "," + whole(m) + "," + whole(1) + ","); }
void face_load(int face, double h, double t) {
  // The first line carries the film coefficient; the second, with value key 2, carries the bulk
  // temperature.
  out_text_file.write_line("SFE,ALL," + whole(face) + ",CONV, ," + real(h) + ",");
  out_text_file.write_line("SFE,ALL," + whole(face) + ",CONV,2," + real(t) + ",");
}
void two_faces(double h, double t) {
  face_load(1, h, t);
  face_load(2, h, t);
}
void split(double h1, double t1, double h2, double t2) {
  face_load(1, h1, t1);
  face_load(2, h2, t2);
}

// A stop, or a deck that takes no more lines, ends the writing.
bool stopped() { return ui_stop || out_text_file.failed(); }

double script_real(const char* name) { return TForm2::Buf_To_Float(0, name); }
std::int32_t script_int(const char* name) { return TForm2::Buf_to_Int(0, name); }

struct Casing {
  // Start values of a minimum and a maximum search: bottom can only fall from 100 and top can only
  // rise from -100.
  double bottom = 100, top = -100;
  bool bottom_on = false, top_on = false;
};

Casing casing_levels(double skabu_q, double sjyou_q) {
  Casing c;
  for (int64_t e = 1; e <= elem_count; ++e) {
    const std::int32_t p = property_of(e);
    if (p != 3 && p != 4) continue;
    c.bottom_on = c.top_on = true;
    for (std::size_t k = 1; k <= 4; ++k) {
      const std::int32_t slot = corner_slot(e, k);
      // Skipped because a missing node would read as height 0 and could pull a level there.
      if (slot == 0) continue;
      c.bottom = std::min(c.bottom, coordinate(slot, 2));
      c.top = std::max(c.top, coordinate(slot, 2));
    }
  }
  // A level needs both a casing element and a positive figure; written this way the test also
  // switches it off for a value that is not a number.
  if (!(skabu_q > 0)) c.bottom_on = false;
  if (!(sjyou_q > 0)) c.top_on = false;
  return c;
}

// Wall temperatures of one wall at height y: (wall, bulk).
std::pair<double, double> wall_temperatures(double wall, double qsum) {
  // With a heat sum of 1 or less, wall and bulk are both 20. Otherwise the bulk is 50 and the wall
  // at least 60: a wall of 45 becomes 60, one of 180 stays.
  if (qsum <= 1) return {20, 20};
  return {std::max(60.0, wall), 50};
}

void face_level(bool on, double level, double figure, double t) {
  if (!on) return;
  const double h = figure * 0.01;
  for (int64_t k = 1; k <= elem_count && !stopped(); ++k) {
    const std::int32_t p = property_of(k);
    if (p != 3 && p != 4 && p != 101 && p != 102) continue;
    bool level_face = true;
    for (std::size_t c = 1; c <= 4 && level_face; ++c) {
      const std::int32_t slot = corner_slot(k, c);
      // All four corners must exist and lie less than 0.5 from the level: for level 12, heights of
      // 11.8 and 12.4 pass, 12.5 does not.
      level_face = slot > 0 && std::fabs(coordinate(slot, 2) - level) < 0.5;
    }
    if (!level_face) continue;
    element_range(k, k, 1);
    two_faces(h, t);
  }
}

}  // namespace

}  // namespace rv

namespace rv::TForm3 {

std::array<double, 9> define_nenshou_ryouiki_12e(std::int32_t fmai) {
  std::array<double, 9> s{};
  // The slots start as 1, 1, 1 and fmai, and those values are returned when no element matches.
  s[1] = s[2] = s[3] = 1.0;
  s[4] = fmai;
  const int64_t stride = hx_quad_count;
  bool any = false;
  int64_t idx = hx_first_fin_elem;
  // Position i stands for element hx_first_fin_elem + (i - 1) * stride. From 101 with stride 50
  // and fmai 4 these are 101, 151, 201 and 251; if 151 and 201 match, the slots become 151, 201, 2
  // and 3.
  for (int64_t i = 1; i <= fmai; ++i, idx += stride) {
    if (stride <= 0) {
      // Every position examines the same element.
      if (in_set(idx, 1)) {
        s[1] = s[2] = static_cast<double>(idx);
        s[3] = 1;
        s[4] = fmai;
      }
      break;
    }
    if (idx > elem_count) break;  // later positions lie past the model
    if (!in_set(idx, 1)) continue;
    if (!any) {
      s[1] = static_cast<double>(idx);
      s[3] = static_cast<double>(i);
      any = true;
    }
    s[2] = static_cast<double>(idx);
    s[4] = static_cast<double>(i);
  }
  leave_in_scratch(s, 4);
  return s;
}

std::array<double, 9> define_nenshou_ryouiki_18(std::int32_t fmai5, std::int32_t ihaba, std::int32_t nd4) {
  std::array<double, 9> s{};
  for (std::size_t k = 1; k <= 8; ++k) s[k] = 1.0;
  const int64_t f = fmai5, w = ihaba;
  // The first layer holds one side wall in elements 1 to f and the other in f + 1 to 2f; the later
  // layers are reached by adding an offset in save_dennetu_ansys.
  scan_elements(1, f, s[1], s[2]);
  scan_elements(f + 1, 2 * f, s[3], s[4]);
  // The end walls follow nd4 - 1 layers of both side walls: with f = 10 and nd4 = 4 the base is
  // 60. Slots 5 to 8 count from this base, unlike slots 1 to 4.
  const int64_t base = 2 * f * (int64_t{nd4} - 1);
  scan_positions(1, w, base, w - 10, s[5], s[6]);
  scan_positions(w + 1, 2 * w, base, 2 * w - 10, s[7], s[8]);
  leave_in_scratch(s, 8);
  return s;
}

bool sus_kantai_check() {
  double width[2] = {0, 0};
  for (int m = 3; m <= 4; ++m) {
    double xmin = 100, xmax = -100;
    for (int64_t e = 1; e <= elem_count; ++e) {
      const std::int32_t p = property_of(e);
      if (p == m) {
        for (std::size_t c = 1; c <= 4; ++c) {
          const std::int32_t slot = corner_slot(e, c);
          if (slot == 0) continue;
          const double y = coordinate(slot, 2);
          // Only nodes strictly between these heights count towards the width.
          if (y > -7 && y < 25) {
            xmin = std::min(xmin, coordinate(slot, 1));
            xmax = std::max(xmax, coordinate(slot, 1));
          }
        }
      }
      // Ends the pass at the first property of 10 or more, so casing elements have to come earlier
      // in the element table.
      if (p >= 10) break;
    }
    // A part without a node in the band keeps -100 - 100 = -200; with both parts absent the
    // difference is 0 and the answer false.
    width[m - 3] = xmax - xmin;
  }
  return width[0] - width[1] > 10;
}

void save_dennetu_ansys(int) {
  const double sjyou_q = script_real("sjyou_q"), skabu_q = script_real("skabu_q"), sk_kyori = script_real("sk_kyori");
  const Casing casing = casing_levels(skabu_q, sjyou_q);
  const std::int32_t nd4 = script_int("nd4");
  TForm1::ProgressBar1.Position = 1;
  // The side-wall band ends at the design's band top, or at its second band top when the
  // switch value of the design is below 0.2.
  const double yb = (hx_head_values[4][1] < 0.2 ? hx_head_values[4][2] : hx_head_values[3][1]) - 8;
  const int64_t fmai = round_even(hx_title_values[0]);
  const double qsum = script_real("q_q_quelbarn") + script_real("f_q_quelbarn");
  const std::int32_t iuer = script_int("iuer"), np10 = script_int("np10");
  // ihaba is the number of end-wall elements per wall and layer, blk that of a side wall: a
  // section value of 6.0 and iuer = 2 give 60 + 4 + 1 = 65.
  int64_t ihaba = round_even(hx_section_values[0] * 10) + 2 * int64_t{iuer} + 1, blk = fmai - 5;
  if (iuer == 0) {
    blk = fmai + 1;
    // A width of 0 leaves the end-wall scans without positions, so their slots keep 1.
    ihaba = 0;
  }

  // Split ratio of the fin-row coefficient: the design's two shares blended by the wall figure.
  const double share_1 = hx_head_values[87][3], share_2 = hx_head_values[87][4];
  const double wall_figure = hx_mesh_c38, flux_scale = hx_mesh_factor;
  double r = 0.9;
  if (share_1 >= 0.95 && wall_figure >= 3) {
    const double d1 = wall_figure - 2.5, d2 = 5 - wall_figure;
    // The weights add up to 2.5 whatever the wall figure, so the division cannot fail. A figure of
    // 3 weighs the shares 0.5 to 2: shares of 1.0 and 0.9 give 0.92.
    r = (d1 * share_1 + d2 * share_2) / (d1 + d2);
  }
  // Above 1 the fixed part c1 would change sign.
  r = std::min(r, 1.0);
  const double c1 = (1 - r) * 0.0032 * flux_scale;
  // c2 is multiplied by t + 273 below, c1 is not. Where t + 273 equals hx_ref_kelvin (at least 1),
  // the two parts add up to 0.0032 * flux_scale for any r. The lower limit of 1 prevents a
  // division by zero.
  const double c2 = 0.0032 * r * flux_scale / std::max(1.0, hx_ref_kelvin);

  const auto fins = define_nenshou_ryouiki_12e(static_cast<std::int32_t>(fmai));
  // E and F are the first and last fin elements of row 1; the loop moves both on by one per row.
  int64_t E = round_even(fins[1]), F = round_even(fins[2]);
  const auto walls = define_nenshou_ryouiki_18(static_cast<std::int32_t>(fmai - 5), static_cast<std::int32_t>(ihaba), nd4);
  std::array<int64_t, 9> NV{};
  for (std::size_t k = 1; k <= 8; ++k) NV[k] = round_even(walls[k]);

  // Fin rows.
  const int64_t n = hx_quad_count;
  TForm1::ProgressBar1.Max = static_cast<int>(std::max<int64_t>(n, 0));
  for (int64_t k = 1; k <= n && !stopped(); ++k, ++E, ++F) {
    platform::ProcessMessages();
    TForm1::ProgressBar1.Position = static_cast<int>(k);
    const std::array<double, 3> row =
        static_cast<std::size_t>(k) < hx_quad_values.size() ? hx_quad_values[static_cast<std::size_t>(k)] : std::array<double, 3>{};
    const double L = std::sqrt(row[0] * row[0] + row[1] * row[1]), t = row[2];
    // Rows without a length, including those past the end of the table, write nothing; the loop
    // header still advances E and F, so later rows keep their own elements.
    if (!(L > 1e-9)) continue;
    const double h = ((t + 273) * c2 + c1) * (0.5 * L + 0.3);
    // Inner elements get the full coefficient and the two end ones half. With n = 50, E = 101 and
    // F = 301, elements 151, 201 and 251 are full, 101 and 301 are halved.
    element_range(E + n, F - n, n);
    two_faces(h, t);
    element_range(E, E, 1);
    two_faces(h * 0.5, t);
    element_range(F, F, 1);
    two_faces(h * 0.5, t);
  }

  // Material groups.
  const int64_t groups = round_even(hx_count_1);
  for (int64_t v = 0; v <= groups && !stopped(); ++v) {
    material(v + 10);
    if (v == 0) {
      double tq = script_real("q_t_quelbarn"), t2 = tq + 30, hq = script_real("q_q_quelbarn") / 100, h2 = 0.002;
      // Above 70 both faces share one raised temperature: 80 gives 85 on both, and a q_q_quelbarn
      // of 200 gives 100 instead of 2. At 60 the faces get 60 and 90.
      if (tq > 70) {
        tq += 5;
        t2 = tq;
        hq *= 50;
      }
      split(hq, tq, h2, t2);
    } else {
      const double t = TForm4::set_qondo(static_cast<std::int32_t>(v), 3);
      // A group without a film row gets coefficient 0; its face load is still written.
      const double film = static_cast<std::size_t>(v) < hx_film_rows.size() ? hx_film_rows[static_cast<std::size_t>(v)][3] : 0;
      face_load(1, film * 0.09, t);
    }
  }

  // Side walls.
  double h1 = 0.001 * wall_figure * 0.2;
  // Grows linearly beyond 1.8: a sk_kyori of 2.3 multiplies h1 by 1.5.
  if (sk_kyori > 1.8) h1 *= 1 + (sk_kyori - 1.8);
  const double h2 = 1.0 / 300;
  for (int64_t p = 1; p <= int64_t{nd4} - 1 && !stopped(); ++p) {
    // Each layer holds two strips of blk elements, so layer 3 with blk = 10 starts 40 elements on,
    // and a first-layer bound of 2 becomes 42.
    const int64_t e = 2 * (p - 1) * blk;
    const double y = node1_y(e + 1);
    // The height of the layer's first element decides for both side walls; layers above the band
    // get no load.
    if (y > yb) continue;
    const auto [tw_r, tb_r] = wall_temperatures(TForm1::define_Kondo_migi(y), qsum);
    element_range(NV[1] + e, NV[2] + e, 1);
    split(h1, tw_r, h2, tb_r);
    const auto [tw_l, tb_l] = wall_temperatures(TForm1::define_Kondo_hida(y), qsum);
    element_range(NV[3] + e, NV[4] + e, 1);
    split(h1, tw_l, h2, tb_l);
  }

  // End walls.
  if (np10 < 2) {
    // Fewer than two levels mean there is no end-wall layer to write. The box is left out of a
    // command-line run, and the casing faces below are still written.
    if (!command_line_run()) platform::message_box(platform::cp932_to_utf8(platform::sjis("ANSYS　出力設定が　不適切です")));
  } else {
    for (int64_t p = 1; p <= int64_t{np10} - 1 && !stopped(); ++p) {
      const int64_t e = 2 * blk * (int64_t{nd4} - 1) + 2 * (p - 1) * ihaba + 1;
      const auto [tw, tb] = wall_temperatures(TForm1::define_Kondo_migi(node1_y(e + 1)), qsum);
      // NV[5] and NV[6] are positions counted from 1, hence the - 1: with e = 191, position 3 is
      // element 193.
      element_range(NV[5] + e - 1, NV[6] + e - 1, 1);
      split(h1, tw, h2, tb);
      const int64_t e2 = 2 * (fmai - 5) * (int64_t{nd4} - 1) + 2 * (p - 1) * ihaba + 1;
      // Positions of the second end wall already start at ihaba + 1, so no further width is added;
      // it takes the temperatures found for the first.
      element_range(NV[7] + e2 - 1, NV[8] + e2 - 1, 1);
      split(h1, tw, h2, tb);
    }
  }

  // Bottom and top faces of the casing.
  face_level(casing.bottom_on, casing.bottom, skabu_q, 40);
  face_level(casing.top_on, casing.top, sjyou_q, 80);
  TForm1::ProgressBar1.Position = 1;
}

}  // namespace rv::TForm3
