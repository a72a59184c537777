/*
 * Adapts each of the six filter columns to the text of its criterion list: that text decides which
 * edits, lists and buttons the column shows. An adaptation picks the offer, lays out the strip,
 * shows the controls, fills the value lists and last restricts the buttons, because the later
 * steps read what the earlier ones set. The button handlers leave the kind and colour of the press
 * in the global view_mode before they call a filter. The rest sets up the strip at creation and
 * after a load, and greys or restores it together with the main window's controls.
 */
#include "selection/strip_column_model.h"

#include <array>
#include <string>

#include "interpreter/words.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/draw_button_looks.h"
#include "selection/named_set_display.h"
#include "selection/selection_strip.h"
#include "selection/strip_criteria.h"
#include "selection/strip_filters.h"
#include "selection/strip_layout.h"
#include "selection/strip_ranges.h"
#include "selection/strip_region.h"
#include "selection/strip_text.h"
#include "selection/strip_value_pickup.h"
#include "shell/model_tables.h"
#include "shell/strip_element_counts.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "launchers/prepost_strip.h"
#include "mesh/coordinate_systems.h"
#include "script_window/english_rewrite.h"
#include "selection/selection_model.h"
#include "shell/colour_set.h"
#include "view/axes.h"
#include "view/constraint_markers.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "view/node_pictures.h"
#include "view/strip_columns.h"
#include "view/view_navigation.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv::TForm4 {

namespace {

using words::J;

// What a column offers for its criterion.
struct Offer {
  // lower_upper stands for both edits, which are shown or hidden as a pair. sets starts false and
  // is raised only by adapt_column, for a named-set criterion while the model has sets.
  bool lower_upper, mode, step, sets;
};

// Starts from everything shown and takes controls away by the beginning of the text. "Solid"
// (lowered "solid", prefix "sol") loses the two edits but keeps the mode list. Prefix lengths
// matter: "Reversed solid" matches "rev" and loses the edits, while "Real Constant" matches
// nothing here and keeps them for its number range. The step edit is left to mid_visible() alone.
Offer offer_for(const std::string& t, bool shown) {
  const std::string l = words::lower(t);
  Offer o{shown, shown, shown && mid_visible(t), false};
  const auto begins_any = [](const std::string& s, std::initializer_list<const char*> p) {
    for (const char* x : p)
      if (words::begins(s, x)) return true;
    return false;
  };
  if (words::begins(t, J("シェル")) || words::begins(t, J("ソリッ")) ||
      begins_any(l, {"she", "sol", "hex", "qua", "bar", "tri", "tet", "rev", "pe"}) || words::begins(t, J("要素左")) ||
      words::begins(t, J("要素右")) || words::begins(t, J("要素回")) || words::begins(t, J("燃焼")))
    o.lower_upper = false;
  // Select-all and script criteria lose the mode list too, since the element filter forces kSelNew
  // for them and a picked mode would have no effect.
  if (t == J("マクロ実行後") || words::begins(t, J("スクリ")) || words::begins(l, "scr") ||
      words::begins(t, J("全")) || words::begins(l, "se")) {
    o.lower_upper = false;
    o.mode = false;
  }
  return o;
}

// Compares with the texts criterion_list() puts at position 0. The Japanese text must match
// exactly, the English one in any letter case.
bool is_set_entry(const std::string& t) { return t == J("節点・要素セット") || words::lower(t) == "node_elem_set"; }

// The handlers capture the number k by value and look the column up again when they run; `c` is a
// local that is gone by then and must not be captured by reference.
void wire_column(int k) {
  const StripColumn c = strip_column(k);
  c.node_blue.OnClick = [k](platform::Widget&) {
    view_mode = 1;
    byouga_setten(k);
  };
  c.node_red.OnClick = [k](platform::Widget&) {
    view_mode = 2;
    byouga_setten(k);
  };
  c.elem_blue.OnClick = [k](platform::Widget&) {
    // merge_set() judges by the mode of the previous press, so it has to run before view_mode is
    // overwritten. With the two lines swapped it would see 11 or 12 and could no longer notice
    // that nodes were drawn last.
    merge_set();
    view_mode = 11;
    byouga_elem(k);
  };
  c.elem_red.OnClick = [k](platform::Widget&) {
    merge_set();
    view_mode = 12;
    byouga_elem(k);
  };
  c.criterion.OnChange = [k](platform::Widget&) { Change_combo_f(k); };
  c.region_box.OnClick = [k](platform::Widget&) { E_Check(k); };
  // The order label serves as a second click area for the region box, but only while that box is
  // shown.
  c.order_label.OnClick = [k](platform::Widget&) {
    if (strip_column(k).region_box.Visible) E_Check(k);
  };
  // but_set() reads the list's font colour, so it follows the handling of the pick.
  c.sets.OnClick = c.sets.OnChange = [k](platform::Widget&) {
    NE_SET_Click_2m(strip_column(k).sets);
    but_set(k);
  };
  c.lower.OnClick = c.upper.OnClick = [k](platform::Widget&) { edit_box_set(k); };
  // The sign separates the gestures: a single click on the lower or upper edit passes k, a double
  // click on them or a click on the step edit passes -k.
  c.lower.OnDblClick = c.upper.OnDblClick = c.step.OnClick = [k](platform::Widget&) { edit_box_set(-k); };
  c.value_min.OnClick = c.value_max.OnClick = [k](platform::Widget&) { edit_box_set(k); };
  c.buttons.OnMouseMove = [k](platform::Widget&, platform::ShiftState, int, int) { Panel_set_t(k); };
  c.buttons.OnClick = [k](platform::Widget&) { Panel_set_t(k); };
}

}  // namespace

