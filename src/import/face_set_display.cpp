/*
 * Turns a stored face set into marks on the model and a picture of them. An entry of
 * face_set_entry packs an element and a solver face number into one real number; push_surface
 * finds the chosen set's range with get_j1 and get_j2, unpacks the entries and lets mark_entry
 * translate each face through the face_no tables into connectivity slots. The marks are column 1
 * of elem_flag and node_flag, cleared first so that a new set replaces the old one. The tables
 * must agree with the face label before entries are decoded, which is why TForm5::face_no_set runs
 * ahead of the marking.
 */
#include "import/face_set_display.h"

#include <cmath>
#include <vector>

#include "import/deck_sets.h"
#include "import/face_numbering.h"
#include "view/node_pictures.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "selection/element_kinds.h"
#include "selection/named_sets.h"
#include "selection/selection_list_window.h"
#include "selection/strip_region.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/element_colouring.h"
#include "view/main_window.h"
#include "view/set_draw_buttons.h"
#include "view/view_state.h"

namespace rv::import {

std::string last_read_filter;

namespace {

const StartValues kFaceSetDisplayStart(last_read_filter);

}  // namespace

void reset_face_set_display() { kFaceSetDisplayStart.restore(); }

}  // namespace rv::import

namespace rv {

namespace {

using Slots = std::vector<int>;

// The connectivity slots of each program face of the solid kinds.
const std::vector<Slots> kHexaFaces = {{1, 2, 3, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}, {5, 6, 7, 8}};
// A wedge sits in eight slots with the third and sixth corners repeated, so its second triangle is
// slots 5, 6 and 7, and slots 4 and 8 are left out here.
const std::vector<Slots> kWedgeFaces = {{1, 2, 3}, {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 5, 1, 3}, {7, 6, 5}};
const std::vector<Slots> kPyramidFaces = {{1, 2, 3, 4}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
const std::vector<Slots> kTetraFaces = {{1, 2, 3}, {1, 2, 4}, {3, 2, 4}, {1, 3, 4}};

void mark_node_of_slot(std::int32_t e, int c) {
  const std::int32_t label = elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c));
  if (label < 1) return;
  const std::int32_t n = mesh::node_slot(label);
  if (n >= 1) node_flag.at(static_cast<std::size_t>(n), 1) = 1;
}

// The program face whose solver number in `table` is f: its slots are marked.
template <std::size_t N>
void mark_face(std::int32_t e, const std::array<int, N>& table, const std::vector<Slots>& faces, int f) {
  // Index 0 of a table belongs to no face, hence faces[k - 1]. With the Marc table, face 1 of a
  // hexahedron is found at k = 2, so slots 1, 2, 6 and 5 are marked. A number missing from the
  // table marks no node, although mark_entry has flagged the element already.
  for (std::size_t k = 1; k < N && k <= faces.size(); ++k)
    if (table[k] == f) {
      for (const int c : faces[k - 1]) mark_node_of_slot(e, c);
      return;
    }
}

// Marks element e and the corner nodes of its solver face f.
void mark_entry(std::int32_t e, int f) {
  elem_flag.at(static_cast<std::size_t>(e), 1) = 1;
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  const std::int32_t kind = selection::elem_kind(e);
  // The sign of the property tells a four-node tetrahedron from a four-node shell; in the next
  // test a negative type tells an eight-node shell from a hexahedron.
  const bool tetra = (kind == 4 || kind == 10) && r.property < 0;
  if ((kind == 4 && !tetra) || (kind == 8 && r.type < 0)) {
    for (int c = 1; c <= 4; ++c) mark_node_of_slot(e, c);  // a shell has one face
  } else if (kind == 8) {
    mark_face(e, face_no_hexa, kHexaFaces, f);
  } else if (kind == 6) {
    mark_face(e, face_no_wedge, kWedgeFaces, f);
  } else if (kind == 5) {
    mark_face(e, face_no_pyramid, kPyramidFaces, f);
  } else if (tetra) {
    mark_face(e, face_no_tetra, kTetraFaces, f);
  }
}

void raise(platform::Panel& button, platform::TColor caption) {
  button.BevelOuter = platform::Bevel::Raised;
  button.Color = platform::clBtnFace;
  button.Font.Color = caption;
}

void lower(platform::Panel& button, platform::TColor colour) {
  button.BevelOuter = platform::Bevel::Lowered;
  button.Color = colour;
  button.Font.Color = platform::clWhite;
}

// The list window's lists of the shown nodes and elements follow the marks; its caption
// panel is red while a small model's lists are filled.
void refresh_list_window() {
  if (static_cast<std::int64_t>(node_count) * 2 < cap_count) TForm6::Panel10.Font.Color = platform::clRed;
  TForm4::jyouhou_list();
  TForm6::Panel10.Font.Color = platform::clBlack;
}

// Whether face_set_entry holds a face number 0 (Mentat numbering) before its first 0.
bool a_face_numbered_zero() {
  for (std::size_t k = 1; k < face_set_entry.size() && face_set_entry[k] != 0; ++k) {
    const double v = face_set_entry[k];
    // An entry of 12.00 is face 0 of element 12 and answers true; 12.03 leaves 3 and the scan goes
    // on, through the entries of the other sets too.
    if (std::lround((v - std::round(v)) * 100) == 0) return true;
  }
  return false;
}

}  // namespace

