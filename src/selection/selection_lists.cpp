// The fills of the selection list window: the node list and the element list with their
// counts, the settings they read, the order code, the separator and the button rows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "import/face_set_display.h"
#include "interpreter/output_records.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/element_kinds.h"
#include "selection/node_array_common.h"
#include "selection/selection_list_settings.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "platform/letter_case.h"

namespace rv {

namespace {

using platform::rgb;

// Pressed fills: blue for node columns, green for element columns.
constexpr platform::TColor kPressedNode = rgb(0, 0, 115);
constexpr platform::TColor kPressedElem = rgb(0, 95, 0);
// Background of a list, and of its copy area, when the limit cut it.
constexpr platform::TColor kGrey = rgb(210, 210, 210);

bool lists_english() { return ui_english != 0; }

// Bevel and colours change together, because is_pressed looks at the bevel while the user sees the
// colour.
void release(platform::Panel& p, platform::TColor base) {
  p.BevelOuter = platform::Bevel::Raised;
  p.Font.Color = platform::clBlack;
  p.Color = base;
}
void press(platform::Panel& p, platform::TColor font, platform::TColor fill) {
  p.BevelOuter = platform::Bevel::Lowered;
  p.Font.Color = font;
  p.Color = fill;
}

// Allows 16 for the window frame: a form 900 wide has 884 inside.
int client_width() { return TForm6::Form.Width - 16; }
void full_width(platform::ListBox& list) { list.Width = client_width() - list.Left - 2; }

// A node's listed coordinates: global divided by the divisor, or r, θ, z of the input system.
std::array<double, 3> listed_coordinates(std::int32_t s, int kind) {
  const auto p = std::array<double, 3>{node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3)};
  // Define_r_the leaves its result in the shared scr_csys_out, so it is read straight after the
  // call. Lengths are divided by out_coord_scale but the angle is not. With a divisor of 1000 a
  // radius of 2500 is listed as 2.5, while θ stays as computed.
  if (kind == 11) {
    TForm2::Define_r_the(p[0], p[1], p[2]);
    return {scr_csys_out[1] / out_coord_scale, scr_csys_out[2], scr_csys_out[3] / out_coord_scale};
  }
  return {p[0] / out_coord_scale, p[1] / out_coord_scale, p[2] / out_coord_scale};
}

// A list candidate: the sort key, held as a real so that labels, coordinates and results share one
// sort, and the slot in the node or element table.
struct Keyed {
  double key;
  std::int32_t slot;
};

// Nodes with flag [1] in slot order, at most `limit` taken; `count` counts them all.
std::vector<Keyed> shown_nodes(int key, double sign, int kind, std::int64_t limit, std::int64_t& count) {
  std::vector<Keyed> taken;
  count = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!node_flag.at(s, 1)) continue;
    // Counting goes on past the limit so that the caller can tell the list was cut. The limit
    // works before the sort: with limit 2 and labels 30, 20, 10 in slot order, the list shows 20
    // and 30 and the count is 3.
    if (++count > limit) continue;
    double k = 0;
    if (key == 4) k = node_label[s];
    else if (key >= 1 && key <= 3) k = listed_coordinates(s, kind)[static_cast<std::size_t>(key - 1)];
    else if (key == 5) k = res_value[static_cast<std::size_t>(s)];
    // Negating the key turns the ascending sort into a descending one: labels 5 and 9 become -5
    // and -9, so 9 comes first. Equal keys keep slot order either way.
    taken.push_back({sign * k, s});
  }
  // Orders the list keys 1 .. 5 give; without one (code 0, or a chain order) the slot order stays.
  if (key >= 1 && key <= 5)
    std::stable_sort(taken.begin(), taken.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  return taken;
}


