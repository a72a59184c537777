// NEi Nastran heat-transfer cards of the heat-exchanger model (TForm1::Save_Dennetu_NEi). The
// face groups of the model (fin faces, side and front walls, fin-pipe faces, burner shell, pass
// walls, case, burner surfaces) are walked twice: pass 1 writes a CHBDYG surface per face,
// pass 2 the CONV card of each surface with its convection number; pass 3 writes the PCONV,
// MAT4 and SPC cards of every convection number pass 2 took, in the same order. Element
// indexes outside the model carry no face.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "decks/deck_file.h"
#include "decks/deck_writers.h"
#include "decks/output_list.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/element_regions.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/heat_cards_common.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/model_halves.h"
#include "heat_exchanger/wall_temperatures.h"
#include "mesh/mesh_text.h"
#include "view/main_window.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "runs/ansys_heat_lines.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/model_counts.h"

namespace rv {

namespace {

using std::int64_t;

using hx::card_line;
using hx::radiation_blend;
using mesh::real;
using hx::table_cell;
using words::num;
std::string r8(double x) { return hx::card_real(x, 8, 1, "NEi heat"); }
std::string f6(double x) { return hx::card_real(x, 6, 0, "NEi heat"); }

const ElemRecord& rec(int64_t e) { return elem_rec[static_cast<std::size_t>(e)]; }

// Everything the three passes share.
struct Setup {
  bool sus = false, casing4 = false, casing10 = false, has34 = false, has100 = false, hot = false;
  // Both arrays are indexed by the burner-surface number k = 1..3, and slot 0 is filler. f[k]
  // decides in the walks and in last_cards alike whether surface k takes a number.
  std::array<double, 4> y{};
  std::array<bool, 4> f{};
  double tcase = 20, tburn = 20, qk = 0, qj = 0, ylim = 0, qsum = 0, xlo = 0, xhi = 0, sk = 0;
  int64_t limit = 0, n = 2, na = 0, nb = 0, nd4 = 0, np10 = 0, q = 0, nz1 = 0, nz2 = 0, c3 = 0, c4 = 0, runs = 0;
  // Inclusive column bounds in pairs: 1-2 and 3-4 for the side walls, 5-6 and 7-8 for the front
  // walls. Slot 0 is unused.
  std::array<int64_t, 9> nv{};
  std::vector<int64_t> side_bases;  // base elements of G2 that pass the height test, in order
  int64_t front_rows = 0;            // front-wall rows of G3 that lie in the model
  int64_t first_pipe = 0, sp = 0;    // first fin-pipe element, elements per pass row
};

// One matching element is enough: the answer switches the second faces on for the whole group.
bool eight_noded_property(std::int32_t p) {
  for (int64_t e = 1; e <= elem_count; ++e)
    if (rec(e).property == p && TForm1::define_nm(static_cast<std::int32_t>(e)) == 8) return true;
  return false;
}

double script(int i, const char* name) { return TForm2::Buf_To_Float(i, name); }

// Has to run before layers, which can only clear flags set here. When has100 is false all flags
// stay off, so no burner surface takes a convection number.
void heights(Setup& s) {
  if (s.has100) {
    s.y = {0, TForm5::case_kenti_ymax(2, 100), TForm5::case_kenti_ymax(2, 3), TForm5::case_kenti_ymin(2, 100) + 10};
    s.f = {false, true, true, true};
  } else {
    s.y = {0, TForm5::case_kenti_ymin(2, 3), TForm5::case_kenti_ymax(2, 3), 0};
    s.f = {};
  }
}

void ambient(Setup& s, int i) {
  s.hot = script(i, "q_t_quelbarn") > 80;
  const std::string name = TForm2::Aname(scr_slot_path[1]);
  if (!name.empty() && name[0] == '2') s.tburn = 500;
  // Tested after the file name, so a hot burner gives 60 even where the name begins with 2 and had
  // set 500.
  if (s.hot) s.tburn = 60;
  s.limit = elem_count;
  if (TForm1::torikomi.Visible && hx::placement() != 0) {
    s.tcase = script(i, "thondo");
    // Elements above limit are left to case_faces; the shell and pass-wall groups stop at it. The
    // clamp keeps the bound inside the element table.
    s.limit = std::clamp<int64_t>(hx::round_count(hx_ref_values[0][2]), 0, elem_count);
  }
}

void layers(Setup& s, int i) {
  // At least 2, so that n - 1, the number of pipe layers between fins, is never zero.
  s.n = std::max<int64_t>(2, hx::round_count(hx_fin_count()));
  if (s.sus) {
    s.na = s.n + 1;
    s.nb = TForm2::Buf_to_Int(i, "nz3");
    s.f = {};
  } else {
    s.na = s.n - 5;
    // With sv(0) = 12 and iuer = 3 this gives 120 + 6 + 1 = 127.
    s.nb = hx::round_count(10 * hx::sv(0)) + 2 * int64_t{TForm2::Buf_to_Int(i, "iuer")} + 1;
  }
  s.nd4 = TForm2::Buf_to_Int(i, "nd4");
  s.np10 = TForm2::Buf_to_Int(i, "np10");
  // With both counts at zero the two row loops in regions do not run, so the side and front walls
  // get neither faces nor cards.
  if (!s.has34) s.nd4 = s.np10 = 0;
  s.qk = script(i, "skabu_q");
  s.qj = script(i, "sjyou_q");
  if (s.qk <= 0) s.f[1] = false;
  if (s.qj <= 0) s.f[2] = false;
}

// The lower bound is one above the 32-bit minimum, so the result can be negated without overflow.
std::int32_t clamp32(int64_t v) { return static_cast<std::int32_t>(std::clamp<int64_t>(v, -2147483647, 2147483647)); }

// Depends on qsum from setup and on n, na, nb and nd4 from layers, so it has to come last.
void regions(Setup& s) {
  s.ylim = hx::sv(37) < 0.2 ? hx::sv(38) : hx::sv(25);
  if (s.qsum <= 1) s.ylim = 148;
  const double half = (hx::sv(0) - 1) * hx::sv(1);
  // A window of width hx_head_values[1][0], centred in half and drawn in by 3 and an offset at
  // each end. With half = 400, width 200 and zero offsets it runs from 103 to 297.
  s.xlo = (half - hx_head_values[1][0]) / 2 + hx::sv(660) + 3;
  s.xhi = (half + hx_head_values[1][0]) / 2 - hx::sv(664) - 3;
  const auto band = TForm3::define_nenshou_ryouiki_12e(clamp32(s.n));
  s.nz1 = hx::round_count(band[3]);
  s.nz2 = hx::round_count(band[4]);
  const auto walls = TForm3::define_nenshou_ryouiki_18(clamp32(s.na), clamp32(s.nb), clamp32(s.nd4));
  for (std::size_t k = 1; k <= 8; ++k) s.nv[k] = hx::round_count(walls[k]);
  for (int64_t k = 1; k <= s.nd4 - 1; ++k) {
    // First element of side row k: with na = 10 the rows start at 1, 21, 41. A negative na would
    // lead below 1 from the second row on, hence the lower test.
    const int64_t b = (k - 1) * 2 * s.na + 1;
    if (b < 1 || b > elem_count) break;  // later bases lie past the model
    if (hx::corner_coordinate(b, 1, 2) <= s.ylim) s.side_bases.push_back(k);
  }
  for (int64_t l = 1; l <= s.np10 - 1; ++l) {
    // Front rows follow the side rows directly. With na = 10, nd4 = 5 and nb = 30 the first starts
    // at 2 * 10 * 4 + 1 = 81 and the second at 141.
    if (2 * s.na * (s.nd4 - 1) + (l - 1) * 2 * s.nb + 1 > elem_count) break;
    s.front_rows = l;
  }
  // The pass counts are capped because fin_pipe_cards uses them as indexes into hx_pass.
  s.c3 = std::clamp<int64_t>(hx::round_count(hx_count_1), 0, hx::kPasses);
  s.c4 = std::clamp<int64_t>(hx::round_count(hx_count_2), 0, hx::kPasses);
  // The sign is dropped and the floor of 1 keeps the remainder in fin_pipe_faces from dividing by
  // zero.
  s.runs = std::max<int64_t>(1, std::llabs(hx::round_count(hx_fin_no)));
  s.first_pipe = hx_first_fin_elem + s.q * s.n;
  // 16 segments around the pipe, n - 1 layers and runs elements in each: n = 11 and runs = 2 give
  // 320.
  s.sp = 16 * (s.n - 1) * s.runs;
}

// The order matters: heights sets the burner flags that layers may clear, and qsum has to be known
// before regions picks the height limit.
Setup setup(int i) {
  Setup s;
  s.sus = TForm3::sus_kantai_check();
  if (s.sus) {
    s.casing4 = eight_noded_property(4);
    s.casing10 = eight_noded_property(10);
  }
  s.has34 = TForm5::real_kenti(3, 4);
  s.has100 = TForm5::real_kenti(100, 100);
  s.q = hx_quad_count;
  heights(s);
  ambient(s, i);
  layers(s, i);
  s.qsum = script(i, "q_q_quelbarn") + script(i, "f_q_quelbarn");
  s.sk = script(i, "sk_kyori");
  regions(s);
  return s;
}

// ---- the face groups ----

// What a walk does with a face and with a convection number.
class Walk {
 public:
  explicit Walk(const Setup& s) : s_(s) {}
  virtual ~Walk() = default;
  // The argument top selects nodes 5-8 of the element instead of 1-4, and p is the convection
  // number of the face.
  virtual void face(int64_t e, bool top, int64_t p) = 0;
  virtual void comment(int) {}
  // Convection numbers run downward. A group takes its number before it puts faces, and takes it
  // even if no face follows, because pass 3 writes a card set for it regardless.
  void take() { --n_; }
  int64_t n_ = 0;     // the convection counter
  int64_t f_ = 0;     // the face number
  std::array<int64_t, 4> count_{};  // faces of G9 per k
  // How many numbers burner_shell took for materials 10 and 40. shell_cards writes exactly that
  // many card sets.
  int64_t m10_ = 0, m40_ = 0;
  bool marking_ = false;

