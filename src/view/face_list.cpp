#include "view/face_list.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/work_sharing.h"
#include "results/contour_range.h"
#include "shell/capacities.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/bar_tubes.h"
#include "view/face_list_cache.h"
#include "view/face_twins.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/node_columns.h"
#include "import/face_numbering.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using Slots = std::array<int, 4>;

// Faces of each solid kind as connectivity slots; face 1 is always slots 1-4.
constexpr Slots kTetra[] = {{1, 2, 3, 3}, {2, 1, 4, 4}, {3, 2, 4, 4}, {1, 3, 4, 4}};
constexpr Slots kPyramid[] = {{1, 2, 3, 4}, {2, 1, 5, 5}, {3, 2, 5, 5}, {4, 3, 5, 5}, {1, 4, 5, 5}};
constexpr Slots kWedge[] = {{1, 2, 3, 4}, {5, 6, 2, 1}, {6, 7, 3, 2}, {8, 5, 1, 4}, {7, 6, 5, 5}};
constexpr Slots kHexa[] = {{1, 2, 3, 4}, {5, 6, 2, 1}, {6, 7, 3, 2},
                           {7, 8, 4, 3}, {8, 5, 1, 4}, {8, 7, 6, 5}};

enum class Shape { Shell, Bar, Tetra, Pyramid, Wedge, Hexa, Other };

Shape shape_of(std::int32_t i) {
  const int kind = elem_conn.at(i, 0);
  const ElemRecord& r = elem_rec[i];
  switch (kind) {
    case 2: return Shape::Bar;
    case 4: return r.property >= 1 ? Shape::Shell : Shape::Tetra;
    case 5: return Shape::Pyramid;
    case 6: return Shape::Wedge;
    case 8: return r.type <= -1 ? Shape::Shell : Shape::Hexa;
    default: return Shape::Other;
  }
}

std::span<const Slots> solid_faces(Shape s) {
  switch (s) {
    case Shape::Tetra: return kTetra;
    case Shape::Pyramid: return kPyramid;
    case Shape::Wedge: return kWedge;
    case Shape::Hexa: return kHexa;
    default: return {};
  }
}

// Solver face number of program face c (1-based) of a solid shape.
int solver_face(Shape s, int c) {
  switch (s) {
    case Shape::Tetra: return face_no_tetra[c];
    case Shape::Pyramid: return face_no_pyramid[c];
    case Shape::Wedge: return face_no_wedge[c];
    case Shape::Hexa: return face_no_hexa[c];
    default: return c;
  }
}

enum class Builder { Mac, Px3, Px2f, Px2t };

struct Rules {
  Builder builder;
  int mm = 1;
};

// Entries an element may use: below |cap_face| - 400 and with room for the axis entries
// after them (face_flag has |cap_face| rows, face_list |cap_face| + 1).
std::int32_t element_room() {
  const std::int32_t rows = static_cast<std::int32_t>(
      std::min<std::size_t>(face_flag.rows(), face_list.empty() ? 0 : face_list.size() - 1));
  return rows - 1 - axis_entry_count();
}

std::int32_t attribute(std::int32_t i, const Rules& r) {
  const ElemRecord& e = elem_rec[i];
  int which = view_elem_attr;
  if (r.builder == Builder::Mac) {
    if (r.mm == 0) which = 1;
    else if (r.mm == 2 || r.mm == 4) return std::abs(e.label);
  }
  switch (which) {
    case 2: return std::abs(e.material);
    case 3: return std::abs(e.type);
    default: return std::abs(e.property);
  }
}

bool all_shown(const FaceEntry& f) {
  for (int c = 0; c < 4; ++c)
    if (f.corner[c] < 1 || node_flag.at(f.corner[c], 1) == 0) return false;
  return true;
}

std::uint8_t element_mark(std::int32_t i, const Rules& r) {
  if (r.builder == Builder::Mac) {
    if (i < sel_elem_index_floor) return 0;
    return r.mm == 0 ? 1 : elem_flag.at(i, 1);
  }
  return elem_flag.at(i, 1);
}