// Builds the window title anew, so it must run before the fills append their notes about partial
// data. It also decides whether the item combo and the warning are shown.
void result_caption() {
  std::string caption = lists_english() ? "Node and Element Data List " : "要素・節点選択  リスト表示 ";
  TForm6::panel_keikokun.Hide();
  TForm6::pk.Visible = TForm11::Form.Visible;
  if (!TForm3::Form.Visible && TForm11::Form.Visible) {
    TForm6::post_koumoku_combo.Show();
    const std::string item = TForm6::pk.Caption;
    // The caption of pk is the marker for no chosen item; start_run puts it back.
    if (item == "解" || words::lower(item) == "result") {
      TForm6::panel_keikokun.Show();
      TForm6::Panel20.Font.Color = platform::clGray;
      caption += lists_english() ? "-Not Set" : "-未設定";
    } else {
      caption += "-" + TForm11::post_koumoku_combo.Text + "-" + TForm11::ura_omo_combo.Text + "-" + TForm11::Node_Elem.Text;
    }
  }
  TForm6::Form.Caption = caption;
}

}  // namespace

namespace TForm6 {

ListSettings read_settings() {
  ListSettings s;
  s.node_digits = setting_number(Edit5.Text, out_int_digits);
  s.elem_digits = setting_number(Edit4.Text, out_int_digits);
  s.real_width = setting_number(Edit2.Text, out_real_digits);
  // The cap also applies to the fallback out_exp_digits.
  s.exp_digits = std::min(setting_number(Edit3.Text, out_exp_digits), 2);
  s.limit = setting_number(Edit8.Text, 1000);
  // Lines are assembled in CP932 and converted as a whole when added to a list, so the separator
  // must be CP932 as well.
  s.separator = platform::utf8_to_cp932(set_tab());
  // Rounded, not truncated, so that a value slightly below 11 still selects the cylindrical
  // system.
  s.kind = static_cast<int>(std::lround(scr_csys.kind));
  return s;
}

int setting_number(const std::string& text, int fallback) {
  // The length test keeps std::stoll within range, as ten digits fit a long long. The digit check
  // must refuse empty text, on which stoll throws. Eleven characters give the fallback even if
  // they are mostly leading zeros.
  if (!TForm1::Intcheck_0_9(text) || text.size() > 10) return fallback;
  const long long v = std::stoll(text);
  // 2147483647 is accepted, 2147483648 gives the fallback.
  return v > INT32_MAX ? fallback : static_cast<int>(v);
}

std::string list_real(double v, const ListSettings& s) { return TForm1::henkan_xxx_keta_e2(v, s.real_width, s.exp_digits); }

// k is not checked and must be 1 to 3; all three coordinates are computed for one.
double listed_coordinate(std::int32_t s, int k, int kind) { return listed_coordinates(s, kind)[static_cast<std::size_t>(k - 1)]; }

std::string node_line(std::int32_t s, const ListSettings& set, bool with_value) {
  const auto c = listed_coordinates(s, set.kind);
  std::string line = TForm1::Num_keta(node_label[s], set.node_digits);
  for (double v : c) line += set.separator + list_real(v, set);
  // The value follows ", " whatever separator is set for the other columns.
  if (with_value) line += ", " + list_real(res_value[static_cast<std::size_t>(s)], set);
  return line;
}

std::string element_line(std::int32_t e, const ListSettings& set) {
  const ElemRecord& r = elem_rec[e];
  // Every field is followed by the separator, the last one too: label 7, property 1, material 2,
  // type 3 and nodes 4 and 5 give "7,1,2,3,4,5," apart from padding.
  std::string line = TForm1::Num_keta(r.label, set.elem_digits) + set.separator;
  for (std::int32_t v : {r.property, r.material, r.type}) line += std::to_string(v) + set.separator;
  for (std::int32_t n : listed_element_nodes(e)) line += std::to_string(n) + set.separator;
  return line;
}

std::vector<std::int32_t> listed_element_nodes(std::int32_t e) {
  std::vector<std::int32_t> v;
  // While TForm2's window is visible all ten connectivity columns are listed, with negative
  // entries shown as 0, so the line length does not depend on the element kind.
  if (TForm2::Form.Visible) {
    for (int c = 1; c <= 10; ++c) v.push_back(std::max(elem_conn.at(e, c), 0));
    return v;
  }
  const std::int32_t kind = selection::elem_kind(e);
  // Kind 6 keeps its nodes in columns 1 to 3 and 5 to 7; reading the first six columns would take
  // column 4 and miss column 7.
  if (kind == 6) {
    for (int c : {1, 2, 3, 5, 6, 7}) v.push_back(elem_conn.at(e, c));
  } else {
    // For other kinds the kind serves as the node count, bounded by the ten columns; zero or less
    // gives an empty list.
    for (int c = 1; c <= kind && c <= 10; ++c) v.push_back(elem_conn.at(e, c));
  }
  return v;
}

void Form6_reset_n() {
  Memo_NList.Hide();
  full_width(ListBox_NXYZ);
  release(pcopy_n, Panel13.Color);
  release(pcopy_ncsv, Panel13.Color);
}

void Form6_reset_e() {
  Memo_Elist.Hide();
  full_width(ListBox_Elem);
  release(pcopy_e, Panel26.Color);
}

void Form6_reset() {
  Form6_reset_n();
  Form6_reset_e();
}

int nxyz_set() {
  std::string text = Combo_nxyz.Text;
  // Ordering by result value needs the result window. Without it the combo itself is set back to
  // its first entry, so this function can change the window as well as read it.
  if (!TForm11::Form.Visible && words::lower(text).find("data") != std::string::npos) {
    Combo_nxyz.Text = Combo_nxyz.Items.empty() ? "Node" : Combo_nxyz.Items[0];
    text = Combo_nxyz.Text;
  }
  // In CP932 a kanji takes two bytes, which the two-byte comparisons below rely on.
  const std::string bytes = platform::utf8_to_cp932(text);
  int key = 0, at = 0;
  // A hit at byte 1 means ascending, at byte 2 descending, since a sign then stands before it:
  // "Data" gives 5, "-Data" gives -5. A hit at byte 2 replaces one at byte 1.
  for (int position = 1; position <= 2 && position <= static_cast<int>(bytes.size()); ++position) {
    const char c = platform::lower_letter(bytes[position - 1]);
    const std::string two = bytes.substr(static_cast<std::size_t>(position - 1), 2);
    int hit = 0;
    if (c == 'n' || two == platform::sjis("節")) hit = 4;
    else if (c == 'x') hit = 1;
    else if (c == 'y') hit = 2;
    else if (c == 'z') hit = 3;
    else if (c == 'd' || two == platform::sjis("解")) hit = 5;
    if (hit) key = hit, at = position;
  }
  if (key) return at == 2 ? -key : key;
  // Without a known letter, the text from the fifth byte on is read as a number: "**" followed by
  // two spaces and 12 gives 12, "**" alone gives 0. Codes above 5 leave the nodes in slot order.
  const std::string rest = bytes.size() > 4 ? bytes.substr(4) : std::string();
  return setting_number(rest, 0);
}

std::string set_tab() {
  const std::string& t = Edit7.Text;
  if (words::lower(t) == "tab") return "\t";
  // Matches "comma" and similar spellings in any letter case.
  if (words::lower(t).find("mma") != std::string::npos) return ",";
  return t;
}

void num_max_set() {
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{&combo_kosuu, &Pmin_max, &Plocation, &Edit_Kizami,
                                                                     &edit_Min, &Edit_max, &combo_location, &Edit_kijun})
    w->Hide();
}

