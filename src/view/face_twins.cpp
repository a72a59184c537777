#include "view/face_twins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "decks/solver_code.h"
#include "platform/memory_pages.h"
#include "platform/work_sharing.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/area_volume_panel.h"
#include "view/face_list.h"
#include "selection/element_kinds.h"
#include "view/main_window.h"
#include "view/node_columns.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm2 {

bool twins_unwatched = false;

std::int32_t count_en_2() {
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= elem_count; ++i)
    if (sel_region.at(i, 2)) ++count;
  if (count > 0 && sel_region_elem_count >= 0 && count != sel_region_elem_count && !twins_unwatched) {
    TForm4::define_elem_0();
    // The search reads only the depths of a view turned a degree further; the view is then
    // projected as it is.
    TForm1::Kaiten_no_Scale_depth(view_rot_x + 1, view_rot_y + 1, view_rot_z + 1);
    TForm3::men_ura_omo_taiou();
    TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  }
  return count;
}

}  // namespace rv::TForm2

namespace rv::TForm3 {

namespace {

bool triangle(const FaceEntry& f) { return f.corner[3] == f.corner[2]; }

double depth_spread() {
  double lo = 10000000000.0, hi = -10000000000.0;
  const double* depth = node_column(6);
  for (std::int32_t i = 1; i <= node_count; ++i) {
    lo = std::min(lo, node_entry(depth, i, 6));
    hi = std::max(hi, node_entry(depth, i, 6));
  }
  return node_count >= 1 ? hi - lo : 0;
}

// What two coincident faces share: the sums of their corner coordinates and their smallest
// and largest corner slot.
struct FaceSignature {
  std::array<double, 5> v;
  // `xyz` holds columns 1 .. 3 of node_xyz (x, y, z), each as one run of memory.
  FaceSignature(const FaceEntry& f, const std::array<const double*, 3>& xyz) {
    const int n = triangle(f) ? 3 : 4;
    v = {0, 0, 0, 1e300, -1e300};
    for (int c = 0; c < n; ++c) {
      const auto slot = static_cast<std::size_t>(f.corner[c]);
      if (slot >= node_xyz.rows()) throw std::out_of_range("model table");
      for (int k = 0; k < 3; ++k) v[k] += xyz[static_cast<std::size_t>(k)][slot];
      v[3] = std::min(v[3], double(f.corner[c]));
      v[4] = std::max(v[4], double(f.corner[c]));
    }
  }
  double distance(const FaceSignature& o) const {
    double d = 0;
    for (int k = 0; k < 5; ++k) d += std::abs(v[k] - o.v[k]);
    return d;
  }
};

// Smallest and largest corner slot of a face: twins share both.
using SlotSpan = std::pair<std::int32_t, std::int32_t>;
SlotSpan slot_span(const FaceEntry& f) {
  const int n = triangle(f) ? 3 : 4;
  std::int32_t lo = f.corner[0], hi = f.corner[0];
  for (int c = 1; c < n; ++c) lo = std::min(lo, f.corner[c]), hi = std::max(hi, f.corner[c]);
  return {lo, hi};
}

// A solid face in the search: its entry and its largest corner slot (its smallest is its
// group's).
struct SolidFace {
  std::int32_t hi;
  std::int32_t k;
};

// The search's work lists, kept with their memory from one search to the next: a search of a
// model of the same size again touches no new memory, and a large model's lists lie in large
// pages.
struct TwinWork {
  large_vector<std::int32_t> group_end;   // per smallest slot: where its group ends in `faces`
  large_vector<std::int32_t> run_counts;  // per run of faces and smallest slot: a count, then a position
  large_vector<SolidFace> faces;          // the solid faces by smallest slot
};

TwinWork& twin_work() {
  static TwinWork work;
  return work;
}

// The smallest corner slot of a face as its group: slots outside 0 .. slots - 1 go to the
// nearest end.
std::size_t group_of(std::int32_t lo, std::int32_t slots) { return static_cast<std::size_t>(std::clamp<std::int32_t>(lo, 0, slots - 1)); }

// The solid faces grouped by smallest corner slot: group g is faces[ends[g - 1] .. ends[g])
// (from 0 for g = 0); the first and the last group also hold the slots out of range.
struct FaceGroups {
  std::span<SolidFace> faces;
  std::span<const std::int32_t> ends;
};

// Below this many faces a pass runs on the calling thread alone: starting helpers would cost
// more than they save.
constexpr std::size_t kFacesForHelpers = 100000;

std::size_t sharing_threads(std::size_t faces) { return platform::sharing_threads(faces, kFacesForHelpers); }

// The solid faces 1 .. n grouped by their smallest corner slot (a counting sort over the
// slots, linear in faces and nodes); within a group in face order. The faces of a large model
// are counted and placed by a few threads, each taking a run of faces: a run's faces of a
// group go after those of the runs before it, so the order is the same whatever the share.
FaceGroups solid_faces_by_lowest_slot(std::int32_t n, TwinWork& work) {
  const std::int32_t slots = std::max<std::int32_t>(node_count, 0) + 2;
  const auto groups = static_cast<std::size_t>(slots);
  const std::size_t runs = sharing_threads(static_cast<std::size_t>(std::max(n, 0)));
  work.run_counts.resize(runs * groups);
  const auto row = [&](std::size_t p) { return work.run_counts.data() + p * groups; };
  platform::run_shared_slots(n, runs, [&](std::size_t p, std::int32_t first, std::int32_t last) {
    std::int32_t* const count = row(p);
    std::fill(count, count + groups, 0);
    for (std::int32_t k = first; k <= last; ++k)
      if (face_list[k].color_key < 0) ++count[group_of(slot_span(face_list[k]).first, slots)];
  });
  // Each count becomes where its run's faces of that group start.
  work.group_end.resize(groups);
  std::int32_t placed = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    for (std::size_t p = 0; p < runs; ++p) {
      const std::int32_t count = row(p)[g];
      row(p)[g] = placed;
      placed += count;
    }
    work.group_end[g] = placed;
  }
  work.faces.resize(static_cast<std::size_t>(placed));
  platform::run_shared_slots(n, runs, [&](std::size_t p, std::int32_t first, std::int32_t last) {
    std::int32_t* const next = row(p);
    for (std::int32_t k = first; k <= last; ++k) {
      if (face_list[k].color_key >= 0) continue;
      const SlotSpan span = slot_span(face_list[k]);
      work.faces[static_cast<std::size_t>(next[group_of(span.first, slots)]++)] = {span.second, k};
    }
  });
  return {{work.faces.data(), work.faces.size()}, {work.group_end.data(), groups}};
}

// Within one group of equal smallest slot, the faces in the order of the depth sort that the
// pairing walks: by largest slot, then by ascending depth key, equal keys in reverse face order
// (the shared merge sort takes the later entry first on a tie).
void order_group(std::span<SolidFace> group) {
  std::sort(group.begin(), group.end(), [](const SolidFace& a, const SolidFace& b) {
    if (a.hi != b.hi) return a.hi < b.hi;
    if (face_depth[a.k] != face_depth[b.k]) return face_depth[a.k] < face_depth[b.k];
    return a.k > b.k;
  });
}

// Pairs the faces of one ordered group: each face not yet paired takes the nearest earlier
// face of equal largest slot and near-equal depth key (within the tolerance the keys of the
// same corners summed in another order can differ by) that is not paired either and whose
// signature matches.
void pair_group(std::span<const SolidFace> group, double tolerance) {
  const std::array<const double*, 3> xyz{node_xyz.column(1), node_xyz.column(2), node_xyz.column(3)};
  for (std::size_t p = 1; p < group.size(); ++p) {
    const std::int32_t a = group[p].k;
    if (face_list[a].twin != 0) continue;
    const double reach = std::max(tolerance, 1e-9 * std::abs(face_depth[a]));
    std::optional<FaceSignature> sa;
    for (std::size_t q = p; q-- > 0;) {
      const std::int32_t b = group[q].k;
      if (group[q].hi != group[p].hi || face_depth[a] - face_depth[b] > reach) break;
      if (face_list[b].twin != 0) continue;
      if (!sa) sa.emplace(face_list[a], xyz);
      const double near = std::max(tolerance, 1e-9 * (std::abs(sa->v[0]) + std::abs(sa->v[1]) + std::abs(sa->v[2]) + 1));
      if (sa->distance(FaceSignature(face_list[b], xyz)) < near) {
        face_list[a].twin = b;
        face_list[b].twin = a;
        break;
      }
    }
  }
}

// Pairs the faces of the groups first .. end - 1 of `groups`; the first and the last group of
// all (index 0 and `last`) may hold several smallest slots and are paired run by run.
void pair_groups(const FaceGroups& groups, std::size_t first, std::size_t end, std::size_t last, double tolerance) {
  auto pair_in_order = [tolerance](std::span<SolidFace> group) {
    order_group(group);
    pair_group(group, tolerance);
  };
  // An end group, which may hold several smallest slots: its runs of one slot each.
  auto pair_runs = [&pair_in_order](std::span<SolidFace> group) {
    auto lowest = [&group](std::size_t i) { return slot_span(face_list[group[i].k]).first; };
    for (std::size_t from = 0, to = 0; from < group.size(); from = to) {
      const std::int32_t lo = lowest(from);
      for (to = from + 1; to < group.size() && lowest(to) == lo;) ++to;
      pair_in_order(group.subspan(from, to - from));
    }
  };
  for (std::size_t g = first; g < end; ++g) {
    const auto begin = static_cast<std::size_t>(g == 0 ? 0 : groups.ends[g - 1]);
    const auto stop = static_cast<std::size_t>(groups.ends[g]);
    if (begin == stop) continue;
    const std::span<SolidFace> group = groups.faces.subspan(begin, stop - begin);
    if (g == 0 || g == last) pair_runs(group);
    else pair_in_order(group);
  }
}

// Two solid faces among 1 .. n are twins when they have the same smallest and largest corner
// slot, the same sums of corner coordinates and the same depth key, all within the tolerance.
// The faces are grouped by smallest slot instead of sorted by depth as a whole: each group is
// small, so the search is linear in the faces. A group is a run of equal smallest slot (slots
// out of range share the end groups of the counting sort, in runs of their own).
//
// A face is paired only within its group, so that the groups of a large model are shared out
// among a few threads, each taking a run of groups of about the same number of faces; the
// pairs are the same whatever the share.
void pair_twins(std::int32_t n, double tolerance) {
  const FaceGroups groups = solid_faces_by_lowest_slot(n, twin_work());
  const std::size_t count = groups.ends.size();
  const std::size_t last = count - 1;
  const std::size_t threads = sharing_threads(groups.faces.size());
  // Run p takes the groups cut[p] .. cut[p + 1] - 1.
  std::vector<std::size_t> cut{0};
  for (std::size_t p = 1; p < threads; ++p) {
    const auto share = static_cast<std::int32_t>(groups.faces.size() * p / threads);
    const auto at = std::lower_bound(groups.ends.begin(), groups.ends.end(), share);
    cut.push_back(std::min(count, std::max(cut.back(), static_cast<std::size_t>(at - groups.ends.begin()) + 1)));
  }
  cut.push_back(count);
  platform::run_shared(threads, [&](std::size_t p) { pair_groups(groups, cut[p], cut[p + 1], last, tolerance); });
}

// Each face 1 .. n gets its depth key (the negated sum of its corners' depths, a triangle's
// taken as of four corners; a solid face's further by `solid_shift`), its place in the depth
// order and no twin; true when a face is solid. The faces of a large model are shared out
// among a few threads.
bool set_depth_keys(std::int32_t n, double solid_shift) {
  const double* depth = node_column(6);
  const std::size_t parts = sharing_threads(static_cast<std::size_t>(std::max(n, 0)));
  std::vector<char> solid(parts, 0);
  platform::run_shared_slots(n, parts, [&](std::size_t p, std::int32_t from, std::int32_t to) {
    for (std::int32_t k = from; k <= to; ++k) {
      FaceEntry& f = face_list[k];
      f.twin = 0;
      double sum = 0;
      const int corners = triangle(f) ? 3 : 4;
      for (int c = 0; c < corners; ++c) sum += node_entry(depth, f.corner[c], 6);
      double key = corners == 3 ? -sum * 4 / 3 : -sum;
      if (f.color_key < 0) {
        key -= solid_shift;
        solid[p] = 1;
      }
      face_depth[k] = key;
      face_order[k] = k;
    }
  });
  return std::find(solid.begin(), solid.end(), 1) != solid.end();
}

}  // namespace