std::uint8_t face_mark(std::int32_t i, const FaceEntry& f, const Rules& r) {
  if (r.builder == Builder::Px3 && view_mode < 61) return all_shown(f) ? 1 : 0;
  return element_mark(i, r);
}

// The node slots of the labels of one connectivity row, each looked up once however many
// faces share it. A builder that skips empty slots gets 0 (the corner it leaves) for a label
// below 1.
class RowCorners {
 public:
  RowCorners(std::int32_t row, const Rules& r)
      : row_(row), skip_empty_(r.builder == Builder::Mac || r.builder == Builder::Px3) {}
  std::int32_t operator()(int s) {
    const auto bit = 1u << s;
    if (!(known_ & bit)) {
      const std::int32_t label = elem_conn.at(row_, static_cast<std::size_t>(s));
      slot_[static_cast<std::size_t>(s)] = skip_empty_ && label < 1 ? 0 : node_slot(label);
      known_ |= bit;
    }
    return slot_[static_cast<std::size_t>(s)];
  }

 private:
  std::int32_t row_;
  bool skip_empty_;
  unsigned known_ = 0;
  std::array<std::int32_t, 16> slot_{};
};

// Writes the corners of entry f from the slots of a connectivity row.
void set_corners(FaceEntry& f, RowCorners& row, const Slots& slots, int count) {
  for (int c = 0; c < count; ++c) f.corner[c] = row(slots[static_cast<std::size_t>(c)]);
}

void show_capacity_message(const Rules& r) {
  const std::string N = std::to_string(face_capacity());
  if (r.builder == Builder::Mac) {
    if (face_build_count != 1 && face_build_count != 5) return;
    platform::message_box(ui_english ? "Num of surface exceed limitation " + N
                                     : "要素面数 " + N + " 超　" + " 現在値 " + std::to_string(face_count) +
                                           " 要素数 " + std::to_string(elem_count) +
                                           "　初期設定にて　要素面数拡大 が必要です");
  } else if (r.builder == Builder::Px2t) {
    platform::message_box("（PX2T）要素面数が面数上限=" + N + " 超えています　初期設定にて拡張 が必要です");
  }
}

void show_tube_refusal() {
  platform::message_box(ui_english ? "Bars are drawn without tubes: the node table has no rows left for them."
                                   : "節点配列に余裕がないため、バーを描画できません。",
                        "", platform::MsgKind::Warning);
}

// Faces element i adds to the list.
int faces_needed(Shape s, const Rules& r) {
  if (s == Shape::Bar) return 8;
  if (r.builder == Builder::Px2t) return 1;
  const auto faces = solid_faces(s);
  return faces.empty() ? 1 : static_cast<int>(faces.size());
}

// Where an element loop puts its faces: entries from `count` + 1 on, `count` moving on with
// each face, and the elements marked shown counted in `marked`. The list's own counters for
// the loop on one thread, a run's own for a run of a shared loop.
struct FaceCursor {
  std::int32_t& count;
  std::int32_t& marked;
};

// The connectivity row whose nodes a Mac build of `mm` takes for element i: a shell result's
// other surface row `shift` further on (TForm11::define_e_shift) where the table has it.
std::int32_t corner_row(std::int32_t i, const Rules& r, std::int32_t shift) {
  if (!(r.builder == Builder::Mac && r.mm == 1)) return i;
  const std::int32_t shifted = i + shift;
  return shifted >= 1 && static_cast<std::size_t>(shifted) < elem_conn.rows() ? shifted : i;
}