namespace {
// Position k - 1 holds the button of column k. The order must agree with the column numbers the
// click handlers pass.
platform::Panel* const kNodeRow[] = {&Panel16, &Panel17, &Panel18, &Panel19, &Panel20};
platform::Panel* const kElemRow[] = {&Panel21, &Panel22, &Panel23, &Panel24, &Panel25};
platform::Panel* const kNodeToggles[] = {&pnode, &px, &py, &pz, &pk};
platform::Panel* const kElemToggles[] = {&pe, &pr, &pm, &pt, &pne};

// Releases the whole row before pressing one, so at most one button stays down; a k outside 1 to 5
// just releases. The array reference fixes the row length at five at compile time.
void push_row(platform::Panel* const (&row)[5], int k, platform::TColor base, platform::TColor pressed) {
  for (platform::Panel* p : row) release(*p, base);
  if (k >= 1 && k <= 5) press(*row[k - 1], platform::clWhite, pressed);
}
}  // namespace

// k is not checked here; callers must pass 1 to 5.
platform::Panel& node_toggle(int k) { return *kNodeToggles[k - 1]; }
platform::Panel& elem_toggle(int k) { return *kElemToggles[k - 1]; }
bool is_pressed(const platform::Panel& p) { return p.BevelOuter == platform::Bevel::Lowered; }

