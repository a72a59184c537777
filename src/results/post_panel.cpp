/*
 * Builds the widgets of the post-processing panel and keeps their looks in step with the loaded
 * result. Pset lays the panel out for a result kind, fills the item list and decides through tuika
 * whether the step panel takes part. After that the colours and bevels are themselves the state: a
 * lowered b_button means the picture is current, a lowered Panel5 means the chosen step is loaded,
 * and a grey font means waiting. iter_ok, Henkei_nb and the click handlers read these looks back,
 * so a change of colour here can change behaviour.
 */
#include "results/post_panel.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "results/contour_settings.h"
#include "results/display_values.h"
#include "results/result_state.h"
#include "selection/strip_region.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm11 {

using platform::Bevel;

// One row of 63 pixels: level, minimum and step boxes with their arrows, the automatic range,
// the draw button and its two check boxes, the item, layer and node/element boxes, the rank of
// the marked extreme value, the deformed view and (for results with several steps) the step.
platform::Form Form{"Form11", {.Caption = "ポスト処理パネル", .Visible = false, .Width = 620, .Height = 92}};
// The widgets are created in the order written, so a panel has to stand before the boxes and
// buttons that name it as their parent.
platform::Label Label4{Form, "Label4", {.Caption = "色数", .Left = 4, .Top = 5, .Width = 30, .Height = 14}};
platform::Edit Edit1{Form, "Edit1", {.Text = "16", .Color = platform::clWhite, .Left = 38, .Top = 1, .Width = 48, .Height = 20}};
platform::Label Label1{Form, "Label1", {.Caption = "最小", .Left = 4, .Top = 25, .Width = 30, .Height = 14}};
platform::Edit Edit2{Form, "Edit2", {.Text = "0", .Color = platform::clWhite, .Left = 38, .Top = 21, .Width = 48, .Height = 20}};
platform::Label Label3{Form, "Label3", {.Caption = "増分値", .Left = 4, .Top = 45, .Width = 34, .Height = 14}};
platform::Edit Edit3{Form, "Edit3", {.Text = "0", .Color = platform::clWhite, .Left = 38, .Top = 41, .Width = 48, .Height = 20}};
platform::Button BitBtn7{Form, "BitBtn7", {.Caption = "▲", .Left = 87, .Top = 1, .Width = 14, .Height = 10}};
platform::Button BitBtn10{Form, "BitBtn10", {.Caption = "▼", .Left = 87, .Top = 11, .Width = 14, .Height = 10}};
platform::Button BitBtn8{Form, "BitBtn8", {.Caption = "▲", .Left = 87, .Top = 21, .Width = 14, .Height = 10}};
platform::Button BitBtn11{Form, "BitBtn11", {.Caption = "▼", .Left = 87, .Top = 31, .Width = 14, .Height = 10}};
platform::Button BitBtn9{Form, "BitBtn9", {.Caption = "▲", .Left = 87, .Top = 41, .Width = 14, .Height = 10}};
platform::Button BitBtn12{Form, "BitBtn12", {.Caption = "▼", .Left = 87, .Top = 51, .Width = 14, .Height = 10}};
platform::Button BitBtn16{Form, "BitBtn16", {.Caption = "A", .Hint = "自動範囲", .Left = 103, .Top = 1, .Width = 16, .Height = 60}};
platform::Panel Bpanel1{Form, "Bpanel1", {.Left = 122, .Top = 1, .Width = 68, .Height = 30}};
// The button leaves 3 pixels free at each side of Bpanel1 (3 + 62 + 3 = 68) and 2 above and below;
// flash_refusal colours that frame.
platform::Panel b_button{Form, "b_button", {.Caption = "分布描画", .Color = platform::rgb(255, 255, 160), .Left = 3, .Top = 2,
                                            .Width = 62, .Height = 26}, &Bpanel1};