// Appends the faces of region element i. False when the element added nothing.
bool add_element(std::int32_t i, const Rules& r, std::int32_t shift, FaceCursor at, bool& tube_refused) {
  const Shape s = shape_of(i);
  const bool solid = !solid_faces(s).empty();
  if (r.builder == Builder::Px2t && view_shade_mode == -3 && (s == Shape::Tetra || s == Shape::Pyramid))
    return false;
  const std::int32_t key = attribute(i, r);
  const int kind = elem_conn.at(i, 0);
  const std::int32_t k = ++at.count;
  FaceEntry& f = face_list[k];
  f = FaceEntry{f.twin, static_cast<std::int32_t>(key), {0, 0, 0, 0}};
  const std::int32_t row = corner_row(i, r, shift);
  Slots first{1, 2, 3, 4};
  if (r.builder == Builder::Px2t && view_shade_mode == -3 && (s == Shape::Wedge || s == Shape::Hexa))
    first = {8, 7, 6, 5};
  RowCorners own(i, r);
  RowCorners shifted(row, r);
  set_corners(f, row == i ? own : shifted, first, std::clamp(kind, 0, 4));
  if (s == Shape::Tetra || kind == 3) f.corner[3] = f.corner[2];
  const std::uint8_t mark = face_mark(i, f, r);
  face_flag.at(k, 1) = mark;
  if (s == Shape::Bar && !build_bar_tube(k, elem_conn.at(i, 1), elem_conn.at(i, 2))) {
    tube_refused = true;
    --at.count;
    return false;
  }
  if (mark && r.builder != Builder::Px3) ++at.marked;
  if (!solid) return true;
  auto solid_key = [&](int c) -> std::int32_t {
    switch (r.builder) {
      case Builder::Mac: return -key;
      case Builder::Px3: return view_shade_mode <= -1 ? -key : -std::abs(solver_face(s, c));
      default: return -std::abs(solver_face(s, c));
    }
  };
  f.color_key = solid_key(1);
  if (r.builder == Builder::Px2t) return true;
  const auto faces = solid_faces(s);
  for (int c = 2; c <= static_cast<int>(faces.size()); ++c) {
    const std::int32_t kc = ++at.count;
    FaceEntry& g = face_list[kc];
    g = FaceEntry{g.twin, solid_key(c), {0, 0, 0, 0}};
    set_corners(g, own, faces[static_cast<std::size_t>(c - 1)], 4);
    face_flag.at(kc, 1) = r.builder == Builder::Px3 ? face_mark(i, g, r) : mark;
  }
  return true;
}

void progress_start() {
  ProgressBar1.Max = std::max<std::int32_t>(elem_count, 100);
  ProgressBar1.Position = 0;
  ProgressBar1.Show();
  para_combo.Hide();
}

void progress_step(std::int32_t i) {
  const std::int32_t every = std::max<std::int32_t>(elem_count / 8, 100);
  if (i % every == 0) ProgressBar1.Position = std::min(i, ProgressBar1.Max);
}

// The build's steps before the element loop.
void begin_build(const Rules& r) {
  if (!(r.builder == Builder::Mac && r.mm == 0)) sel_region_elem_count = TForm2::count_en_2();
  view_resort = true;
  face_count = 0;
  node_bar_count = 0;
  if (r.builder != Builder::Px3) sel_elem_count = 0;
  const bool counted_build = r.builder == Builder::Mac || r.builder == Builder::Px3;
  if (counted_build && elem_count > 0) ++face_build_count;
  if (r.builder == Builder::Mac && r.mm == 2)
    for (std::int32_t i = 1; i <= elem_count; ++i) elem_flag.at(i, 1) = elem_flag.at(i, 2);
  if (r.builder == Builder::Mac && r.mm == 4)
    for (std::int32_t i = 1; i <= elem_count; ++i) elem_flag.at(i, 1) = elem_flag.at(i, 4) ? 0 : 1;
  if (r.builder == Builder::Px2f) Panel30.Font.Color = platform::clRed;
  if (r.builder == Builder::Mac && r.mm == 0) progress_start();
  Define_Barr_Moto();
}

// Below this many elements the loop runs on the calling thread alone.
constexpr std::size_t kElementsForHelpers = 20000;

// What the elements of one run of a shared loop add: their faces, the faces of the last region
// element among them, and whether one of them is a bar (whose tube adds nodes as well).
struct RunFaces {
  std::int64_t faces = 0;
  std::int32_t last_needs = 0;
  bool bar = false;
};

