// The post-processing panel that accompanies a loaded result: display item, shell layer,
// node or element values, load step, colour levels and range, the draw button, the deformed
// view and the rank of the marked extreme value.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv::TForm11 {

extern platform::Form Form;
extern platform::Label Label4;                 // "色数"
extern platform::Edit Edit1;                   // number of colour levels
extern platform::Label Label1;                 // "最小"
extern platform::Edit Edit2;                   // contour minimum
extern platform::Label Label3;                 // "増分値"
extern platform::Edit Edit3;                   // contour step
extern platform::Button BitBtn7, BitBtn10;     // levels up / down
extern platform::Button BitBtn8, BitBtn11;     // minimum up / down
extern platform::Button BitBtn9, BitBtn12;     // step up / down
extern platform::Button BitBtn16;              // automatic range
extern platform::Panel Bpanel1;
extern platform::Panel b_button;               // "分布描画": draws the contour picture
extern platform::CheckBox CheckBox1;           // "塗潰し": bands (ticked) or lines
extern platform::Label Label8;
extern platform::CheckBox CheckBox2;           // "境界を黒く": lines in black
extern platform::Label Label7;
extern platform::ComboBox post_koumoku_combo;  // display item: an item of the list or an expression
extern platform::ComboBox ura_omo_combo;       // shell surface: top, bottom, middle
extern platform::ComboBox Node_Elem;           // node or element values
extern platform::Panel Bpanel3;                // rank of the marked extreme value
extern platform::Label Label9, Label10, Label11, Label12;
extern platform::Button BitBtn1, BitBtn2;      // rank up / down
extern platform::Edit Edit4;                   // the rank
extern platform::Panel Bpanel2;                // deformed-shape panel
extern platform::Panel Panel1;                 // "変形図"
extern platform::Panel Panel2;                 // "元の図"
extern platform::Button h_up, h_down;          // magnification arrows
extern platform::Label Label2;                 // "変位倍率"
extern platform::Edit heni_e;                  // magnification
extern platform::Panel BPanel4;                // load-step choice
extern platform::Label Label5;
extern platform::ComboBox Iter;                // load steps of the result ("1" .. "Z")
extern platform::Panel Panel5;                 // "設定": applies the chosen step

// Column of the temperature in the rows of res_node_vec.
inline constexpr int t4p = 4;

// Extra client width kept for the step panel: 0 for a single step; 10 or more: several steps.
extern int tuika;
// Layer index the display-value routine chose.
extern int Layer;

// Lays out the panel and its item list for the rounded result kind i.
void Pset(int i);

// When the panel is shown, its item list holds more than 11 entries and the item text is a
// per-node expression: evaluates it once per flagged node (jj 11: the shown nodes, else the
// selected ones) into res_value and returns true. The node's number, temperature,
// coordinates (divided by out_coord_scale; r, θ, z in a cylindrical input system) and
// displacements are the values of the node names of the expression. An error of the
// expression stops the loop, leaves res_value as it was and returns false; so does a text
// that is no expression or no flagged node.
bool Enzan_atai_set(int jj);

// The draw button: checks the level, minimum and step boxes, fills the values and draws.
void Bunpu_button();
// b_button down (the picture matches the panel) or up (a redraw is due).
void bunpu_on(bool b_on);
// Whether the view shows the panel's contour or vector picture as it was last drawn.
bool result_picture_current();
// Paints that picture again over the current view (turned, moved, fitted) from the values and
// range it was drawn with; the picture stays current.
void redraw_result_picture();
// Deformed (true) or undeformed view: button looks and magnification; Henkei also redraws.
void Henkei_nb(bool hen);
void Henkei(bool hen);
// Step state: Panel5 down (step loaded) or up (step pending).
void Iterb_on(bool b_on);
void Iterb_reset();
bool iter_ok_start();
bool iter_ok();
// Shows or hides the layer and node/element boxes for the current item.
void men_del();

// Wires the panel's buttons and boxes (once, when its widgets exist).
void wire_post_panel();

// A number typed in a panel box (blanks around it allowed); false when the text holds none.
bool parse_box_number(const std::string& text, double& value);

}  // namespace rv::TForm11

namespace rv {
// Puts the panel's fields, the contour settings and the display-value marks back to their start.
void reset_post_panel();
}  // namespace rv