platform::CheckBox CheckBox1{Form, "CheckBox1", {.Checked = true, .Left = 122, .Top = 33, .Width = 14, .Height = 14}};
platform::Label Label8{Form, "Label8", {.Caption = "塗潰し", .Left = 138, .Top = 33, .Width = 52, .Height = 14}};
platform::CheckBox CheckBox2{Form, "CheckBox2", {.Checked = true, .Left = 122, .Top = 48, .Width = 14, .Height = 14}};
platform::Label Label7{Form, "Label7", {.Caption = "境界を黒く", .Left = 138, .Top = 48, .Width = 56, .Height = 14}};
// The start text is a placeholder that Bunpu_button replaces by the first principal stress. The
// list begins with 18 entries, enough for the highest index stress_list writes, 16.
platform::ComboBox post_koumoku_combo{Form, "post_koumoku_combo", {.Text = "表示項目", .Color = platform::clWhite, .Left = 194, .Top = 0,
                                                                   .Width = 130, .Height = 21,
                                                                   .Items = {"主応力１", "主応力２", "主応力３", "SX", "SY", "SZ", "ミーゼス", "温度",
                                                                             "", "", "", "", "", "", "", "", "", ""}}};
platform::ComboBox ura_omo_combo{Form, "ura_omo_combo", {.Text = "表", .Color = platform::clWhite, .Left = 194, .Top = 21, .Width = 130,
                                                         .Height = 21, .Items = {"表", "裏", "中立面"}}};
platform::ComboBox Node_Elem{Form, "Node_Elem", {.Text = "節点", .Color = platform::clWhite, .Left = 194, .Top = 42, .Width = 130,
                                                 .Height = 21, .Items = {"節点", "要素"}}};
platform::Panel Bpanel3{Form, "Bpanel3", {.Left = 328, .Top = 1, .Width = 62, .Height = 60}};
platform::Label Label9{Form, "Label9", {.Caption = "最", .Left = 2, .Top = 2, .Width = 14, .Height = 14}, &Bpanel3};
platform::Label Label10{Form, "Label10", {.Caption = "大", .Left = 16, .Top = 2, .Width = 14, .Height = 14}, &Bpanel3};
platform::Label Label11{Form, "Label11", {.Caption = "箇", .Left = 30, .Top = 2, .Width = 14, .Height = 14}, &Bpanel3};
platform::Label Label12{Form, "Label12", {.Caption = "所", .Left = 44, .Top = 2, .Width = 14, .Height = 14}, &Bpanel3};
platform::Button BitBtn1{Form, "BitBtn1", {.Caption = "▲", .Left = 40, .Top = 18, .Width = 18, .Height = 19}, &Bpanel3};
platform::Button BitBtn2{Form, "BitBtn2", {.Caption = "▼", .Left = 40, .Top = 38, .Width = 18, .Height = 19}, &Bpanel3};
platform::Edit Edit4{Form, "Edit4", {.Text = "1", .Color = platform::clWhite, .Left = 2, .Top = 28, .Width = 36, .Height = 20}, &Bpanel3};
platform::Panel Bpanel2{Form, "Bpanel2", {.Left = 394, .Top = 1, .Width = 150, .Height = 60}};
platform::Panel Panel1{Form, "Panel1", {.Caption = "変形図", .Left = 2, .Top = 2, .Width = 56, .Height = 27}, &Bpanel2};
platform::Panel Panel2{Form, "Panel2", {.Caption = "元の図", .Left = 2, .Top = 31, .Width = 56, .Height = 27}, &Bpanel2};
platform::Button h_up{Form, "h_up", {.Caption = "▲", .Left = 130, .Top = 22, .Width = 16, .Height = 17}, &Bpanel2};
platform::Button h_down{Form, "h_down", {.Caption = "▼", .Left = 130, .Top = 40, .Width = 16, .Height = 17}, &Bpanel2};
platform::Label Label2{Form, "Label2", {.Caption = "変位倍率", .Left = 62, .Top = 4, .Width = 70, .Height = 14}, &Bpanel2};
platform::Edit heni_e{Form, "heni_e", {.Text = "10", .Color = platform::clWhite, .Left = 62, .Top = 28, .Width = 64, .Height = 20}, &Bpanel2};
platform::Panel BPanel4{Form, "BPanel4", {.Visible = false, .Left = 548, .Top = 1, .Width = 60, .Height = 60}};
platform::Label Label5{Form, "Label5", {.Caption = "回　数", .Left = 4, .Top = 2, .Width = 50, .Height = 14}, &BPanel4};
platform::ComboBox Iter{Form, "Iter", {.Text = "Iter", .Color = platform::clWhite, .Left = 4, .Top = 16, .Width = 52, .Height = 21}, &BPanel4};
platform::Panel Panel5{Form, "Panel5", {.Caption = "設定", .Left = 4, .Top = 38, .Width = 52, .Height = 20}, &BPanel4};