RunFaces count_run_faces(std::int32_t first, std::int32_t last, const Rules& r) {
  RunFaces run;
  for (std::int32_t i = first; i <= last; ++i) {
    if (!sel_region.at(i, 2)) continue;
    const Shape s = shape_of(i);
    run.bar = run.bar || s == Shape::Bar;
    run.last_needs = faces_needed(s, r);
    run.faces += run.last_needs;
  }
  return run;
}

// The rows of the tables a shared loop reads or writes, up to the last it uses, given the
// start values still due to them, so that no thread writes them as it reads.
void settle_rows_for_shared_loop(std::int32_t last_face, std::int32_t shift) {
  const auto settle = [](auto& table, std::int64_t row) {
    row = std::min<std::int64_t>(row, static_cast<std::int64_t>(table.rows()) - 1);
    if (row >= 1) table.at(static_cast<std::size_t>(row), 0);
  };
  settle(sel_region, elem_count);
  settle(elem_flag, elem_count);
  settle(elem_conn, std::int64_t{elem_count} + std::max(shift, 0));
  settle(face_flag, last_face);
  const std::int64_t records = std::min<std::int64_t>(elem_count, static_cast<std::int64_t>(elem_rec.size()) - 1);
  if (records >= 1) elem_rec[static_cast<std::size_t>(records)];
}

// The element loop of a Mac build of a large model on a few threads, each taking a run of
// elements and writing their faces where the loop on one thread puts them: each run's faces
// are counted first. Taken only where every region element adds its faces and nothing else:
// no bar among them and room for all; false (nothing done) otherwise.
bool add_elements_shared(const Rules& r, std::int32_t stop_at, std::int32_t room) {
  if (r.builder != Builder::Mac) return false;
  const std::size_t runs = platform::sharing_threads(static_cast<std::size_t>(std::max(elem_count, 0)), kElementsForHelpers);
  if (runs < 2) return false;
  const std::int32_t shift = TForm11::define_e_shift();
  settle_rows_for_shared_loop(0, shift);
  std::vector<RunFaces> counted(runs);
  platform::run_shared_slots(elem_count, runs, [&](std::size_t p, std::int32_t first, std::int32_t last) {
    counted[p] = count_run_faces(first, last, r);
  });
  std::int64_t total = face_count;
  std::int32_t last_needs = 0;
  std::vector<std::int32_t> start(runs), marked(runs, 0);
  for (std::size_t p = 0; p < runs; ++p) {
    if (counted[p].bar) return false;
    start[p] = static_cast<std::int32_t>(total);
    total += counted[p].faces;
    if (counted[p].faces > 0) last_needs = counted[p].last_needs;
  }
  // The loop on one thread stops at the first element that finds the list full: as the count
  // only grows, none does when the last region element does not.
  if (total > room || total - last_needs >= stop_at) return false;
  settle_rows_for_shared_loop(static_cast<std::int32_t>(total), shift);
  platform::run_shared_slots(elem_count, runs, [&](std::size_t p, std::int32_t first, std::int32_t last) {
    // Counted here and stored once: the runs' counters side by side would share a cache line.
    std::int32_t count = start[p], marks = 0;
    bool tube_refused = false;
    for (std::int32_t i = first; i <= last; ++i)
      if (sel_region.at(i, 2)) add_element(i, r, shift, {count, marks}, tube_refused);
    marked[p] = marks;
  });
  face_count = static_cast<std::int32_t>(total);
  for (const std::int32_t m : marked) sel_elem_count += m;
  return true;
}

// The progress bar where the loop on one thread leaves it.
void progress_after_loop() {
  const std::int32_t every = std::max<std::int32_t>(elem_count / 8, 100);
  const std::int32_t last = elem_count / every * every;
  if (last >= 1) progress_step(last);
}