 protected:
  const Setup& s_;
};

bool marked(int64_t e) { return elem_flag.at(static_cast<std::size_t>(e), 2) != 0; }

// A mark keeps the element out of the later pass-wall groups. Indexes outside the model are
// dropped before the mark is written.
void put(Walk& w, int64_t e, bool top, int64_t p, bool mark) {
  if (!hx::element_exists(e)) return;
  if (mark) elem_flag.at(static_cast<std::size_t>(e), 2) = 1;
  w.face(e, top, p);
}

// Row r has two numbers, n_ - r for inner layers and n_ - r - q for the two end layers. With n_ =
// 1000 and q = 4, row 3 uses 997 inside and 993 at the ends. fin_cards gives the second number
// half the coefficient.
void fin_faces(Walk& w, const Setup& s) {
  for (int64_t j = 1; j <= s.n; ++j)
    for (int64_t r = 1; r <= s.q && static_cast<std::size_t>(r) < hx_quad_values.size(); ++r) {
      const int64_t e = hx_first_fin_elem + (j - 1) * s.q + r - 1;
      if (!hx::element_exists(e)) continue;
      const auto& v = hx_quad_values[static_cast<std::size_t>(r)];
      const double x = hx::corner_mean(e, 1);
      if (!(s.xlo < x && x < s.xhi && std::hypot(v[0], v[1]) > 1e-9 && s.nz1 <= j && j <= s.nz2)) continue;
      const bool end = j == s.nz1 || j == s.nz2;
      put(w, e, false, w.n_ - r - (end ? s.q : 0), true);
    }
  // The whole block of 2q numbers is used up even when rows were skipped, which keeps the counter
  // level with fin_cards.
  w.n_ -= 2 * s.q;
}

// Puts elements base + from to base + to, both included, under the current number. An empty range
// or one past the model simply puts nothing.
void range(Walk& w, int64_t base, int64_t from, int64_t to, bool top) {
  for (int64_t j = std::max<int64_t>(from, 1); j <= to && base + j <= elem_count; ++j) put(w, base + j, top, w.n_, true);
}

// Each row takes two numbers, or four when property 4 has eight-noded elements: both ranges on the
// first face, then both on the opposite face. side_cards has to write its cards in this order.
void side_walls(Walk& w, const Setup& s) {
  for (int64_t k : s.side_bases) {
    const int64_t base = (k - 1) * 2 * s.na;
    w.take();
    range(w, base, s.nv[1], s.nv[2], false);
    w.take();
    range(w, base, s.nv[3], s.nv[4], false);
    if (!s.casing4) continue;
    w.take();
    range(w, base, s.nv[1], s.nv[2], true);
    w.take();
    range(w, base, s.nv[3], s.nv[4], true);
  }
}

void front_walls(Walk& w, const Setup& s) {
  for (int64_t l = 1; l <= s.front_rows; ++l) {
    const int64_t base = 2 * s.na * (s.nd4 - 1) + (l - 1) * 2 * s.nb;
    w.take();
    range(w, base, s.nv[5], s.nv[6], false);
    w.take();
    range(w, base, s.nv[7], s.nv[8], false);
  }
}

void fin_pipe_faces(Walk& w, const Setup& s) {
  const int64_t total = (s.c3 + s.c4) * (s.n - 1) * 16 * s.runs;
  for (int64_t i = 0; i < total; ++i) {
    // One number serves runs consecutive elements. With 3 passes, n = 11 and runs = 2 there are
    // 960 faces and 480 numbers, as many as fin_pipe_cards writes.
    if (i % s.runs == 0) w.take();
    put(w, s.first_pipe + i, false, w.n_, true);
  }
}

void burner_shell(Walk& w, const Setup& s) {
  int64_t faces = 0;
  for (int64_t e = 1; e <= s.limit; ++e) {
    if (rec(e).material != 10) continue;
    // A new number starts at every 64th face, so 130 faces take 3 numbers. This lets shell_cards
    // raise the temperature step by step along the shell.
    if (faces++ % 64 == 0) {
      w.take();
      ++w.m10_;
    }
    put(w, e, s.casing10, w.n_, true);
  }
  if (s.c4 < 1) return;
  faces = 0;
  for (int64_t e = 1; e <= s.limit; ++e) {
    if (rec(e).material != 40) continue;
    if (faces++ % 64 == 0) {
      w.take();
      ++w.m40_;
    }
    put(w, e, false, w.n_, true);
  }
}

// The sign of the material is ignored. Nothing is marked here, so a later call with the same
// material finds the same elements again.
void unmarked_of(Walk& w, const Setup& s, std::int32_t material) {
  for (int64_t e = 1; e <= s.limit; ++e)
    if (!marked(e) && std::abs(rec(e).material) == material) put(w, e, false, w.n_, false);
}

void pass_walls(Walk& w, const Setup& s) {
  for (int64_t o = 1; o <= s.c3 + 1; ++o) {
    w.take();
    unmarked_of(w, s, static_cast<std::int32_t>(o + 10));
  }
  for (int64_t o = 1; o <= s.c4 + 1; ++o) {
    w.take();
    unmarked_of(w, s, static_cast<std::int32_t>(o + 40));
  }
  // With c3 = 2 the first loop covers materials 11 to 13, and this puts 13 once more. Those
  // elements get a second surface under a number of its own.
  w.take();
  unmarked_of(w, s, static_cast<std::int32_t>(s.c3 + 11));
}

void case_faces(Walk& w, const Setup& s) {
  // last_cards repeats this test. The two have to change together, or all later numbers shift by
  // one.
  if (!(s.limit < int64_t{elem_count} - 100)) return;
  w.take();
  for (int64_t e = s.limit + 1; e <= elem_count; ++e)
    if (rec(e).type == 1) put(w, e, false, w.n_, false);
}

// With yk = 100, k = 1 takes elements whose first corner lies between 83.9 and 99.9. As y[3] is 10
// above the lowest point of property 100, k = 3 covers mean heights from 3.5 below that point to
// 23.5 above it. A hot burner uses one common test for every k.
bool burner_face(const Setup& s, int64_t e, int k) {
  const std::int32_t p = rec(e).property;
  if (p != 4 && p != 100) return false;
  const double ym = hx::corner_mean(e, 2), y1 = hx::corner_coordinate(e, 1, 2), yk = s.y[static_cast<std::size_t>(k)];
  if (s.hot) return ym < -50 || std::fabs(ym - yk) < 0.1;
  return (!s.has100 && p == 4 && std::fabs(ym - yk) < 0.1) ||
         (s.has100 && p == 100 && k == 1 && std::fabs(y1 - (yk - 8.1)) < 8) ||
         (s.has100 && p == 100 && k == 3 && std::fabs(ym - s.y[3]) < 13.5);
}

void burner_surfaces(Walk& w, const Setup& s) {
  if (!s.has34) return;
  for (int k = 1; k <= 3; ++k) {
    if (!s.f[static_cast<std::size_t>(k)]) continue;
    w.take();
    for (int64_t e = 1; e <= elem_count; ++e)
      if (burner_face(s, e, k)) {
        ++w.count_[static_cast<std::size_t>(k)];
        put(w, e, false, w.n_, false);
      }
  }
}

// The order of the groups is a contract: pass 3 counts down through the same groups without
// looking at faces. A group added or moved here needs the same change in the card writers.
void walk_groups(Walk& w, const Setup& s) {
  fin_faces(w, s);
  w.comment(1);
  side_walls(w, s);
  w.comment(2);
  front_walls(w, s);
  fin_pipe_faces(w, s);
  burner_shell(w, s);
  pass_walls(w, s);
  case_faces(w, s);
  burner_surfaces(w, s);
}

std::array<std::int32_t, 4> face_nodes(int64_t e, bool top) {
  std::array<std::int32_t, 4> n{};
  for (int c = 0; c < 4; ++c) n[static_cast<std::size_t>(c)] = elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c + (top ? 5 : 1)));
  return n;
}

