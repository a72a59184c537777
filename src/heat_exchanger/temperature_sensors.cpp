/*
 * Derives the node numbers of the sensor wires from title values, sums the wire lengths before and
 * after displacement, and puts the sums in the panel's fields. sensor_values clears the node flags
 * and add_pair sets them again for the wires it finds, so the flags always belong to the last
 * choice evaluated. Both redraw and osensClick therefore run Ondo_h before Byouga_nmaru.
 */
#include "heat_exchanger/temperature_sensors.h"

#include <cmath>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/heat_cards_common.h"
#include "heat_exchanger/hx_state.h"
#include "mesh/node_table.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/view_state.h"

namespace rv {

double hx_title_v13 = 10000, hx_title_v13_code = 0;

namespace {

const StartValues kSensorTitleStart(hx_title_v13, hx_title_v13_code);

}  // namespace

namespace hx {

namespace {

using std::int64_t;

// Adds the wire between node numbers a and b; false when either has no node.
bool add_pair(int64_t a, int64_t b, SensorValues& v) {
  const std::int32_t sa = mesh::node_slot(a), sb = mesh::node_slot(b);
  if (sa == 0 || sb == 0) {
    ++v.missing;
    return false;
  }
  double l0 = 0, l1 = 0;
  for (std::size_t k = 1; k <= 3; ++k) {
    const double d = node_xyz.at(static_cast<std::size_t>(sb), k) - node_xyz.at(static_cast<std::size_t>(sa), k);
    const double u = res_node_vec.at(static_cast<std::size_t>(sb), k) - res_node_vec.at(static_cast<std::size_t>(sa), k);
    l0 += d * d;
    // The stretched length uses the offset plus the difference of the two displacements: d = (3,
    // 4, 0) and u = (0.3, 0.4, 0) give 5 before and 5.5 after.
    l1 += (d + u) * (d + u);
  }
  v.length += std::sqrt(l0);
  // Until sensor_values subtracts the length at its end, this field holds the summed stretched
  // length, not the elongation.
  v.elongation += std::sqrt(l1);
  node_flag.at(static_cast<std::size_t>(sa), 1) = 1;
  node_flag.at(static_cast<std::size_t>(sb), 1) = 1;
  ++v.pairs;
  return true;
}

}  // namespace

SensorValues sensor_values(SensorChoice choice) {
  // add_pair looks nodes up by number, so the index has to be in place before the loops.
  mesh::ensure_node_index();
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(static_cast<std::size_t>(s), 1) = 0;
  const int64_t v = round_count(hx_title_v13);
  const int64_t k = round_count(hx_title_v13_code) + 1, t = 2 * k + 2;
  const int64_t nl = round_count(hx_fin_count()) - 6;
  const int64_t g = round_count(10 * hx_section_values[0] + 11);
  // With V = 10001, code 0, fin count 20 and section value 1: k = 1, t = 4, nl = 14, g = 21, b =
  // 88, c = 10177 and d = 10241. The first front and back wires are then 10002 to 10006 and 10090
  // to 10094, the first side wires 10182 to 10186 and 10246 to 10250.
  const int64_t big_g = v + t - 1 + g * t, b = big_g - v + 1, c = big_g + b + 1, d = (nl + 1) * t + c + t;
  SensorValues out;
  if (choice != SensorChoice::Sides)
    for (int64_t s = 1; s <= g; ++s) {
      const int64_t u = (s - 1) * t + v + k;
      add_pair(u, u + t, out);
      add_pair(b + u, b + u + t, out);
    }
  if (choice != SensorChoice::FrontBack)
    for (int64_t s = 1; s <= nl - 1; ++s) {
      const int64_t u = s * t + c + k, u2 = s * t + d + k;
      add_pair(u, u + t, out);
      add_pair(u2, u2 + t, out);
    }
  // L1 - L0: the elongation is the stretched length less the length.
  out.elongation -= out.length;
  out.has_percent = out.length > 0;
  out.percent = out.has_percent ? out.elongation * 100 / out.length : 0;
  return out;
}

void reset_sensor_title_values() { kSensorTitleStart.restore(); }

namespace {

void redraw(int mode) {
  // Mode 0 keeps the current view mode, which the choice buttons rely on.
  if (mode != 0) view_mode = mode;
  TForm1::Ondo_h();
  TForm1::Byouga_nmaru();
}

}  // namespace

void wire_temperature_sensors() {
  using platform::Widget;
  TForm1::osens.OnClick = [](Widget&) { TForm1::osensClick(); };
  TForm1::BitBtn10.OnClick = [](Widget&) { redraw(1); };
  TForm1::BitBtn12.OnClick = [](Widget&) { redraw(2); };
  for (platform::RadioButton* r : {&TForm1::RadioButton5, &TForm1::RadioButton6, &TForm1::RadioButton7})
    r->OnClick = [r](Widget&) {
      // All three states are set here, so exactly the clicked button ends up checked.
      for (platform::RadioButton* o : {&TForm1::RadioButton5, &TForm1::RadioButton6, &TForm1::RadioButton7}) o->Checked = o == r;
      redraw(0);
    };
  TForm1::Button11.OnClick = [](Widget&) { TForm1::Panel28.Hide(); };
}

}  // namespace hx

}  // namespace rv

namespace rv::TForm1 {

void Ondo_h() {
  const hx::SensorChoice choice = RadioButton6.Checked   ? hx::SensorChoice::FrontBack
                                  : RadioButton7.Checked ? hx::SensorChoice::Sides
                                                         : hx::SensorChoice::All;
  const hx::SensorValues v = hx::sensor_values(choice);
  Edit27.Text = general_real_text(v.length);
  Edit28.Text = general_real_text(v.elongation);
  // Without any wire length there is no percentage: the field stays empty.
  Edit29.Text = v.has_percent ? general_real_text(v.percent) : std::string();
}

void osensClick() {
  if (!(hx_title_v13 >= 10001)) return;
  Panel28.Left = a_panel.Left;
  Panel28.Top = a_panel.Top + a_panel.Height + 2;
  Panel28.Show();
  // The choice is set before Ondo_h, which reads it from these buttons.
  RadioButton5.Checked = true;
  RadioButton6.Checked = RadioButton7.Checked = false;
  Ondo_h();
  view_mode = 2;
  Byouga_nmaru();
}

}  // namespace rv::TForm1