// Pset gives it 0 or the width of BPanel4 plus 6, which is 66 with the width above; the tests
// against 9 and 10 only tell these two apart.
int tuika = 0;
int Layer = 0;

namespace {

// The colour of a button that is down (done, current) and of one that waits for the user.
platform::TColor scheme_colour() { return platform::rgb(0, 70, 140); }
// Read from Teisi at each call, so the buttons follow that widget's present colour.
platform::TColor highlight_colour() { return TForm1::Teisi.Color; }
// Also a state mark: iter_ok_start and Henkei_nb compare fonts with it, and rank_arrows_usable
// compares with the same three numbers written out. Change them together.
constexpr platform::TColor kGreyFont = platform::rgb(155, 155, 155);
constexpr platform::TColor kGreyBox = platform::rgb(220, 220, 220);
constexpr platform::TColor kUpButton = platform::rgb(220, 235, 250);

// The bevel is what is_up and result_picture_current test later; the colours alone would not make
// a button count as down.
void look_down(platform::Widget& w) {
  w.BevelOuter = Bevel::Lowered;
  w.Font.Color = platform::clWhite;
  w.Color = scheme_colour();
}

void look_up(platform::Widget& w) {
  w.BevelOuter = Bevel::Raised;
  w.Font.Color = platform::clBlack;
  w.Color = highlight_colour();
}

bool is_up(const platform::Widget& w) { return w.BevelOuter == Bevel::Raised; }

// Overwrites only the entries named and leaves the others as the previous result had them, which
// is why unused places are given "*" explicitly. A list that is too short grows with empty texts:
// entry 11 in a list of 8 makes it 12 long, with 8 to 10 empty.
void set_items(const std::vector<std::pair<int, std::string>>& entries) {
  auto& items = post_koumoku_combo.Items;
  for (const auto& [k, text] : entries) {
    if (items.size() <= static_cast<std::size_t>(k)) items.resize(static_cast<std::size_t>(k) + 1);
    items[static_cast<std::size_t>(k)] = text;
  }
}

// Looks at rows 1 to 5 only, since row 0 holds no node; one value other than zero among them is
// enough to offer the temperature item.
bool temperatures_in_first_rows() {
  for (std::size_t i = 1; i <= 5 && i < res_node_vec.rows(); ++i)
    if (res_node_vec.at(i, t4p) != 0) return true;
  return false;
}

// The item text stays when it is one of entries 0 to 6, else becomes `fallback`.
void keep_or_reset_item(const std::string& before, const std::string& fallback) {
  const auto& items = post_koumoku_combo.Items;
  // Only the first seven entries count, so a displacement item such as "UX", which stands at 8 or
  // later, is replaced by the fallback.
  for (std::size_t k = 0; k <= 6 && k < items.size(); ++k)
    if (items[k] == before) return;
  post_koumoku_combo.Text = fallback;
}

// Kind 1 has its own list with or without principal stresses, kind 11 a longer one with the
// largest and smallest principal stress, and the remaining kinds share the last. The text chosen
// earlier is kept where the new list still offers it near its top.
void stress_list(int i) {
  const std::string before = post_koumoku_combo.Text;
  const bool en = ui_english != 0;
  if (i == 1) {
    if (res_has_principal) {
      set_items({{0, "SX"}, {1, "SY"}, {2, "SZ"}, {3, en ? "Mieses" : "ミーゼス"}, {4, en ? "Principal-1" : "主応力１"},
                 {5, en ? "Principal-2" : "主応力２"}, {6, en ? "Principal-3" : "主応力３"}, {7, en ? "*" : "主応力１（旧）"},
                 {8, "UX"}, {9, "UY"}, {10, "UZ"}});
    } else {
      set_items({{0, "SX"}, {1, "SY"}, {2, "SZ"}, {3, en ? "Mieses" : "ミーゼス"}, {4, en ? "*" : "主応力１（旧）"},
                 {5, "*"}, {6, "*"}, {7, "*"}});
    }
  } else if (i == 11) {
    set_items({{0, "主応力１"}, {1, "主応力２"}, {2, "主応力３"}, {3, "最大主応力"}, {4, "最小主応力"}, {5, "最大主応力絶対値"},
               {6, "SX"}, {7, "SY"}, {8, "SZ"}, {9, "ミーゼス"}, {10, "*"}, {11, "UX"}, {12, "UY"}, {13, "UZ"}, {14, "*"},
               {15, "SX(局所)"}, {16, "SY(局所)"}});
  } else {
    set_items({{0, "主応力１"}, {1, "主応力２"}, {2, "主応力３"}, {3, "SX"}, {4, "SY"}, {5, "SZ"}, {6, "ミーゼス"}, {7, "*"},
               {8, "UX"}, {9, "UY"}, {10, "UZ"}, {11, "*"}, {12, "SX(局所)"}, {13, "SY(局所)"}});
  }
  // The temperature goes to a free entry ("*") or after the list, never over a displacement.
  if (temperatures_in_first_rows()) set_items({{i == 1 ? 11 : i == 11 ? 10 : 11, "温度"}});
  // The fallback below names a principal stress, which this list does not offer as a current item,
  // so the text stays whatever it was.
  if (i == 1 && !res_has_principal) return;
  keep_or_reset_item(before, i == 1 && en ? "Principal-1" : "主応力１");
}

// A heat result has a single item. Entries 1 to 6 are blanked and not removed, so the list keeps
// its length.
void heat_list() {
  post_koumoku_combo.Text = "温度";
  auto& items = post_koumoku_combo.Items;
  if (items.empty()) items.resize(1);
  items[0] = "温度";
  for (std::size_t k = 1; k <= 6 && k < items.size(); ++k) items[k] = " ";
}

void elf_list() {
  // Entry 5 contains "ベクトル", the word by which vector_item sends the draw button to the arrow
  // picture.
  set_items({{0, "空間磁場TX"}, {1, "空間磁場TY"}, {2, "空間磁場TZ"}, {3, "空間磁場T"}, {4, "*"}, {5, "空間磁場ベクトル"},
             {6, "*"}, {7, "*"}, {8, "*"}, {9, "*"}, {10, "*"}, {11, "*"}});
  post_koumoku_combo.ItemIndex = 3;
  post_koumoku_combo.Text = post_koumoku_combo.Items[3];
}

// Stacks the three boxes without gaps: with heights of 21, top 0 gives 0, 21 and 42, and top 4
// gives 4, 25 and 46.
void item_box_at(int top, bool enabled) {
  post_koumoku_combo.Top = top;
  post_koumoku_combo.Enabled = enabled;
  ura_omo_combo.Top = post_koumoku_combo.Top + post_koumoku_combo.Height;
  Node_Elem.Top = ura_omo_combo.Top + ura_omo_combo.Height;
}

}  // namespace

