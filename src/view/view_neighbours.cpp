#include "view/view_neighbours.h"

#include "shell/model_tables.h"
#include "view/face_painting.h"
#include "view/model_counts.h"

namespace rv {

int sel_strip_column = -1;
std::array<int, 5> face_no_tetra{0, 1, 2, 3, 4};
std::array<int, 6> face_no_pyramid{0, 1, 2, 3, 4, 5};
std::array<int, 6> face_no_wedge{0, 1, 2, 3, 4, 5};
std::array<int, 7> face_no_hexa{0, 1, 2, 3, 4, 5, 6};
std::int32_t node_label_offset = 0;
double res_deform_scale = 10.0;
bool res_deform_button_down = false;
bool res_contour_shown = false;
std::array<std::int32_t, 6> view_param_box{10, 40, 200, 100, 0, 0};
double edge_list_lo = 0, edge_list_hi = 0;
bool sel_axis_frame_down = false;
std::vector<std::string> sel_elem_list_lines;

void reset_view_neighbours() {
  sel_strip_column = -1;
  face_no_tetra = {0, 1, 2, 3, 4};
  face_no_pyramid = {0, 1, 2, 3, 4, 5};
  face_no_wedge = {0, 1, 2, 3, 4, 5};
  face_no_hexa = {0, 1, 2, 3, 4, 5, 6};
  node_label_offset = 0;
  res_deform_scale = 10.0;
  res_deform_button_down = false;
  res_contour_shown = false;
  view_param_box = {10, 40, 200, 100, 0, 0};
  edge_list_lo = edge_list_hi = 0;
  sel_axis_frame_down = false;
  sel_elem_list_lines.clear();
}

}  // namespace rv

namespace rv::TForm1 {
void Jiku_shokika_0() {}
void Byouga_Jiku() {}
void Byouga_Jiku_0() {}
void Byouga_Frame() {}
void Byouga_nmaru_t(int) {}
void Para_out() {}
void Draw_conter_Scale(int) {}
void draw_Fname(int) {}
void ipanel_3_up() {}
}  // namespace rv::TForm1

namespace rv::TForm4 {
void Panel_56_set() {}
void nyuuryoku_color() {}

void check_mesh_1b() {
  for (std::int32_t n = 1; n <= node_count && static_cast<std::size_t>(n) < node_color_key.size(); ++n)
    node_color_key[n] = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const int kind = TForm1::define_nm(e);
    int slots[8] = {};
    int count = 0;
    if (kind <= 4) {
      for (int s = 1; s <= kind; ++s) slots[count++] = s;
    } else if (kind == 8) {
      for (int s = 1; s <= 8; ++s) slots[count++] = s;
    } else if (kind == 6) {
      for (int s : {1, 2, 3, 5, 6, 7}) slots[count++] = s;
    }
    for (int k = 0; k < count; ++k) {
      const std::int32_t n = TForm1::node_slot(elem_conn.at(e, slots[k]));
      if (n >= 1 && static_cast<std::size_t>(n) < node_color_key.size()) ++node_color_key[n];
    }
  }
}

void Byouga_em_x(bool doushoku) { TForm1::Byouga_em(doushoku); }
void Byouga_em_z(bool doushoku) { TForm1::Byouga_em(doushoku); }
}  // namespace rv::TForm4

namespace rv::TForm3 {
void Byouga_em_y(bool doushoku) { TForm1::Byouga_em(doushoku); }
}  // namespace rv::TForm3

namespace rv::TForm5 {
bool zen_set(int) { return true; }
}  // namespace rv::TForm5

namespace rv::TForm7 {
void Panel_reset() {}
}  // namespace rv::TForm7

namespace rv::TForm11 {
void bunpu_on(bool) {}
int define_e_shift() { return 0; }
}  // namespace rv::TForm11
