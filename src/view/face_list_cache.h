// The outer faces of the last face-list build, kept between redraws. A turn changes which
// faces look at the viewer, not which faces lie outside: the builders keep, after a build,
// every entry that the outer-face reduction keeps whatever the view, and the next build with
// the same model and the same build settings only picks the ones that look at the viewer
// again. Whether the model is the same is judged by a stamp of everything a build reads: the
// element, node-number and region tables and the solver's face numbers, so that no writer of
// them can leave a stale list.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/model_tables.h"

namespace rv::TForm1 {

// What a build read besides the model tables, and the stamp of those tables.
struct FaceBuildKey {
  int builder = 0, mm = 0;
  int elem_attr = 0, view_mode = 0;
  std::int32_t index_floor = 0, room = 0, capacity = 0;
  std::uint64_t twins_revision = 0;
  std::uint64_t tables = 0;
  bool operator==(const FaceBuildKey&) const = default;
};

// One entry the reduction keeps whatever the view, with its mark.
struct KeptFace {
  std::int32_t color_key;
  std::int32_t corner[4];
  std::uint8_t mark;
};

// The outcome of a build that does not depend on the view.
struct KeptFaces {
  FaceBuildKey key;
  std::vector<KeptFace> faces;  // in list order
  std::int32_t built = 0;       // face_count_all of the build
  std::int32_t marked = 0;      // sel_elem_count of the build
  std::uint32_t panel_colour = 0;
};

// A stamp of the tables a face-list build reads for elements 1 .. elem_count and nodes
// 1 .. node_count (connectivity, records, marks, region, node numbers and their slots) and of
// the solver's face numbers.
std::uint64_t face_build_tables_stamp();

// The kept outcome of the last build, or nullptr when there is none or `key` differs.
const KeptFaces* kept_faces_for(const FaceBuildKey& key);
// Keeps the outcome of a build (replacing the one before).
void keep_faces(KeptFaces kept);
// Forgets the kept outcome (a build that cannot be kept).
void forget_kept_faces();

}  // namespace rv::TForm1