// Writes to value only on success, so callers can preset it and keep their old setting when the
// text is unreadable. The whole text between the outer blanks must be one number: " +2.5 " gives
// 2.5, while "12a", "1 2" and an empty box are refused.
bool parse_box_number(const std::string& text, double& value) {
  std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
  if (a == std::string::npos) return false;
  const char* first = text.data() + a;
  const char* last = text.data() + b + 1;
  // std::from_chars accepts a minus sign but no leading plus.
  if (*first == '+') ++first;
  double v = 0;
  const auto [end, error] = std::from_chars(first, last, v);
  // std::from_chars also reads "inf" and "nan", which the finite test turns away.
  if (error != std::errc() || end != last || !std::isfinite(v)) return false;
  value = v;
  return true;
}

void Pset(int i) {
  // A new result is a new model: the evaluation region is all of it.
  TForm4::E_Check(0);
  // Has to be settled before the widths below, which reserve room for the step panel. A text other
  // than "1" counts as several steps.
  tuika = Iter.Text == "1" ? 0 : BPanel4.Width + 6;
  // With the sizes above this is 394 + 150 + 66 + 6 = 616, or 550 for a single step; narrow is 328
  // + 62 + 6 = 396 and ends after the rank panel.
  const int wide = Bpanel2.Left + Bpanel2.Width + tuika + 6;
  const int narrow = Bpanel3.Left + Bpanel3.Width + 6;
  b_button.Color = highlight_colour();
  // A red font marks a layer box that should show. Kinds 1, 11, 30 and 40 show it in any case, and
  // the layer test near the end can still hide it.
  ura_omo_combo.Visible = ura_omo_combo.Font.Color == platform::clRed;
  const bool en = ui_english != 0;
  auto caption = [](const char* text) { Form.Caption = text; };
  switch (i) {
    case 1: case 11: case 30:
      Bpanel2.Show();
      Form.Width = wide;
      caption(i == 1    ? (en ? "Post Process　 NISA2     - Stress and Dsiplacement -" : "ポスト処理　 NISA2     - 応力 - 変位 -")
              : i == 11 ? "ポスト処理　 NEiNastran     - 応力 - 変位 -"
                        : "ポスト処理  　 ABAQUS   - 応力 - 変位 -");
      stress_list(i);
      item_box_at(0, true);
      ura_omo_combo.Show();
      break;
    // Temperatures have neither a deformed view nor a choice of item, so Bpanel2 goes away, the
    // form narrows and the item box is disabled.
    case 2: case 12: case 3: case 41: case 56: case 57:
      Bpanel2.Hide();
      Form.Width = narrow;
      caption(i == 3 ? "ポスト処理    HEAT3    - 温度 -"
              : i == 41 ? "ポスト処理　  Calculix    - 温度 -"
              : i >= 56 ? "ポスト処理　  HEAT FrontISTR  - 温度 -"
                        : "ポスト処理　  HEAT    - 温度 -");
      heat_list();
      item_box_at(4, false);
      break;
    case 20:
      Bpanel2.Show();
      Form.Width = wide;
      break;
    case 40:
      Bpanel2.Show();
      Form.Width = wide;
      ura_omo_combo.Show();
      break;
    // Leaves Bpanel2 as it was; Panel1Click refuses the deformed view for this kind.
    case 25:
      Form.Width = wide;
      elf_list();
      break;
    // Another kind keeps the width, caption and item list of the result before it.
    default:
      break;
  }
  if (tuika < 10) {
    BPanel4.Hide();
  } else {
    // Measured from the right edge, so it must follow the switch that sets Form.Width.
    BPanel4.Left = Form.Width - BPanel4.Width - 15;
    BPanel4.Show();
  }
  // Comes after the switch because several kinds show the layer box there; a result without shell
  // layers must hide it again.
  if (!res_shell_layers) ura_omo_combo.Hide();
  // The panel shows up with the rank of its rank box marked.
  double rank = 0;
  // Only a whole number is taken over: "3" sets the rank, while "2.5" or an empty box leaves the
  // previous one.
  if (parse_box_number(Edit4.Text, rank) && rank == std::trunc(rank)) res_rank_shown = static_cast<int>(rank);
}