class Surfaces : public Walk {
 public:
  using Walk::Walk;
  // The surface identifiers start at elem_count + 1, above the element indexes. The convection
  // number is not written here; the CONV card of pass 2 carries it under the same identifier.
  void face(int64_t e, bool top, int64_t) override {
    const auto c = face_nodes(e, top);
    card_line("CHBDYG," + num(f_) + ",,AREA4,");
    card_line("," + num(c[0]) + "," + num(c[1]) + "," + num(c[2]) + "," + num(c[3]));
    ++f_;
  }
  void comment(int which) override {
    std::string text = which == 1 ? "$$$ Sokumen-Real-4  " : "$$$ Shoumen-Real-3  ";
    for (int k = which == 1 ? 1 : 5; k <= (which == 1 ? 4 : 8); ++k) text += "  NV" + num(k) + "=" + num(s_.nv[static_cast<std::size_t>(k)]);
    text += " $$$";
    // This total is the number of elements in the side rows, and thus the offset at which the
    // front rows begin.
    if (which == 2) text += "  Sokumen kei=" + num((s_.nd4 - 1) * 2 * s_.na);
    card_line(text);
  }
};

class Convections : public Walk {
 public:
  using Walk::Walk;
  void face(int64_t, bool, int64_t p) override {
    // The number p stands twice: as the PCONV property and as the ambient point, whose temperature
    // emit fixes with an SPC card.
    card_line("CONV," + num(f_) + "," + num(p) + ",,," + num(p));
    ++f_;
  }
};