void reserve_twin_search(std::int32_t faces, std::int32_t nodes) {
  TwinWork& work = twin_work();
  const std::size_t groups = static_cast<std::size_t>(std::max(nodes, 0)) + 3;
  work.group_end.reserve(groups);
  work.run_counts.reserve(groups * sharing_threads(static_cast<std::size_t>(std::max(faces, 0))));
  work.faces.reserve(static_cast<std::size_t>(std::max(faces, 0)));
}

void prepare_twin_search(std::int32_t faces, std::int32_t nodes) {
  if (faces < 1 || nodes < 0) return;
  // Within the room reserved only: a new block now would wait for the helper's steps.
  TwinWork& work = twin_work();
  const std::size_t groups = std::min(static_cast<std::size_t>(nodes) + 3, work.group_end.capacity());
  const std::size_t entries = std::min(static_cast<std::size_t>(faces), work.faces.capacity());
  const std::size_t counts = std::min(groups * sharing_threads(static_cast<std::size_t>(faces)), work.run_counts.capacity());
  if (groups > 0) platform::map_pages_ahead_later(work.group_end.data(), groups * sizeof(std::int32_t));
  if (counts > 0) platform::map_pages_ahead_later(work.run_counts.data(), counts * sizeof(std::int32_t));
  if (entries > 0) platform::map_pages_ahead_later(work.faces.data(), entries * sizeof(SolidFace));
}

void men_ura_omo_taiou() {
  TForm1::men_make_mac(0);
  const double d = depth_spread() / 1000;
  const std::int32_t n = std::min<std::int32_t>(face_count, static_cast<std::int32_t>(face_depth.size()) - 1);
  const bool any_solid = set_depth_keys(n, d);
  TForm1::face_p.Visible = any_solid;
  TForm1::mesh_h.Visible = any_solid && res_kind == 25;
  TForm1::taiseki_modes_set();
  pair_twins(n, d / 1e10);
}

}  // namespace rv::TForm3