void bunpu_on(bool b_on) {
  if (b_on) look_down(b_button);
  else look_up(b_button);
}

// Shows one of three states. With a single step, Panel5 is up and the labels are black; with a
// loaded step, Panel5 is down and the labels take the colours of Cal_Mar_Nei_Iter_read; with a
// pending step, Panel5 is up and the labels are grey. The last also greys the font of Edit4, which
// stops the rank arrows.
void Iterb_on(bool b_on) {
  platform::TColor label = platform::clBlack;
  if (tuika <= 10) {
    look_up(Panel5);
    Iter.Color = kGreyBox;
  } else if (b_on) {
    look_down(Panel5);
    Iter.Color = TForm1::Cal_Mar_Nei_Iter_read.Color;
    label = BPanel4.Visible ? TForm1::Cal_Mar_Nei_Iter_read.Font.Color : platform::clBlack;
  } else {
    look_up(Panel5);
    Iter.Color = kGreyBox;
    label = kGreyFont;
  }
  for (platform::Widget* w : {static_cast<platform::Widget*>(&Edit4), static_cast<platform::Widget*>(&heni_e),
                              static_cast<platform::Widget*>(&Label1), static_cast<platform::Widget*>(&Label2),
                              static_cast<platform::Widget*>(&Label3), static_cast<platform::Widget*>(&Label4),
                              static_cast<platform::Widget*>(&Label5), static_cast<platform::Widget*>(&Label9),
                              static_cast<platform::Widget*>(&Label10), static_cast<platform::Widget*>(&Label11),
                              static_cast<platform::Widget*>(&Label12)})
    w->Font.Color = label;
}