// ---- pass 3 ----

struct Pass3 {
  const Setup& s;
  int64_t n;
  // Steps down first and then writes, mirroring take followed by put in the walks.
  void card(double h, double t) {
    --n;
    emit(n, h, t);
  }
  void emit(int64_t p, double h, double t) {
    card_line("PCONV," + num(p) + "," + num(p));
    // The film coefficient H is the fifth field of MAT4, after conductivity, heat capacity and
    // density, which stay blank.
    card_line("MAT4," + num(p) + ",,,," + r8(h));
    card_line("SPC,1," + num(p) + ",1," + r8(t));
  }
};

void fin_cards(Pass3& p) {
  const double e = radiation_blend(), c = 0.00345;
  // The division by hx_mesh_c48 relies on refuse_without_film_divisor having run before.
  const double a = (1 - e) * c * hx_mesh_factor, b = c * e * hx_mesh_factor / hx_mesh_c48;
  for (int64_t r = 1; r <= p.s.q; ++r) {
    // Rows beyond the table are written with zeros instead of being skipped, so that each row
    // keeps its two numbers.
    const std::array<double, 3> v =
        static_cast<std::size_t>(r) < hx_quad_values.size() ? hx_quad_values[static_cast<std::size_t>(r)] : std::array<double, 3>{};
    // With a blend of 0, a mesh factor of 1 and a vector of length 4, h is 2 * 2.3 * 0.00345 =
    // 0.01587, and the end layers get half of it.
    const double h = 2 * (0.5 * std::hypot(v[0], v[1]) + 0.3) * ((v[2] + 273) * b + a);
    p.emit(p.n - r, h, v[2]);
    p.emit(p.n - r - p.s.q, h / 2, v[2]);
  }
  p.n -= 2 * p.s.q;
}