void wire_strip_events() {
  for (int k = 1; k <= kStripColumns; ++k) wire_column(k);
  smode_2.OnClick = [](platform::Widget&) { Panel_set_t(2); };
  Form.OnMouseMove = [](platform::Widget&, platform::ShiftState, int x, int) { FormMouseMove(x); };
  v_bangou.OnClick = [](platform::Widget&) { v_bangouClick(); };
  v_zahyou.OnClick = [](platform::Widget&) { v_zahyouClick(); };
  BitBtn1.OnClick = [](platform::Widget&) {
    if (TForm8::Form.Visible) TForm8::Form.Close();
    else TForm8::Form.Show();
  };
  Edit1.OnClick = [](platform::Widget&) { Edit1Click(); };
  Form.OnCreate = FormCreate;
  Form.OnShow = FormShow;
}

namespace {

// The main-window controls that follow the strip's enabled state.
constexpr const char* kMainControls[] = {
    "kakudai_combo", "idou_combo", "ComboBox8", "entou_small", "Entou_Large", "edit36", "BitBtn13", "BitBtn14",
    "BitBtn15", "BitBtn16", "zahyou_2_st2", "zahyou_1_ue2", "zahyou_2_st", "zahyou_1_ue", "BitBtn21", "BitBtn22",
    "e_zokusei_mat", "ComboBox4", "Combo_OUT", "face_label", "solid_check", "elf_real"};
// Greyed when the strip is disabled. Enabling does not walk this list again: the view labels and
// sansho_set get their colours directly, and the calls to zahyou_marc() and all_font_panel_set()
// run beside them.
constexpr const char* kGreyedFonts[] = {"sansho_set", "zent_hyouji", "zahyou_suu_panel", "Kakudai_label",
                                        "Idou_label", "kaiten_label", "i_Panel_3", "mesh_but", "me_all",
                                        "NE_set_byouga_but_blue", "NE_set_byouga_but_Red", "Out_BT_Red",
                                        "out_BT_Blue"};
// These take over the font colour of the first entry of kViewLabels at the end of Form4_True().
constexpr const char* kFollowers[] = {"hikaku_combo", "ha01", "ha02", "ha03", "ha04", "ha05", "ha06", "ha07",
                                      "ha08", "ha09", "ha10", "taiseki_label_1", "Edit_sunpouhi", "edit_Hijyuu",
                                      "taiseki_hyouji", "Omosa_hyouji", "omosa_panel", "taiseki_panel", "keisan_voL"};

// Form4_True() uses entry 0 as the colour source for kFollowers, so the order of this list
// matters.
constexpr const char* kViewLabels[] = {"Kakudai_label", "Idou_label", "kaiten_label"};
// The order is fixed: entry 0 is the caption that is coloured, entry 1 the list whose state
// decides the colour.
constexpr const char* kComparison[] = {"sansho_set", "hikaku_combo"};

// The main-window controls of a name list (nullptr for a name the window lacks). The controls
// are made with the main window and live as long as the program, so each list is looked up by
// name once rather than on every enabling of the strip.
template <std::size_t N>
std::array<platform::Widget*, N> main_controls(const char* const (&names)[N]) {
  std::array<platform::Widget*, N> found{};
  for (std::size_t i = 0; i < N; ++i) found[i] = TForm1::Form.find(names[i]);
  return found;
}

}  // namespace