// The element loop. False when the list was cut at its capacity or a bar refused its tube.
bool add_elements(const Rules& r) {
  const std::int32_t stop_at = face_capacity() - 400;
  const std::int32_t room = element_room();
  const bool progress = r.builder == Builder::Mac && r.mm == 0;
  if (add_elements_shared(r, stop_at, room)) {
    if (progress) progress_after_loop();
    face_count_all = face_count;
    return true;
  }
  const std::int32_t shift = TForm11::define_e_shift();
  bool tube_refused = false, complete = true;
  for (std::int32_t i = 1; i <= elem_count; ++i) {
    if (progress) progress_step(i);
    if (!sel_region.at(i, 2)) continue;
    const Shape s = shape_of(i);
    if (face_count >= stop_at || face_count + faces_needed(s, r) > room) {
      show_capacity_message(r);
      complete = false;
      break;
    }
    if (r.builder == Builder::Px2f && elem_conn.at(i, 0) > 2) Panel30.Font.Color = platform::clBlack;
    add_element(i, r, shift, {face_count, sel_elem_count}, tube_refused);
  }
  face_count_all = face_count;
  if (tube_refused) show_tube_refusal();
  return complete && !tube_refused;
}

void end_build(const Rules& r) {
  if (r.builder == Builder::Mac) {
    ProgressBar1.Position = 1;
    ProgressBar1.Hide();
    para_combo.Visible = Button4.Visible;
  }
}

// Builds the whole list; true when the list holds every region element's faces and no tube.
bool build(const Rules& r) {
  begin_build(r);
  const bool complete = add_elements(r);
  end_build(r);
  return complete && node_bar_count == 0;
}

FaceBuildKey build_key(const Rules& r) {
  return {static_cast<int>(r.builder), r.mm, view_elem_attr, view_mode, sel_elem_index_floor, element_room(),
          face_capacity(), face_twins_revision, face_build_tables_stamp()};
}

// A build followed by the outer-face reduction. The entries the reduction keeps whatever the
// view are kept for the next build of the same model with the same settings: that one only
// picks the faces that look at the viewer (the elements' own bar tubes, which follow the
// view's scale, and a shifted result row are built each time).
void build_outer_faces(const Rules& r) {
  const bool keepable = TForm11::define_e_shift() == 0;
  begin_build(r);
  const FaceBuildKey key = keepable ? build_key(r) : FaceBuildKey{};
  if (const KeptFaces* kept = keepable ? kept_faces_for(key) : nullptr) {
    face_count_all = kept->built;
    sel_elem_count = kept->marked;
    if (r.builder == Builder::Px2f) Panel30.Font.Color = kept->panel_colour;
    end_build(r);
    TForm3::keep_facing(kept->faces);
    return;
  }
  const bool complete = add_elements(r);
  end_build(r);
  if (!keepable || !complete || node_bar_count != 0) {
    forget_kept_faces();
    TForm3::mele_redu_all();
    return;
  }
  KeptFaces kept{key, TForm3::faces_kept_whatever_the_view(), face_count_all, sel_elem_count, Panel30.Font.Color};
  TForm3::keep_facing(kept.faces);
  keep_faces(std::move(kept));
}

}  // namespace

std::int32_t face_capacity() { return cap_face < 0 ? -cap_face : cap_face; }

std::int32_t axis_entry_count() { return 3 * view_axis_divisions + 14; }

void men_make_mac(int mm) {
  if (mm == 1) return build_outer_faces({Builder::Mac, 1});
  // The twin search that follows a build for it writes the twin fields again.
  if (mm == 0) ++face_twins_revision;
  build({Builder::Mac, mm});
  if (mm != 0) TForm3::mele_redu_all();
}

void Men_make_px3() {
  build({Builder::Px3});
  if (view_mode == 11) TForm3::mele_redu_all3();
  else TForm3::mele_redu_all();
}

void men_make_px2f() { build_outer_faces({Builder::Px2f}); }

void Men_make_px2t() { build({Builder::Px2t}); }

void byouga_byouga() {
  if (!tbyouga.Checked) return;
  if (std::abs(sel_strip_column - 28) <= 1.01 || view_mode > 70) Men_make_px3();
  else if (view_shade_mode < 0) {
    if (mesh_but.BevelOuter == platform::Bevel::Lowered) Men_make_px2t();
    else men_make_mac(1);
  } else {
    men_make_px2f();
  }
}