// Merges two parallel films into one: the coefficients add up and the temperature is their
// weighted mean. Equal films at 60 and 100 give 80. If both are zero, t returns tg to avoid a
// division by zero.
struct WallFilm {
  double den1 = 1.0 / 300, den2 = 0;
  double h() const { return den1 + den2; }
  double t(double tg, double tw) const { return h() != 0 ? (tg * den1 + tw * den2) / h() : tg; }
};

void side_cards(Pass3& p, const WallFilm& w) {
  std::string temperatures;
  for (int64_t k : p.s.side_bases) {
    const double y = hx::corner_coordinate((k - 1) * 2 * p.s.na + 1, 1, 2);
    const double right = std::max(50.0, TForm1::define_Kondo_migi(y)), left = std::max(50.0, TForm1::define_Kondo_hida(y));
    temperatures += " " + real(right).substr(0, 6);
    // Right belongs to the first column range of side_walls and left to the second. tw is a copy,
    // so setting it to 20 leaves right and left unchanged for the cards below.
    for (double tw : {right, left}) {
      double tg = 60;
      if (p.s.qsum <= 1) tg = tw = 20;
      if (p.s.casing4) {
        p.card(w.den1, tg);
      } else {
        p.card(w.h(), w.t(tg, tw));
      }
    }
    // Eight-noded walls have a surface on each face, so the two films are written separately
    // instead of merged, giving four cards per row.
    if (p.s.casing4) {
      p.card(w.den2, right);
      p.card(w.den2, left);
    }
  }
  card_line("$$$ dennnetu kaisi 3 Kabe Zenmen $$$" + temperatures);
}