void Push_on_n(int k) {
  push_row(kNodeRow, k, Panel13.Color, kPressedNode);
  // Greys the value button's text while there is no result window, but leaves the white text of a
  // pressed button alone. This must follow push_row, which repaints the text.
  if (!TForm11::Form.Visible && !is_pressed(Panel20)) Panel20.Font.Color = platform::clGray;
}
void Push_on_e(int k) { push_row(kElemRow, k, Panel26.Color, kPressedElem); }

// Prepares a multi-column copy: 1 for nodes, 2 for elements, another value only releases the copy
// buttons and hides the hint. The single-column row is released, but the column toggles stay as
// they are because they name the columns to copy.
void Push_on(int k) {
  release(pcopy_n, Panel13.Color);
  release(pcopy_ncsv, Panel13.Color);
  release(pcopy_e, Panel26.Color);
  sentaku_sitei.Hide();
  if (k == 1) {
    press(pcopy_n, platform::clWhite, rgb(50, 0, 0));
    Push_on_n(0);
    // Makes room for the copy area: 480 - 64 = 416. Form6_reset_n or the next node fill restores
    // the full width.
    ListBox_NXYZ.Width = Memo_NList.Left - ListBox_NXYZ.Left;
  } else if (k == 2) {
    press(pcopy_e, platform::clWhite, rgb(50, 0, 0));
    Push_on_e(0);
    ListBox_Elem.Width = Memo_Elist.Left - ListBox_Elem.Left;
  }
}

void toggle_node(int k) {
  platform::Panel& p = node_toggle(k);
  if (is_pressed(p)) release(p, Panel13.Color);
  else press(p, platform::clWhite, kPressedNode);
}

// Releases the copy buttons first, so none stays down after the columns change. 0 clears the
// toggles, 1 to 5 flips one, and 7 marks the CSV button without touching the toggles.
void Push_on_n2(int k) {
  release(pcopy_n, Panel13.Color);
  release(pcopy_ncsv, Panel13.Color);
  sentaku_sitei.Hide();
  if (k == 0)
    for (platform::Panel* p : kNodeToggles) release(*p, Panel13.Color);
  else if (k >= 1 && k <= 5) toggle_node(k);
  else if (k == 7) press(pcopy_ncsv, rgb(0, 255, 255), rgb(0, 0, 115));
}

// Element counterpart of Push_on_n2; here 6 marks the copy button.
void Push_on_e2(int k) {
  release(pcopy_e, Panel26.Color);
  sentaku_sitei.Hide();
  if (k == 0) {
    for (platform::Panel* p : kElemToggles) release(*p, Panel26.Color);
  } else if (k >= 1 && k <= 5) {
    platform::Panel& p = elem_toggle(k);
    if (is_pressed(p)) release(p, Panel26.Color);
    else press(p, platform::clWhite, kPressedElem);
  } else if (k == 6) {
    press(pcopy_e, platform::clYellow, rgb(0, 95, 0));
  }
}