bool men_make_jiku() {
  const int D = view_axis_divisions;
  const std::int32_t k0 = face_count;
  const std::int32_t last = k0 + axis_entry_count();
  if (last >= static_cast<std::int32_t>(face_flag.rows()) ||
      static_cast<std::size_t>(last) >= face_list.size() ||
      static_cast<std::size_t>(last) >= face_depth.size() ||
      view_axis_points.size() < static_cast<std::size_t>(D) + 7)
    return false;
  std::int32_t k = k0;
  auto add = [&](int L, int p2, int p3, int p4) {
    ++k;
    face_list[k] = FaceEntry{face_list[k].twin, k, {L, p2, p3, p4}};
    face_flag.at(k, 0) = 0;
    face_flag.at(k, 1) = 0;
    face_depth[k] = -2 * (view_axis_points[p2 - 1][15 + L - 1] + view_axis_points[p3 - 1][15 + L - 1]);
  };
  for (int L = 1; L <= 3; ++L)
    for (int j = 1; j <= D + 1; ++j) add(L, j, j + 1, j == D + 1 ? D + 3 : j + 1);
  for (int L = 1; L <= 3; ++L) add(L, D + 1, D + 3, D + 2);
  add(1, D + 4, D + 5, D + 5);
  add(1, D + 6, D + 7, D + 7);
  add(2, D + 4, D + 5, D + 5);
  add(2, D + 4, D + 6, D + 6);
  add(2, D + 4, D + 7, D + 7);
  add(3, D + 4, D + 5, D + 5);
  add(3, D + 6, D + 7, D + 7);
  add(3, D + 4, D + 7, D + 7);
  return true;
}

}  // namespace rv::TForm1