void front_cards(Pass3& p, const WallFilm& w) {
  for (int64_t l = 1; l <= p.s.front_rows; ++l) {
    const double y = hx::corner_coordinate(2 * p.s.na * (p.s.nd4 - 1) + (l - 1) * 2 * p.s.nb + 1, 1, 2);
    const double wall = std::max(TForm1::define_Kondo_migi(y), TForm1::define_Kondo_hida(y));
    for (double dz : {hx_head_values[77][0], hx_head_values[77][4]}) {
      double tg = 60, tw = wall;
      // With both temperatures at 20 the merged temperature is 20 too, whatever the film weights.
      if (std::fabs(dz) >= 10 || p.s.qsum <= 1) tg = tw = 20;
      p.card(w.h(), w.t(tg, tw));
    }
  }
}

double temp(int64_t r, int64_t c) { return table_cell(hx_temp_rows, r, c); }
double film(int64_t r, int64_t c) { return table_cell(hx_film_rows, r, c); }
// A factor below 0.001, zero included, counts as not given and leaves the films unscaled.
double film_scale() { return hx_head_values[76][0] < 0.001 ? 1.0 : hx_head_values[76][0]; }
bool lean() { return std::fabs(hx_head_values[26][0]) <= 3; }

// Temperature rise per convection number. A difference of 80 over 2 numbers gives 80 / (2 * 40) =
// 1; fewer than two passes give no rise.
double slope(const Setup& s, int m, int64_t steps) {
  const int64_t c = m == 3 ? s.c3 : s.c4;
  if (c < 2) return 0;
  return (temp(c + 1, 13 + m) - temp(0, 13 + m)) / (static_cast<double>(std::max<int64_t>(1, steps)) * 40);
}

// The coefficient and temperature of one fin-pipe segment at mean height ym in layer l.
std::pair<double, double> segment(const Setup& s, double ym, int64_t l, double ts, double te, double sf) {
  // Position of the layer between nz1 and nz2, held within 0..1. With nz1 = 5, nz2 = 25, layer 10
  // and temperatures 40 to 80, t is 0.25 and the result 50.
  double t = static_cast<double>(l - s.nz1) / (s.nz2 > s.nz1 ? static_cast<double>(s.nz2 - s.nz1) : 1.0);
  t = std::clamp(t, 0.0, 1.0);
  double temperature = (1 - t) * ts + t * te, h = sf;
  const double rh = 0.5 * hx::sv(2);
  const auto level = [&](double a) { return 0.2 - std::sin(a) * rh; };
  const double pi = std::numbers::pi;
  if (hx::sv(5) > 0.01 && ym < level(pi / 16)) {
    // The limits fall from test to test and the last hit wins, so the order must stay. With sv(2)
    // = 20 they are about -1.75, -8.1 and -9.6; a segment at -9 gets 0.85 * sf * sv(17).
    h = sf * hx::sv(17);
    if (ym < level(5 * pi / 16)) h = 0.85 * sf * hx::sv(17);
    if (ym < level(7 * pi / 16)) h = 0.7 * sf * hx::sv(17);
  }
  if (ym <= rh && lean()) {
    // Each step starts from base, so the corrections replace one another instead of adding up.
    const double base = temperature;
    if (ym < level(pi / 16)) temperature = base - 10;
    if (ym < level(3 * pi / 16)) temperature = base - 20;
    if (ym < level(5 * pi / 16)) temperature = base - 30;
    if (ym > 0.2 + std::sin(pi / 16) * rh) temperature = base + 10;
  }
  return {h, temperature};
}