namespace {

// Column i adapted to its criterion: the controls it offers, its value lists and its buttons.
// With `lay_out` the strip is laid out first, column i widened; a caller that adapts several
// columns lays the strip out with the last of them, as the layout takes every column from
// its present state.
void adapt_column(int i, bool lay_out) {
  // set_kcheck_combo() passes on a number it got from panel_set_num(), so a value outside 1 to 6
  // can arrive here; it is ignored before strip_column() is asked for it.
  if (i < 1 || i > kStripColumns) return;
  const StripColumn c = strip_column(i);
  // Hidden first, so that a criterion without a value list does not keep the lists of the one
  // before; elf_set() shows them again where they apply.
  c.value_min.Visible = c.value_max.Visible = false;
  std::string t = strip::text_of(c.criterion);
  Offer o = offer_for(t, c.buttons.Visible);
  if (is_set_entry(t)) {
    // The named-set list takes the place of the two edits, and the mode list is offered with it.
    if (set_count >= 1) {
      o.lower_upper = false;
      o.mode = true;
      o.sets = true;
    } else {
      // No set to pick: the column takes the select-all entry instead.
      c.criterion.Text = c.criterion.Items.size() > 2 ? c.criterion.Items[2]
                         : ui_english                 ? "Select ALL"
                                                      : "全ての節点要素を選択";
      // The criterion text has just been replaced, so both text and offer are taken again. Entry 2
      // of the list is select-all, for which offer_for() gives neither edits nor mode list.
      t = strip::text_of(c.criterion);
      o = offer_for(t, c.buttons.Visible);
    }
  }
  // The strip is laid out once, with column i widened, after its criterion and value lists
  // are settled: the layout reads nothing the choice of offer writes but those.
  if (lay_out) Panel_set_t(i);
  // Puts the upper edit flush against the lower one: a lower edit at 100 with width 50 places it
  // at 150. This follows the layout and precedes elf_set(), which copies the left edges of both
  // edits to the value lists.
  c.upper.Left = c.lower.Left + c.lower.Width;
  c.lower.Visible = c.upper.Visible = o.lower_upper;
  c.step.Visible = o.step;
  c.mode.Visible = o.mode;
  c.sets.Visible = o.sets;
  const std::string l = words::lower(t);
  // 1, 2 and 3 stand for attribute, material and type number, the same numbers the element filter
  // gets as attribute_code() - 2. elf_set() copies what elf_real_4 holds at that moment, so the
  // call that precedes it has to stay in front.
  int kpr = 0;
  if (words::begins(t, J("要素属性")) || words::begins(l, "rea")) kpr = 1;
  else if (words::begins(t, J("材料番号")) || words::begins(l, "mat")) kpr = 2;
  else if (words::begins(t, J("要素タイ")) || words::begins(l, "typ")) kpr = 3;
  if (kpr != 0) {
    define_elf_Panel(kpr);
    elf_set(i);
  } else if (words::begins(t, J("要素節点"))) {
    check_mesh_1();
    elf_set(i);
  }
  // Comes last because it depends on whether the named-set list was made visible above.
  but_set(i);
}

}  // namespace

// For a single changed column the layout is done at once; First_show() defers it to its last
// column.
void Change_combo_f(int i) { adapt_column(i, true); }

// The font colour of the named-set list tells the kind of set: blue for nodes, red for elements.
// With the list hidden or in another colour, all four buttons are shown.
void but_set(int m) {
  const StripColumn c = strip_column(m);
  const bool nodes_only = c.sets.Visible && c.sets.Font.Color == platform::clBlue;
  const bool elems_only = c.sets.Visible && c.sets.Font.Color == platform::clRed;
  c.node_blue.Visible = c.node_red.Visible = !elems_only;
  c.elem_blue.Visible = c.elem_red.Visible = !nodes_only;
}

