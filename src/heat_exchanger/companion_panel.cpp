// The companion-value panel of the main window (qb_panel): flows, water temperatures and
// bypasses of both circuits, length and fin pitch, fin thickness and count, CO2 and fuel, as
// the companion data give them; shown after every script run while data are loaded.
#include <cmath>
#include <optional>
#include <string>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/script_values.h"
#include "mesh/mesh_text.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "shell/ui_flags.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"

namespace rv {

using mesh::real;

void TForm1::Para_tp_Rv_panel() {
  const auto& L = hx_head_values;
  Panel8.Caption = real(L[26][1]);
  Panel9.Caption = real(L[26][2]);
  Panel10.Caption = real(L[26][3]);
  Panel11.Caption = real(L[26][4]);
  Panel12.Caption = real(L[24][2]);
  Panel13.Caption = real(L[24][3]);
  Panel14.Caption = real(L[25][0]);
  Panel15.Caption = real(L[25][1]);
  Panel16.Caption = real(L[25][3]);
  Panel19.Caption = real(std::abs(L[26][0])) + " %";
  static const char* const kUnits[] = {"", " kcal/ｈ", " kw", " cc/min", " 号"};
  const long unit = std::lround(L[24][4]);
  Panel20.Caption = real(L[25][4]) + (unit >= 1 && unit <= 4 ? kUnits[unit] : "");
  const double thickness = std::abs(L[25][2]);
  const std::optional<double> fint = hx::script_value_if_set("fint");
  if (fint && std::abs(*fint) != thickness) {
    fint_st.Caption = real(*fint);
    fint_st.Color = platform::rgb(155, 255, 155);
  } else {
    fint_st.Caption = real(thickness);
    fint_st.Color = platform::clWhite;
  }
}

void hx::show_companion_panels_after_run() {
  if (!ui_edition_hx) return;
  TForm11::Form.Hide();
  TForm1::Edit11.Hide();
  const bool loaded = hx_data_loaded == 1;
  TForm1::qb_panel.Visible = loaded;
  TForm1::Qb_panel_B.Visible = loaded && !TForm8::Form.Visible;
  if (loaded) TForm1::Para_tp_Rv_panel();
}

}  // namespace rv