void fin_pipe_cards(Pass3& p) {
  const double w = film_scale();
  for (int m = 3; m <= 4; ++m) {
    const int64_t rows = m == 3 ? p.s.c3 : p.s.c4;
    for (int64_t k = 1; k <= rows; ++k) {
      const int64_t pipe = hx_pass[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)].row;
      double ts = temp(k, 19 + m), te = temp(k, 22 + m);
      // Even pipe rows swap the end temperatures, so the direction alternates from row to row.
      if (pipe % 2 == 0) std::swap(ts, te);
      double fr = film(k, m);
      if (m == 3) fr = std::max(fr, 0.07);
      const double sf = fr * 0.15 * w;
      // The passes of the second group lie behind all c3 passes of the first. With c3 = 3 and 320
      // elements per pass, the first of them starts 960 elements after first_pipe.
      const int64_t row = m == 3 ? k : p.s.c3 + k;
      const int64_t e0 = p.s.first_pipe + (row - 1) * p.s.sp;
      card_line("$$$ dennnetu fin_Pipe $$$" + f6(hx_head_values[26][0]) + " nf1=" + num(e0) + " " + " pelem_16=" + num(p.s.sp) +
           " " + num(k) + "," + num(pipe) + "=" + f6(ts) + "-" + f6(te) + "   " + f6(sf));
      // Segments outside and layers inside follow the element order of fin_pipe_faces. Swapping
      // the loops would give the numbers to the wrong pipe parts.
      for (int64_t seg = 1; seg <= 16; ++seg) {
        const double ym = hx::corner_mean(e0 + (seg - 1) * (p.s.n - 1) * p.s.runs, 2);
        for (int64_t l = 1; l <= p.s.n - 1; ++l) {
          const auto [h, t] = segment(p.s, ym, l, ts, te, sf);
          p.card(h, t);
        }
      }
    }
  }
}

void shell_cards(Pass3& p, const Walk& counts, int i) {
  const double w = film_scale();
  const double d3 = slope(p.s, 3, counts.m10_), d4 = slope(p.s, 4, counts.m40_);
  double h = lean() ? 0 : film(1, 3) * 0.15 * w, t = script(i, "q_t_quelbarn");
  for (int64_t k = 0; k < counts.m10_; ++k, t += d3) p.card(h, t);
  const bool no_second = script(i, "f_q_quelbarn") == 0;
  h = film(1, 4) * 0.15;
  t = script(i, "f_t_quelbarn");
  if (no_second) {
    t = 60;
    h = 0.001 * hx_mesh_c38;
  }
  // Applied after the default for a missing second burner, so the zero film wins while the
  // temperature of 60 stays.
  if (lean()) h = 0;
  card_line("$$$$$ dennnetu furo suikan  $$$$$  " + r8(h));
  for (int64_t k = 0; k < counts.m40_; ++k, t += d4) p.card(h, t);
}

void pass_wall_cards(Pass3& p, int i) {
  const bool no_second = script(i, "f_q_quelbarn") == 0;
  for (int m = 3; m <= 4; ++m) {
    const int64_t c = m == 3 ? p.s.c3 : p.s.c4;
    for (int64_t o = 1; o <= c + 1; ++o) {
      // The loop runs one wall past the last pass, and that wall reuses the data of the last pass.
      const int64_t j = std::min(o, c);
      double h = film(j, m) * 0.15, t = 0.9 * temp(j, 13 + m) + 0.1 * temp(j + 1, 13 + m);
      if (m == 4 && no_second) {
        t = 60;
        h = 0.001 * hx_mesh_c38;
      }
      if (lean()) h = 0;
      p.card(h, t);
    }
  }
  // Belongs to the extra number at the end of pass_walls. Neighbouring temperatures of 100 and 200
  // give 140 here, against 110 in the loop above.
  p.card(lean() ? 0 : film(p.s.c3, 3) * 0.15, 0.6 * temp(p.s.c3, 16) + 0.4 * temp(p.s.c3 + 1, 16));
}

