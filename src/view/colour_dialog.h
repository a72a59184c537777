// What the colour settings dialog does: choosing a colour item, moving its bars, typing its
// components, brightening it, applying and resetting themes, the shading controls, the axis
// colours, the launch-panel design mirrors, saving, showing and closing.
#pragma once

namespace rv::TForm3 {

// Set by the element check when a result is shown: the shown elements are all solids, or
// all shells.
extern bool solid_only, shell_only;

// The selected colour item (1 to 15).
int selected_item();
// Chooses item k as a click on its panel does.
void item_click(int k);
// All items deselected: bevel width 1, raised, black captions.
void panel_reset();
// The selected item's components into the bars and edits; redraw when the item colours faces.
void rgb_move();
// Redraws the faces while the dialog is shown and the item is one the faces use.
void byouga_ex();
// Bar k (1 red, 2 green, 3 blue) moved by the user.
void rgb_bar_scroll(int k);
// Edit k typed in by the user.
void rgb_edit_change(int k);
// The brightness bar moved by the user.
void akarusa_barScroll();
// The writeback of edited colours into the current theme, then bars and windows follow.
void c_set_rev_all();
// Theme t (0 own colours) applied from either list.
void apply_theme(int t);
// "導入時に戻す": the built-in colours of the current theme (all of them for own colours).
void Panel2Click();
// Light axis, contrast and the shading label.
void shade_xyzClick();
void con_barScroll();
void con_set();
// Chooses the item that shading changes show, then writes the colours back.
void Sell_set();
// The X-axis colouring chosen in this dialog.
void xjiku_comboClick();
void jiku_color();
// Launch-panel design mirrors.
void design_comboClick();
void design_colorClick();
void Design_panelClick();
// "設定保存": saves the settings now when they are saved on request only.
void Panel5Click();
// Showing, closing ("閉じる") and the close handling.
void FormShow();
void shutClick();
void FormClose();

// The dialog at creation: shell backs not editable, base capture armed, English texts.
void FormCreate();
void wire_colour_dialog();

}  // namespace rv::TForm3

namespace rv::TForm1 {
// The display menu's "カラーパレット&": the whole model as faces, then the dialog beside the
// main window.
void color_pClick();
}  // namespace rv::TForm1

namespace rv {
// Start state of the dialog's selection, base and guard.
void reset_colour_dialog();

}  // namespace rv