namespace rv::TForm3 {

namespace {

bool red_mode() {
  const int m = std::abs(view_mode);
  return m == 12 || m == 52 || m == 62 || m == 72;
}

// Screen cross product of corners 1, 2 and 4: positive when a solid face looks at the viewer.
bool visible(const FaceEntry& f) {
  const double *sx = node_column(4), *sy = node_column(5);
  auto X = [&](int c) { return node_entry(sx, f.corner[c], 4); };
  auto Y = [&](int c) { return node_entry(sy, f.corner[c], 5); };
  return (X(1) - X(0)) * (Y(3) - Y(0)) - (Y(1) - Y(0)) * (X(3) - X(0)) > 0;
}

// The partner entry of k, or 0 when it has none (or one outside the list).
std::int32_t partner(std::int32_t k) {
  const std::int32_t t = std::abs(face_list[k].twin);
  return t >= 1 && t <= face_count_all ? t : 0;
}

void hide(std::int32_t k) { face_list[k].twin = -std::abs(face_list[k].twin); }

void twins_non_negative() {
  for (std::int32_t k = 1; k <= face_count_all; ++k) face_list[k].twin = std::abs(face_list[k].twin);
}

// Keeps the entries `keep` accepts, in order, from position 1 on; the twin fields stay.
template <class Keep>
void compact(Keep keep) {
  std::int32_t n = 0;
  for (std::int32_t k = 1; k <= face_count_all; ++k) {
    if (!keep(k)) continue;
    ++n;
    if (n != k) {
      face_list[n].color_key = face_list[k].color_key;
      std::copy(std::begin(face_list[k].corner), std::end(face_list[k].corner), face_list[n].corner);
      face_flag.at(n, 1) = face_flag.at(k, 1);
    }
  }
  face_count = n;
}

// Whether the reduction keeps entry k of a fresh build in some view: an attribute face always,
// a solid face without a twin, or one between a marked and an unmarked element (not in the
// red modes), when it looks at the viewer; an entry without a key never.
bool kept_whatever_the_view(std::int32_t k, bool red) {
  const FaceEntry& f = face_list[k];
  if (f.color_key > 0) return true;
  if (f.color_key == 0) return false;
  const std::int32_t t = partner(k);
  const bool separates = !red && face_flag.at(k, 1) == 1 && t && face_flag.at(t, 1) == 0;
  return t == 0 || separates;
}

bool all_region_nodes_shown() {
  for (std::int32_t i = 1; i <= elem_count; ++i) {
    if (!sel_region.at(i, 2)) continue;
    const int k = std::clamp(elem_conn.at(i, 0), 0, static_cast<int>(elem_conn.width()) - 1);
    for (int s = 1; s <= k; ++s)
      if (node_flag.at(TForm1::node_slot(elem_conn.at(i, s)), 1) == 0) return false;
  }
  return true;
}

}  // namespace

std::vector<TForm1::KeptFace> faces_kept_whatever_the_view() {
  const bool red = red_mode();
  std::vector<TForm1::KeptFace> kept;
  for (std::int32_t k = 1; k <= face_count_all; ++k) {
    if (!kept_whatever_the_view(k, red)) continue;
    const FaceEntry& f = face_list[k];
    kept.push_back({f.color_key, {f.corner[0], f.corner[1], f.corner[2], f.corner[3]}, face_flag.at(k, 1)});
  }
  return kept;
}

void keep_facing(const std::vector<TForm1::KeptFace>& kept) {
  std::int32_t n = 0;
  for (const TForm1::KeptFace& e : kept) {
    const FaceEntry f{0, e.color_key, {e.corner[0], e.corner[1], e.corner[2], e.corner[3]}};
    if (e.color_key < 0 && !visible(f)) continue;
    ++n;
    face_list[n].color_key = e.color_key;
    std::copy(std::begin(e.corner), std::end(e.corner), face_list[n].corner);
    face_flag.at(n, 1) = e.mark;
  }
  face_count = n;
}

void mele_redu_all() {
  twins_non_negative();
  const bool red = red_mode();
  for (std::int32_t k = 1; k <= face_count_all; ++k) {
    const FaceEntry& f = face_list[k];
    if (f.color_key > 0) continue;
    if (!kept_whatever_the_view(k, red) || !visible(f)) hide(k);
  }
  compact([](std::int32_t k) {
    const FaceEntry& f = face_list[k];
    return f.twin >= 0 && (f.color_key >= 0 || visible(f));
  });
}

void mele_redu_all3() {
  if (all_region_nodes_shown()) {
    mele_redu_all();
    return;
  }
  twins_non_negative();
  for (std::int32_t k = 1; k <= face_count_all; ++k) {
    const FaceEntry& f = face_list[k];
    const std::int32_t t = partner(k);
    if (f.color_key >= 0 || t == 0 || !face_flag.at(k, 1) || !face_flag.at(t, 1)) continue;
    if (!visible(f)) hide(k);
    if (!visible(face_list[t])) hide(t);
  }
  compact([](std::int32_t k) {
    const FaceEntry& f = face_list[k];
    return f.color_key > 0 || (f.color_key < 0 && f.twin >= 0);
  });
}

void shell_shell_change(int jj) {
  if (jj != 1 && jj != 2) return;
  if (2 * static_cast<std::size_t>(std::max(elem_count, 0)) >= elem_conn.rows()) {
    platform::message_box(ui_english ? "Quadratic shells cannot be switched: the element table has no room."
                                     : "要素配列に余裕がないため、2次シェルの切替はできません。",
                          "", platform::MsgKind::Warning);
    return;
  }
  for (std::int32_t i = 1; i <= elem_count; ++i) {
    if (elem_rec[i].type > -1) continue;
    const std::int32_t shadow = elem_count + i;
    if (jj == 1) {
      for (int s = 1; s <= 8; ++s) elem_conn.at(shadow, s) = elem_conn.at(i, s);
      for (int s = 1; s <= 4; ++s) elem_conn.at(i, s) = elem_conn.at(shadow, s + 4);
    } else {
      for (int s = 1; s <= 4; ++s) elem_conn.at(i, s) = elem_conn.at(shadow, s);
    }
  }
}

}  // namespace rv::TForm3
