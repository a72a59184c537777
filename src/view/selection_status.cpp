/*
 * Picks the status panel by the width of panel 0; both writers leave a bar with fewer than two
 * panels untouched.
 */
#include "view/selection_status.h"

#include "platform/encoding.h"
#include "view/main_window.h"

namespace rv::TForm1 {

namespace {

bool narrow_first_panel() { return StatusBar3.Panels.empty() || StatusBar3.Panels[0].Width <= 100; }

}  // namespace

void sel_info(const std::string& buf) {
  if (StatusBar3.Panels.size() < 2) return;
  const std::size_t panel = StatusBar3.Panels[0].Width >= 100 ? 0 : 1;
  StatusBar3.Panels[panel].Text = " " + platform::cp932_to_utf8(buf);
}

void node_elem_sel_info(std::int32_t nnn, std::int32_t nne) {
  if (StatusBar3.Panels.size() < 2) return;
  std::string text;
  if (nnn >= 0) text += " 選択節点数=" + std::to_string(nnn);
  if (nne >= 0) text += " 選択要素数=" + std::to_string(nne);
  std::string& panel = StatusBar3.Panels[1].Text;
  // A panel 0 under 100 wide sends sel_info's text to panel 1, so the counts are added behind it
  // instead of replacing it.
  panel = narrow_first_panel() ? panel + "    " + text : text;
}

}  // namespace rv::TForm1
