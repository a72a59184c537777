#include "view/element_filters.h"

#include <algorithm>
#include <cstdlib>

#include "mesh/node_table.h"
#include "platform/application.h"
#include "selection/element_kinds.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/selection_status.h"

namespace rv::TForm1 {

namespace {

// The shown flag after a test, by sel_mode: 0 and other values the match, 1 match and shown,
// 2 match or shown, -1 shown and not matched, -2 and other negatives not matched.
bool combined(bool match, bool shown) {
  switch (sel_mode) {
    case kSelWithin: return match && shown;
    case kSelAdd: return match || shown;
    case kSelRemove: return shown && !match;
    default: return sel_mode < 0 ? !match : match;
  }
}

std::int32_t last_slot(const RowTable<std::int32_t>& conn) { return static_cast<std::int32_t>(conn.width()) - 1; }

// Counts the slots of element e whose node passes `counts`. With need 0 every slot of the
// element's kind counts and all must; otherwise a slot counts only when its node differs from
// the slot before it, and need of them must.
template <class Test>
bool element_passes(std::int32_t e, std::int32_t need, Test counts) {
  // The kind from the filled slots: the record's kind is brought up to date only at a run's end.
  const std::int32_t n = std::clamp(selection::elem_kind(e), 0, last_slot(elem_conn));
  std::int32_t got = 0;
  for (std::int32_t s = 1; s <= n; ++s) {
    const std::int32_t label = elem_conn.at(e, s);
    if (!counts(label)) continue;
    if (need > 0 && label == elem_conn.at(e, s - 1)) continue;
    ++got;
  }
  const std::int32_t required = need > 0 ? need : n;
  const bool match = sel_mode >= 0 ? got >= required : got < required;
  if (sel_mode == kSelWithin || sel_mode == kSelRemove) return match && elem_flag.at(e, 1);
  if (sel_mode == kSelAdd) return match || elem_flag.at(e, 1);
  return match;
}

template <class Test>
void filter_by_slots(std::int32_t need, Test counts) {
  sel_elem_count = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const bool on = element_passes(e, need, counts);
    elem_flag.at(e, 1) = on ? 1 : 0;
    sel_elem_count += on ? 1 : 0;
  }
}

std::int32_t shown_nodes() {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) n += node_flag.at(s, 1) ? 1 : 0;
  return n;
}

// The kind an element is drawn as: a quadrilateral with its third and fourth nodes equal is a
// triangle; the quadratic shells (negative type) are drawn as their corner shapes.
int drawn_kind(std::int32_t e) {
  int k = elem_conn.at(e, 0);
  if (k == 4 && elem_conn.at(e, 3) != 0 && elem_conn.at(e, 3) == elem_conn.at(e, 4)) k = 3;
  if (elem_rec[static_cast<std::size_t>(e)].type < 0) {
    if (k == 8) k = 4;
    else if (k == 6) k = 3;
  }
  return k;
}

bool kind_matches(std::int32_t e, int stype) {
  const int k = drawn_kind(e);
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  const bool solid_property = r.property < 0;
  switch (stype) {
    case 1: return k == 3 || (k == 4 && r.property > 0);
    case 2: return k == 2;
    case 3: return k == 3;
    case 4: return k == 4 && r.property > 0;
    case 10: return solid_property && (k == 4 || selection::elem_kind(e) == 4);
    case 11: return k == 8 || k == 6 || (solid_property && (k == 4 || selection::elem_kind(e) == 4));
    case 12: return k == 6;
    case 13: return k == 8;
    default: return false;
  }
}

}  // namespace

void elem_sellec_zah(int kX, std::int32_t Nselx) {
  if (elem_count <= 0 || kX < 1 || kX > 3) return;
  mesh::ensure_node_index();
  const double lo = sel_coord_min - node_tolerance, hi = sel_coord_max + node_tolerance;
  filter_by_slots(Nselx, [&](std::int32_t label) {
    const std::int32_t s = mesh::node_slot(label);
    if (s == 0) return false;
    const double v = node_xyz.at(s, static_cast<std::size_t>(kX));
    return v >= lo && v <= hi;
  });
}

void elem_sellec_n2(std::int32_t NselX) {
  mesh::ensure_node_index();
  if (elem_count > 0) {
    filter_by_slots(NselX, [](std::int32_t label) {
      const std::int32_t s = mesh::node_slot(label);
      return s != 0 && node_flag.at(s, 1) != 0;
    });
  }
  node_elem_sel_info(shown_nodes(), sel_elem_count);
}

void elem_sellec_solid(int stype) {
  mesh::ensure_node_index();
  const bool para_shown = para_combo.Visible;
  para_combo.Visible = false;
  ProgressBar1.Max = std::max<std::int32_t>(elem_count, 1);
  ProgressBar1.Position = 1;
  ProgressBar1.Visible = true;
  const std::int32_t tick = std::max<std::int32_t>(elem_count / 10, 1);
  sel_elem_count = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const bool on = combined(kind_matches(e, stype), elem_flag.at(e, 1) != 0);
    elem_flag.at(e, 1) = on ? 1 : 0;
    sel_elem_count += on ? 1 : 0;
    if (e % tick == 0) ProgressBar1.Position = e;
    // Window messages are let through often enough to keep the window alive, not per element.
    if ((e & 1023) == 0) platform::ProcessMessages();
  }
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(e, 1)) continue;
    const std::int32_t n = std::clamp(elem_conn.at(e, 0), 0, last_slot(elem_conn));
    for (std::int32_t c = 1; c <= n; ++c)
      if (const std::int32_t s = mesh::node_slot(elem_conn.at(e, c))) node_flag.at(s, 1) = 1;
  }
  node_elem_sel_info(shown_nodes(), sel_elem_count);
  ProgressBar1.Visible = false;
  para_combo.Visible = para_shown;
}

}  // namespace rv::TForm1