// Reads the mode of the last drawing. After a node press (1 or 2, or their negatives) or with
// nbyouga checked the result is true; after 11 or 12 otherwise it is true only if
// view_shaded_drawn is 0.
void merge_set() {
  view_resort = view_shaded_drawn == 0;
  if (std::abs(view_mode) <= 2 || TForm1::nbyouga.Checked) view_resort = true;
}

void Form4_True(int vvv) {
  const bool on = vvv != 0;
  for (int k = 1; k <= kStripColumns; ++k) {
    const StripColumn c = strip_column(k);
    for (platform::Widget* w : {static_cast<platform::Widget*>(&c.criterion), static_cast<platform::Widget*>(&c.lower),
                                static_cast<platform::Widget*>(&c.upper), static_cast<platform::Widget*>(&c.step),
                                static_cast<platform::Widget*>(&c.mode), static_cast<platform::Widget*>(&c.node_blue),
                                static_cast<platform::Widget*>(&c.node_red), static_cast<platform::Widget*>(&c.elem_red),
                                static_cast<platform::Widget*>(&c.elem_blue),
                                static_cast<platform::Widget*>(&c.value_min),
                                static_cast<platform::Widget*>(&c.value_max)})
      w->Enabled = on;
  }
  for (platform::Widget* w : {static_cast<platform::Widget*>(&BitBtn1), static_cast<platform::Widget*>(&v_bangou),
                              static_cast<platform::Widget*>(&v_zahyou), static_cast<platform::Widget*>(&Edit1),
                              static_cast<platform::Widget*>(&Edit2)})
    w->Enabled = on;
  // The lookups happen on the first call and are kept, so the main window's controls must exist by
  // then: a name not found at that time stays nullptr and is skipped from then on.
  static const auto main = main_controls(kMainControls);
  static const auto greyed = main_controls(kGreyedFonts);
  static const auto followers = main_controls(kFollowers);
  static const auto view_labels = main_controls(kViewLabels);
  static const auto comparison = main_controls(kComparison);
  for (platform::Widget* w : main)
    if (w) w->Enabled = on;
  if (on) {
    TForm1::zahyou_marc();
    for (platform::Widget* w : view_labels)
      if (w) w->Font.Color = platform::clBlack;
    // sansho_set mirrors hikaku_combo: grey when that list is missing or disabled, black when its
    // background is white, blue for another background.
    if (platform::Widget* s = comparison[0]) {
      const platform::Widget* h = comparison[1];
      if (h == nullptr || !h->Enabled) s->Font.Color = platform::clGray;
      else s->Font.Color = h->Color == platform::clWhite ? platform::clBlack : platform::clBlue;
    }
    all_font_panel_set();
  } else {
    for (platform::Widget* w : greyed)
      if (w) w->Font.Color = platform::clGray;
  }
  // Runs after both branches, because it copies the colour that the branch has just given to the
  // label.
  if (const platform::Widget* k = view_labels[0])
    for (platform::Widget* w : followers)
      if (w) w->Font.Color = k->Font.Color;
}

void set_kcheck_combo(const std::string& angle_text, const std::string& length_text) {
  const int n = TForm1::panel_set_num();
  // Without an angle criterion the last column counted by panel_set_num() is used. With several,
  // the highest column wins, as the loop does not stop at a hit: of columns 2 and 4, column 4 is
  // taken.
  int a = n;
  for (int k = 1; k <= n && k <= kStripColumns; ++k) {
    const std::string t = strip::text_of(strip_column(k).criterion), l = words::lower(t);
    if (words::begins(t, J("要素角")) || words::begins(l, "elem. an") || words::begins(l, "elem. le")) a = k;
  }
  // Column 1 is never overwritten here; it is only adapted by the call below.
  if (a >= 2 && a <= kStripColumns) {
    const StripColumn c = strip_column(a);
    // The Japanese text differs from the list entry in its separator, which does no harm, since
    // the criterion is recognised by its beginning.
    c.criterion.Text = ui_english ? "Elem. Angle Length" : "要素角度-長さ";
    c.lower.Text = platform::cp932_to_utf8(angle_text);
    c.upper.Text = platform::cp932_to_utf8(length_text);
    for (platform::Widget* w : {static_cast<platform::Widget*>(&c.criterion), static_cast<platform::Widget*>(&c.lower),
                                static_cast<platform::Widget*>(&c.upper)})
      w->Color = TForm1::RColor(200, 200, 255);
  }
  Change_combo_f(a);
}