// Entry i belongs to line i of the node list. Both are filled in the same loop and must stay in
// step.
std::vector<std::int32_t> node_list_slots;

void start_run() {
  Form6_reset();
  // Sets the marker for no chosen item; result_caption lowers the case, so "Result" matches its
  // test.
  pk.Caption = Panel20.Caption = lists_english() ? "Result" : "解";
}

void start_prepost_run() {
  csv_head = {};
  // Entry 10 is the eleventh, hence the size test before it is written.
  if (Combo_nxyz.Items.size() >= 11) Combo_nxyz.Items[10] = "**";
  Form6_reset();
}

}  // namespace TForm6

void TForm4::jyouhou_list() {
  if (!TForm6::Form.Visible) return;
  TForm6::Push_on_n(0);
  TForm6::Push_on_e(0);
  TForm6::Push_on_n2(0);
  TForm6::Push_on_e2(0);
  jyouhou_list_2();
}

void TForm4::jyouhou_list_2() {
  if (!TForm6::Form.Visible) return;
  // Nodes first: their fill rebuilds the title, and the element fill then appends its own note to
  // it.
  jyouhou_list_2n();
  jyouhou_list_2e();
}

void TForm4::jyouhou_list_2n() {
  if (!TForm6::Form.Visible) return;
  TForm6::ListBox_NXYZ.Color = platform::clWhite;
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{
           &TForm6::sentaku_sitei, &TForm6::Panel_jn, &TForm6::post_koumoku_combo, &TForm6::teisi, &TForm6::Memo_NList})
    w->Hide();
  full_width(TForm6::ListBox_NXYZ);
  full_width(TForm6::ListBox_Elem);
  TForm6::ListBox_NXYZ.Clear();
  TForm6::ListSettings set = TForm6::read_settings();
  // Shows the exponent digits really used, after the cap and any fallback.
  TForm6::Edit3.Text = std::to_string(set.exp_digits);
  const int code = TForm6::nxyz_set();
  const double sign = code <= -1 ? -1.0 : 1.0;
  const int key = std::abs(code);
  std::int64_t count = 0;
  const std::vector<Keyed> taken = shown_nodes(key, sign, set.kind, set.limit, count);
  TForm6::node_list_slots.clear();
  const bool with_value = TForm11::Form.Visible;
  if (set.kind == 11) {
    TForm6::zahyou_p.Caption = lists_english() ? "Cylind." : "円筒系";
    TForm6::zahyou_p.Font.Color = platform::clRed;
    TForm6::px.Caption = "R";
    TForm6::py.Caption = lists_english() ? "Th" : "θ";
    TForm6::pz.Caption = "Z";
  } else {
    TForm6::zahyou_p.Caption = lists_english() ? "Global" : "全体系";
    TForm6::zahyou_p.Font.Color = platform::clBlue;
    TForm6::px.Caption = "X";
    TForm6::py.Caption = "Y";
    TForm6::pz.Caption = "Z";
  }
  // With another coordinate system the list and node_list_slots stay empty, though the count is
  // still shown.
  if (set.kind == 0 || set.kind == 11) {
    for (const Keyed& k : taken) {
      TForm6::ListBox_NXYZ.Add(platform::cp932_to_utf8(TForm6::node_line(k.slot, set, with_value)));
      TForm6::node_list_slots.push_back(k.slot);
    }
  }
  if (!TForm6::node_list_slots.empty()) view_resort = true;
  TForm6::Panel17.Caption = TForm6::px.Caption;
  TForm6::Panel18.Caption = TForm6::py.Caption;
  TForm6::Panel19.Caption = TForm6::pz.Caption;
  // Runs after the combo was hidden above, which it may show again, and before the partial-data
  // note is added to the title.
  result_caption();
  TForm6::Edit_n.Text = std::to_string(count);
  // With a limit of 1000, 1000 nodes are a full list; 1001 list the first 1000 slots and set the
  // grey colour and the mark.
  if (count <= set.limit) {
    TForm6::Edit_n.Color = platform::clWhite;
  } else {
    TForm6::Panel_jn.Show();
    TForm6::Edit_n.Color = rgb(255, 225, 225);
    TForm6::Form.Caption += lists_english() ? " Part of Node Data" : " 一部節点のみ";
    TForm6::ListBox_NXYZ.Color = kGrey;
  }
  TForm6::Memo_NList.Color = TForm6::ListBox_NXYZ.Color;
  // The element fill that follows in jyouhou_list_2 overwrites this panel if any element is
  // listed.
  if (TForm1::StatusBar1.Panels.size() >= 1) TForm1::StatusBar1.Panels[0].Text = "  " + std::to_string(count);
  TForm6::Panel_jn2.Visible = !lists_english() && TForm6::Panel_jn.Visible;
}