// Set sizes 3, 2 and 4 give set 2 the entries 4 to 5. For an empty set get_j2 comes out one below
// get_j1, so a loop over the range does nothing.
int TForm3::get_j1(int j) {
  int first = 1;
  for (int k = 1; k < j && static_cast<std::size_t>(k) < face_set_size.size(); ++k) first += face_set_size[static_cast<std::size_t>(k)];
  return first;
}

int TForm3::get_j2(int j) {
  int last = 0;
  for (int k = 1; k <= j && static_cast<std::size_t>(k) < face_set_size.size(); ++k) last += face_set_size[static_cast<std::size_t>(k)];
  return last;
}

void TForm3::push_surface(int btyp) {
  if (btyp <= 99) {
    raise(TForm1::surface_blue, platform::clBlue);
    raise(TForm1::surface_red, platform::clRed);
  }
  bool mentat = words::lower(TForm1::face_label.Text.substr(0, 3)) == "men";
  if (a_face_numbered_zero() && words::begins(words::lower(import::last_read_filter), "marc")) {
    mentat = true;
    // The label changes before face_no_set reads it, so the tables and button captions switch to
    // Mentat in step with the + 1 applied to the entries below.
    TForm1::face_label.Text = "Mentat 面番号";
  }
  TForm5::face_no_set();
  const int j = TForm1::Combo_men.ItemIndex + 1;
  if (btyp == 0 || TForm1::Combo_men.ItemIndex < 0 || j > face_set_count || words::begins(TForm1::combo_me.Text, "*"))
    return;
  if (btyp == 1) lower(TForm1::surface_blue, platform::clBlue);
  if (btyp == 2) lower(TForm1::surface_red, platform::clRed);
  for (std::size_t e = 1; e < elem_flag.rows(); ++e) elem_flag.at(e, 1) = 0;
  for (std::size_t n = 1; n < node_flag.rows(); ++n) node_flag.at(n, 1) = 0;
  deck_sets::build_elem_label_index();
  mesh::ensure_node_index();
  const int last = std::min<int>(get_j2(j), static_cast<int>(face_set_entry.size()) - 1);
  for (int k = get_j1(j); k <= last; ++k) {
    const double entry = face_set_entry[static_cast<std::size_t>(k)];
    const std::int32_t e = static_cast<std::int32_t>(std::lround(entry));
    // The hundredths hold the face: 12.03 is element 12, face 3. Mentat counts from 0 but shares
    // Marc's table, which counts from 1, so there 12.03 becomes face 4.
    const int f = static_cast<int>(std::lround(100 * (entry - e))) + (mentat ? 1 : 0);
    if (e >= 1 && e <= elem_count) mark_entry(e, f);
  }
  refresh_list_window();
  if (btyp == 100) return;
  view_shade_mode = -1;
  view_shade_filter = -1;
  const std::string shown = words::lower(TForm1::combo_me.Text);
  if (shown == "面" || words::begins(shown, "fa")) {
    // The offset of 10 keeps face and element pictures apart from node pictures: a red set gives
    // 12 here and 2 for nodes.
    view_mode = btyp + 10;
    junbanx[6] = 27;
    TForm1::Men_make_px3();
    TForm1::Byouga_e(false);
  } else if (shown == "要素" || words::begins(shown, "el")) {
    view_mode = btyp + 10;
    junbanx[6] = 6;
    TForm1::men_make_mac(1);
    TForm1::Byouga_e(false);
  } else if (shown == "節点" || words::begins(shown, "no")) {
    view_mode = btyp;
    junbanx[6] = 1;
    TForm1::Byouga_nmaru();
  }
  TForm1::Pro_button_low(false);
  TForm1::Mesh_button_low(false);
  TForm1::color_button_bevel(-1);
  TForm1::rireki_up();
}

void TForm1::surface_blueClick() { TForm3::push_surface(1); }
void TForm1::surface_redClick() { TForm3::push_surface(2); }

}  // namespace rv