void last_cards(Pass3& p) {
  if (p.s.limit < int64_t{elem_count} - 100) p.card(0.01, p.s.tcase);
  if (!p.s.has34) return;
  const bool cool = p.s.has100 && !p.s.hot;
  // A cool burner with property 100 replaces the temperature chosen in ambient, and below also the
  // coefficients of surfaces 1 and 3. With qk = 200 surface 3 falls from 2 to 0.1.
  const double tburn = cool ? 300 : p.s.tburn;
  const std::array<double, 4> h = {0, 0.01 * p.s.qk, 0.1 * p.s.qj, 0.01 * p.s.qk};
  for (int k = 1; k <= 3; ++k) {
    if (!p.s.f[static_cast<std::size_t>(k)]) continue;
    double hk = h[static_cast<std::size_t>(k)], t = tburn;
    if (cool && k == 1) hk = 0.001 * p.s.qj;
    if (cool && k == 3) {
      hk = 0.0005 * p.s.qk;
      t = 30;
    }
    p.card(hk, t);
  }
}

std::string first_comment(const Setup& s) {
  return "$$$ dennetu kaisi $$$ fr_kyu(1,2)=(" + r8(s.qk) + "," + r8(s.qj) + " ) douy(1,2)=" + r8(s.y[1]) + "," + r8(s.y[2]);
}

bool refuse_without_film_divisor() {
  if (hx_mesh_c48 > 0) return false;
  out_text_file.fail(ui_english ? std::string("NEi heat cards: the film divisor of the design (AST line) is 0 or missing")
                                : words::J("NEi伝熱条件: 設計データ(AST行)の膜係数の除数が0か、ありません"));
  return true;
}

}  // namespace

void TForm1::Save_Dennetu_NEi(int i) {
  if (hx::heat_cards_refused(true) || refuse_without_film_divisor()) return;
  const Setup s = setup(i);
  card_line(first_comment(s));
  card_line("$$$   j=1 NZ=" + num(s.nz1) + "  j=2 NZ=" + num(s.nz2) + " $$$");
  // Cleared once for both walks. All marking groups come before pass_walls, so pass 2 finds the
  // same unmarked elements as pass 1 did.
  for (int64_t e = 1; e <= elem_count; ++e) elem_flag.at(static_cast<std::size_t>(e), 2) = 0;
  const int64_t nodemax = TForm2::Nodemax();
  Surfaces surfaces(s);
  surfaces.f_ = int64_t{elem_count} + 1;
  surfaces.n_ = nodemax;
  walk_groups(surfaces, s);
  card_line(first_comment(s) + " kosuu=(" + num(surfaces.count_[1]) + "," + num(surfaces.count_[2]) + ")");
  Convections convections(s);
  // Face and convection counters restart at the values of pass 1; only then does each CONV card
  // meet its own surface.
  convections.f_ = int64_t{elem_count} + 1;
  convections.n_ = nodemax;
  walk_groups(convections, s);
  Pass3 p{s, nodemax};
  fin_cards(p);
  WallFilm w;
  w.den2 = 0.005 * hx_mesh_c38 / 10;
  // A distance below 1.8 weakens the wall film in proportion: 0.9 halves it.
  if (s.sk < 1.8) w.den2 *= s.sk / 1.8;
  card_line("$$$$$ dennnetu kaisi 2 Kabe Sokumen $$$$$  den2=" + real(w.den2) + " den1=" + real(w.den1) + " sk_kyori=" + real(s.sk));
  side_cards(p, w);
  front_cards(p, w);
  fin_pipe_cards(p);
  shell_cards(p, convections, i);
  pass_wall_cards(p, i);
  last_cards(p);
  // A built-in check: the two g1 values and the two e1 values agree when all passes stayed in
  // step.
  card_line("$$$$Nstart=" + num(nodemax) + " g1,g1x=  (" + num(p.n) + "," + num(convections.n_) + ")    e1,e1x= (" +
       num(convections.f_) + "," + num(surfaces.f_) + ")   " + num(s.c3) + "-" + num(s.c4));
  card_line("$$$$" + real(s.qk) + "  " + real(s.qj) + "  douy[1]=" + real(s.y[1]) + "  douy[3]=" + real(s.y[3]));
}

}  // namespace rv