void TForm4::jyouhou_list_2e() {
  if (!TForm6::Form.Visible) return;
  TForm6::sentaku_sitei.Hide();
  TForm6::Panel_JE.Hide();
  TForm6::ListBox_Elem.Color = platform::clWhite;
  TForm6::teisi.Hide();
  TForm6::Memo_Elist.Hide();
  TForm6::ListBox_Elem.Clear();
  TForm6::ListSettings set = TForm6::read_settings();
  // Called for its side effect of putting back a data order that has no result window; the code is
  // dropped because elements are sorted by label.
  TForm6::nxyz_set();
  std::int64_t count = 0;
  std::vector<Keyed> taken;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!elem_flag.at(e, 1)) continue;
    if (++count <= set.limit) taken.push_back({static_cast<double>(elem_rec[e].label), e});
  }
  // Returns before the status bar is written, so the node count stays there when no element is
  // flagged.
  if (taken.empty()) {
    TForm6::Edit_e.Text = "0";
    TForm6::Panel_JE.Hide();
    TForm6::Panel_je2.Hide();
    return;
  }
  std::stable_sort(taken.begin(), taken.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  // The red text of the redisplay button marks the surface display, whose lines carry a depth.
  const bool surface = TForm6::Panel10.Font.Color == platform::clRed;
  for (const Keyed& k : taken) {
    std::string line = TForm6::element_line(k.slot, set);
    if (surface) {
      // Element depths are read from the rows behind the nodes: with 100 nodes, element slot 5
      // uses row 105, column 6. A row beyond the table gives 0. The sum is made in 64 bits so it
      // cannot overflow.
      const std::int64_t row = static_cast<std::int64_t>(node_count) + k.slot;
      const double depth = row < static_cast<std::int64_t>(node_xyz.rows()) ? node_xyz.at(static_cast<std::size_t>(row), 6) : 0.0;
      line += " " + mesh::real(depth);
    }
    TForm6::ListBox_Elem.Add(platform::cp932_to_utf8(line));
  }
  TForm6::Edit_e.Text = std::to_string(count);
  if (count <= set.limit) {
    TForm6::Edit_e.Color = platform::clWhite;
  } else {
    TForm6::Panel_JE.Show();
    TForm6::Edit_e.Color = rgb(225, 255, 255);
    TForm6::Form.Caption += lists_english() ? " Part of Elem. Data" : " 一部要素のみ";
    TForm6::ListBox_Elem.Color = kGrey;
  }
  // Both marks are shown in either language, unlike the second mark of the node list.
  TForm6::Panel_je2.Visible = TForm6::Panel_JE.Visible;
  TForm6::Memo_Elist.Color = TForm6::ListBox_Elem.Color;
  if (TForm1::StatusBar1.Panels.size() >= 1) TForm1::StatusBar1.Panels[0].Text = "  " + std::to_string(count);
}

}  // namespace rv