void First_show() {
  TForm11::Henkei_nb(false);
  E_Check(0);
  // Every column from the last to the first; the strip is laid out with the first, from the
  // state all of them are left in (what the layouts of the others gave, it lays over).
  for (int c = kStripColumns; c >= 2; --c) adapt_column(c, false);
  // Column 1 comes last because its call does the one layout, which needs the other five columns
  // in their final state.
  Change_combo_f(1);
  TForm1::zahyou_marc();
  junbanx[0] = 0;
  Label_junban_0();
  for (int c = 1; c <= kStripColumns; ++c) region_box(c).Color = platform::clRed;
  TForm18::Checkbox10.Color = platform::clRed;
}

void v_bangouClick() {
  if (ui_busy || TForm1::B_teisi.Visible) return;
  v_bangou.BevelOuter = v_bangou.BevelOuter == platform::Bevel::Lowered ? platform::Bevel::Raised : platform::Bevel::Lowered;
  TForm1::zahyou_marc();
  // Brings an element mode back to the node mode of the same colour: 11 becomes 1 and 12 becomes
  // 2, while 1 and 2 stay. Byouga_nmaru() then runs with a node mode.
  view_mode = view_mode % 5;
  TForm1::Byouga_nmaru();
}

void v_zahyouClick() {
  if (ui_busy || TForm1::B_teisi.Visible) return;
  TForm1::kinkyuu_panel_R1.Visible = true;
  // Asks for the opposite of the present state, 2 while the toggle is raised and 1 while it is
  // lowered. The toggle's own bevel is not touched here.
  TForm3::zahyou_set(v_zahyou.BevelOuter == platform::Bevel::Raised ? 2 : 1);
  TForm1::kinkyuu_panel_R1.Visible = false;
}

void Edit1Click() {
  const std::string t = platform::utf8_to_cp932(Edit1.Text);
  if (!TForm2::Floatcheck(t)) return;
  // std::stod throws for a number beyond the range of double; node_tolerance then keeps its value
  // and the field is not coloured as accepted.
  try {
    node_tolerance = std::stod(t);
  } catch (...) {
    return;
  }
  Edit1.Color = TForm1::RColor(225, 245, 255);
}

void FormCreate() {
  check_2 = false;
  Form.EnableCloseItem(false);
  v_bangou.Left = 1;
  v_zahyou.Left = 1;
  // The toggles and the button are stacked, each placed from the one above, so the order of these
  // lines counts.
  v_zahyou.Top = v_bangou.Top + v_bangou.Height;
  BitBtn1.Top = v_zahyou.Top + v_zahyou.Height + 1;
  for (int k = 1; k <= kStripColumns; ++k) strip_column(k).order_label.Width = strip_column(k).region_box.Width = 14;
  // Fills the lists before the English start texts are picked from them by index.
  combo_set_nen(2);
  v_zahyou.BevelOuter = platform::Bevel::Lowered;
  v_zahyou.Color = platform::clBlue;
  if (ui_english) {
    form4_eng_set();
    for (int k = 1; k <= kStripColumns; ++k) {
      static constexpr int kStart[] = {3, 4, 10, 11, 3, 4};
      const StripColumn c = strip_column(k);
      const std::size_t p = static_cast<std::size_t>(kStart[k - 1]);
      if (p < c.criterion.Items.size()) c.criterion.Text = c.criterion.Items[p];
    }
  }
  for (int k = 1; k <= kStripColumns; ++k) {
    const StripColumn c = strip_column(k);
    // The value lists lie over the edits, and the named-set list appears in the row of the lower
    // edit when it replaces them.
    c.value_min.Left = c.lower.Left;
    c.value_max.Left = c.upper.Left;
    c.sets.Top = c.lower.Top;
  }
}

void FormShow() {
  TForm4::kousoku_on(true);
  dock_view_window();
  for (platform::Widget* w : {&TForm1::BitBtn_migi, &TForm1::BitBtn_hida, &TForm1::BitBtn_ueue,
                              &TForm1::BitBtn_sita, &TForm1::BitBtn_chuo})
    w->Visible = true;
  if (ui_english) TForm2::Combo_replace();
}

}  // namespace rv::TForm4