// Runs when the step box is clicked. Without a step panel there is nothing to confirm and the step
// counts as loaded; otherwise the panel waits for Panel5 and the draw button goes up, so the old
// picture no longer counts as current.
void Iterb_reset() {
  if (!BPanel4.Visible || tuika <= 9) {
    Iterb_on(true);
    return;
  }
  Iterb_on(false);
  bunpu_on(false);
  Henkei_nb(false);
  // Must come last, since bunpu_on and Henkei_nb have just given these buttons black or white
  // fonts.
  Panel1.Font.Color = Panel2.Font.Color = b_button.Font.Color = kGreyFont;
}

// True for a single step, or when Panel5 is down and its font is not grey. Otherwise it greys the
// drawing buttons, highlights Panel5 and returns false without a message, so it can be asked
// silently.
bool iter_ok_start() {
  if (tuika <= 9 || (!is_up(Panel5) && Panel5.Font.Color != kGreyFont)) return true;
  Panel1.Font.Color = Panel2.Font.Color = b_button.Font.Color = kGreyFont;
  Panel5.Color = highlight_colour();
  Iter.Color = kGreyBox;
  return false;
}

bool iter_ok() {
  // Has to be read before iter_ok_start, which greys this font on a refusal.
  const platform::TColor before = Panel1.Font.Color;
  const bool ok = iter_ok_start();
  // The message appears while Panel5 is up, or on the first refusal, when Panel1 was still black.
  // With Panel5 down but grey and Panel1 already grey, the refusal stays silent.
  if (!ok && (before == platform::clBlack || is_up(Panel5)))
    platform::message_box(ui_english ? "Please Click Set Button at Right Side" : "右端　『設定』 ボタンを押して下さい");
  return ok;
}

// Sets the looks and res_deform_button_down but draws nothing; Henkei adds the drawing.
void Henkei_nb(bool hen) {
  // Panel5Click greys this font while a step is read. Until Iterb_on colours it again, the view
  // counts as undeformed whatever hen says, and the fonts are left alone.
  if (Panel5.Font.Color == kGreyFont) {
    Panel1.BevelOuter = Bevel::Raised;
    Panel2.BevelOuter = Bevel::Lowered;
    res_deform_button_down = false;
  } else {
    platform::Panel& down = hen ? Panel1 : Panel2;
    platform::Panel& up = hen ? Panel2 : Panel1;
    look_down(down);
    up.BevelOuter = Bevel::Raised;
    up.Color = kUpButton;
    up.Font.Color = platform::clBlack;
    res_deform_button_down = hen;
  }
  double scale = 0;
  // Takes over the typed magnification and writes it back in the program's number format; an
  // unreadable text changes neither the box nor res_deform_scale.
  if (parse_box_number(heni_e.Text, scale)) {
    res_deform_scale = scale;
    heni_e.Text = general_real_text(scale);
  }
}

void men_del() {
  const std::string& item = post_koumoku_combo.Text;
  // Temperature and displacement items have one value per node, with no layer or element variant
  // to choose. The test is on the first letter, so it covers "UX", "UY" and "UZ" alike.
  const bool plain = item == "温度" || item.starts_with("U");
  ura_omo_combo.Visible = !plain && res_shell_layers;
  Node_Elem.Visible = !plain;
}

}  // namespace rv::TForm11

namespace rv {

namespace {

// Stands after tuika and Layer, so both already hold their start value 0 when it is built.
const StartValues kPostPanelStart(TForm11::tuika, TForm11::Layer);

}  // namespace

// The restored pair is tuika and Layer alone; a new variable of the panel that must return to its
// start has to be added to kPostPanelStart.
void reset_post_panel() {
  kPostPanelStart.restore();
  reset_contour_settings();
  results::reset_display_values();
}

}  // namespace rv
