/*
 * Switches the main window's texts and the measurements that depend on them between Japanese and
 * English, and sets the window titles. Eng_set applies the settings common to both languages, then
 * either the Japanese texts or a series of English steps: texts first, then sizes, positions and
 * fonts. Many components are looked up by name and skipped when absent, others are used directly.
 * Several English steps build on bounds or fonts left by an earlier one, so their order counts.
 */
#include "view/view_layout_language.h"

#include <initializer_list>

#include "platform/encoding.h"
#include "results/post_panel.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/instance_control.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_layout_english.h"
#include "view/view_window.h"
#include "platform/widget_edges.h"

namespace rv::TForm1 {

namespace {

using platform::Widget;
using platform::WidgetKind;

// Runs `change` on each named component of the main window that exists.
template <class Change>
void each(std::initializer_list<const char*> names, Change change) {
  for (const char* name : names)
    if (Widget* w = Form.find(name)) change(*w);
}

// An index outside the list, including -1 from an empty one, changes nothing. For a combo box the
// visible text is set along with the index.
void select_entry(Widget& w, int entry) {
  if (entry < 0 || entry >= static_cast<int>(w.Items.size())) return;
  w.ItemIndex = entry;
  if (w.kind() == WidgetKind::ComboBox) w.Text = w.Items[entry];
}

void select_entry(const char* name, int entry) {
  each({name}, [&](Widget& w) { select_entry(w, entry); });
}

void set_entry(Widget& w, int entry, const char* text) {
  // In an empty list this becomes -1, which the range check then rejects.
  if (entry == EnglishText::kLastEntry) entry = static_cast<int>(w.Items.size()) - 1;
  if (entry < 0 || entry >= static_cast<int>(w.Items.size())) return;
  // Must be worked out before the entry is overwritten. The visible text follows the new wording
  // only if it was the old entry, so something typed into the combo survives.
  const bool shown = w.ItemIndex == entry && w.kind() == WidgetKind::ComboBox && w.Text == w.Items[entry];
  w.Items[entry] = text;
  if (shown) w.Text = text;
}

void font_size(std::initializer_list<const char*> names, int size) {
  each(names, [&](Widget& w) { w.Font.Size = size; });
}

// Widths of the top row's buttons in the chosen language: set values, provisional build, build.
void top_row_widths(int button8, int button4, int button1) {
  Button8.Width = button8;
  Button4.Width = button4;
  Button1.Width = button1;
}

// An outer panel framing its inner panel with a 2-pixel border on every side.
void frame_around(Widget& outer, const Widget& inner) {
  outer.Width = inner.Width + 4;
  outer.Height = inner.Height + 4;
}

// Texts of the Japanese mode that differ from the design.
void japanese_texts() {
  top_row_widths(41, 41, 56);
  each({"Cal_Mar_Nei_Iter_read"}, [](Widget& w) {
    set_entry(w, 0, "一括で読む");
    set_entry(w, 1, "一つずつ読む(推奨)");
  });
  each({"data_readg"}, [](Widget& w) { set_shown_text(w, "結果読込設定"); });
  static constexpr struct { const char* name; const char* caption; } kMenus[] = {
      {"ReadWhole", "一括読込み&"},
      {"ReadOneByeOne", "一つずつ読む(推奨)&"},
      {"Displacement_ON", "変位を考慮&"},
      {"Displacement_OF", "変位を未考慮&"},
      {"AutoFucus_set", " オートフォーカス設定&"},
      {"Reading_Result_Data", " 非線形･非定常･振動 読込設定&"},
      {"Version_information_Start", " バージョン情報&"},
      {"s_set", " ソルバー設定&"},
  };
  for (const auto& m : kMenus) each({m.name}, [&](Widget& w) { w.Caption = m.caption; });
  zent_hyouji.Width = j_panel.Width / 2;
  // The two buttons together fill the inner panel: the first takes half of the outer panel's
  // width, the second the rest of the inner one.
  ent_hyouji.Width = j_Panel_2.Width - zent_hyouji.Width;
  ent_hyouji.Left = right(zent_hyouji);
  Panel70.Width = zent_hyouji.Width;
}

// The table is applied in its own order, so a later row for the same component wins. Names the
// window does not have are passed over.
void english_texts_applied() {
  for (const EnglishText& t : english_texts()) {
    Widget* w = Form.find(t.name);
    if (!w) continue;
    if (t.entry == EnglishText::kWholeText) set_shown_text(*w, t.text);
    else set_entry(*w, t.entry, t.text);
  }
  // Comes after the table, so that the other checks copy the caption P_NEi has once the table has
  // been applied.
  if (Widget* check = Form.find("P_NEi"))
    each({"P_Nis", "p_cal", "P_spooles", "p_front", "P_ABAQ", "P_Marc", "P_ELF", "P_blue"},
         [&](Widget& w) { w.Caption = check->Caption; });
  // Selecting after the entries were replaced makes the combos show the new wording.
  for (const char* name : {"c_cal", "C_Front", "combo_me", "e_zokusei_mat"}) select_entry(name, 0);
  each({"bch_wait"}, [](Widget& w) { select_entry(w, static_cast<int>(w.Items.size()) - 1); });
  each({"AutoFucus_set", "hojyo", "Display"}, [](Widget& w) { w.Hide(); });
}

void english_coordinate_panel() {
  j_Panel_2.Width = 108;
  j_Panel_2.Height = 82;
  frame_around(j_panel, j_Panel_2);
  zent_hyouji.Top = j_Panel_2.Height - zent_hyouji.Height;
  ent_hyouji.Top = zent_hyouji.Top;
  zahyou_suu_panel.Top = ent_hyouji.Top - zahyou_suu_panel.Height;
  zahyou_suu_panel.Left = ent_hyouji.Left;
  each({"j_panel2"}, [](Widget& w) {
    // In the 108 by 82 panel this puts j_panel2 at 76, 60: flush with the right edge and 1 pixel
    // above the bottom.
    w.SetBounds(j_Panel_2.Width - 32, j_Panel_2.Height - 21 - 1, 32, 21);
    w.Font.Size = 9;
  });
}

// Width of the step arrows in English: narrow, so that the combos beside them in the narrower
// panel still show their values.
constexpr int kEnglishStepButtonWidth = 9;

// Takes its width from j_Panel_2, so english_coordinate_panel has to run first.
void english_step_panel() {
  KI_panel_2.Width = j_Panel_2.Width;
  KI_panel_2.Height = 67;
  frame_around(KI_panel_1, KI_panel_2);
  for (platform::Button* b : {&BitBtn13, &BitBtn14, &BitBtn15, &BitBtn16, &BitBtn21, &BitBtn22})
    b->Width = kEnglishStepButtonWidth;
  BitBtn14.Left = 38;
  // The arrows form two columns at 38 and 47, so the combos start at 56 and, in a panel 108 wide,
  // are 51 wide.
  BitBtn13.Left = BitBtn14.Width + 38;
  BitBtn16.Left = BitBtn21.Left = BitBtn14.Left;
  BitBtn15.Left = BitBtn22.Left = BitBtn13.Left;
  kakudai_combo.Left = right(BitBtn13);
  kakudai_combo.Width = KI_panel_2.Width - kakudai_combo.Left - 1;
  idou_combo.Left = ComboBox8.Left = kakudai_combo.Left;
  idou_combo.Width = ComboBox8.Width = kakudai_combo.Width;
  idou_combo.Top = bottom(kakudai_combo);
  ComboBox8.Top = bottom(idou_combo);
  // The button numbering is not uniform: in the first two rows the higher number is the down
  // arrow, in the third the lower one.
  const struct { platform::ComboBox& combo; platform::Button &down, &up; platform::Panel& label; } rows[] = {
      {kakudai_combo, BitBtn14, BitBtn13, Kakudai_label},
      {idou_combo, BitBtn16, BitBtn15, Idou_label},
      {ComboBox8, BitBtn21, BitBtn22, kaiten_label}};
  for (const auto& r : rows) {
    r.down.Height = r.up.Height = 18;
    // Measured from the combo's top, so the combos must already be stacked.
    r.down.Top = r.up.Top = r.combo.Top + 3;
    r.label.Top = r.combo.Top + 7;
    r.combo.Font.Size = 8;
    r.label.Font.Size = 8;
  }
  kaiten_label.Left = 2;
  each({"zahyou_1_ue", "zahyou_1_ue2", "zahyou_2_st", "zahyou_2_st2"}, [](Widget& w) { w.Height = 19; });
}

void english_axis_combos() {
  Entou_Large.Top = 2;
  Entou_Large.Height = 20;
  entou_small.Top = bottom(Entou_Large);
  entou_small.Width = 42;
  entou_small.Height = 30;
  Entou_Large.Width = entou_small.Width;
  Entou_Large.Font.Size = entou_small.Font.Size = edit36.Font.Size = 9;
  // Both pairs are offset by 2 from the combos, which were placed just above: the lower pair lands
  // at 24 and the upper at 4.
  each({"zahyou_2_st2", "zahyou_2_st"}, [](Widget& w) { w.Top = entou_small.Top + 2; });
  each({"zahyou_1_ue2", "zahyou_1_ue"}, [](Widget& w) { w.Top = Entou_Large.Top + 2; });
}

void english_tool_strip() {
  each({"i_Panel", "out_panel", "elf_panel", "face_p", "mesh_h", "NodeElem_setp", "Iro_panel", "kyoyou_panel",
        "men_setp", "face_label", "solid_check"},
       [](Widget& w) { w.Height = 26; });
  // The list is used twice, for the bounds here and for the font size at the end. At top 2 and
  // height 22, a button leaves 2 pixels above and below in a strip 26 high.
  const auto draw_buttons = {"i_Panel_3", "mesh_but", "me1", "me2", "me3", "me4", "me5", "me6", "me_all",
                             "NE_set_byouga_but_blue", "NE_set_byouga_but_Red", "surface_blue", "surface_red",
                             "Out_BT_Red", "out_BT_Blue", "para_blue", "Para_red"};
  each(draw_buttons, [](Widget& w) {
    w.Top = 2;
    w.Height = 22;
  });
  // Reads the top just given to i_Panel_3, so it has to follow the button loop.
  if (Widget* draw = Form.find("i_Panel_3")) each({"e_zokusei_mat", "face_label"}, [&](Widget& w) { w.Top = draw->Top; });
  select_entry("e_zokusei_mat", 0);
  each({"elf_real"}, [](Widget& w) { w.Color = platform::rgb(200, 255, 255); });
  font_size({"Combo_NE", "e_zokusei_mat", "Combo_OUT", "face_label", "solid_check", "elf_real", "Combo_men",
             "zent_hyouji", "zahyou_suu_panel"},
            9);
  font_size(draw_buttons, 9);
}

void english_top_row() {
  top_row_widths(55, 45, 58);
  font_size({"Button8", "Button4", "Button1", "ComboBox4"}, 9);
  font_size({"Teisi", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit11", "para_combo"}, 10);
}

// The font of the second CalculiX choice lends its name to the tool-strip lists.
void english_list_fonts() {
  Widget* source = Form.find("C_Spooles");
  if (!source) return;
  each({"data_Edit_combo", "e_zokusei_mat", "ComboBox4", "Combo_men", "combo_me", "Combo_NE", "face_label"},
       [&](Widget& w) { w.Font.Name = source->Font.Name; });
  each({"Kakudai_label", "Idou_label", "kaiten_label"}, [&](Widget& w) { w.Font.Name = source->Font.Name; });
  // Here the whole font is assigned, size included, which replaces the 8 from english_step_panel.
  // The widgets above take only the name and keep their sizes.
  kakudai_combo.Font = source->Font;
}

void english_solver_panel() {
  font_size({"T_Nei", "c_NEi", "T_Nis", "C_NIS", "T_Spooles", "C_Spooles", "T_Marc", "C_Marc", "t_ABAQ", "C_ABAQ",
             "T_Front", "C_Front", "T_Other", "panel37", "Edit22", "panel38", "Edit25", "panel39", "Edit23"},
            9);
  Widget* work = Form.find("SWork_panel");
  Widget* edit25 = Form.find("Edit25");
  Widget* other = Form.find("T_Other");
  // Edit25 gets its new font before its bottom edge is read, and the work block then closes 5
  // pixels below it.
  if (work && edit25) work->Height = bottom(*edit25) + 5;
  if (work && other) work->Top = bottom(*other) + 3;
}

void english_editor_launch_batch() {
  font_size({"ken_b1", "ken_b2", "data_Edit_combo"}, 8);
  Widget* b1 = Form.find("ken_b1");
  Widget* b2 = Form.find("ken_b2");
  if (b1 && b2) {
    b1->Width = 53;
    b2->Width = 65;
    // ken_b1 stands to the right of ken_b2, so the latter's width has to be set first.
    b1->Left = right(*b2);
  }
  // Only direct children of Macro_Panel whose name starts with e_mac_ are changed.
  for (platform::Widget* w : Macro_Panel.form().widgets())
    if (w->parent() == &Macro_Panel && w->name().rfind("e_mac_", 0) == 0) {
      w->Font.Size = 10;
      w->Height = 19;
    }
  nyuryoku_but.Height = 20;
  nyuryoku_but.Font.Size = 10;
  for (int n = 1; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    Widget* bfe = Form.find("bfe" + k);
    if (bfe) {
      bfe->Height = 20;
      bfe->Font.Size = 9;
      // Rows are 21 pixels apart and 20 high: row 1 is at 19, row 8 at 19 + 147 = 166.
      bfe->Top = 19 + 21 * (n - 1);
    }
    // Height and font are set even when the row has no bfe widget; only the alignment needs one.
    if (Widget* you = Form.find("you" + k)) {
      you->Height = 20;
      you->Font.Size = 9;
      if (bfe) you->Top = bfe->Top;
    }
    if (Widget* jika = Form.find("jika" + k); jika && bfe) jika->Top = bfe->Top;
    if (Widget* cdata = Form.find("cdata_" + k); cdata && bfe) cdata->Top = bfe->Top + 2;
  }
  each({"B_Start", "button7", "B_shokyo"}, [](Widget& w) { w.Height = 18; });
  font_size({"button7", "B_shokyo"}, 9);
}

}  // namespace

// Input widgets and lists of the combo kind show their Text, other kinds their Caption, so callers
// need not know which kind a name refers to.
void set_shown_text(Widget& w, const std::string& utf8) {
  switch (w.kind()) {
    case WidgetKind::Edit:
    case WidgetKind::ComboBox:
    case WidgetKind::Memo:
    case WidgetKind::RichEdit:
      w.Text = utf8;
      break;
    default:
      w.Caption = utf8;
  }
}

void caption_set() {
  // The version text is held in code page 932 and is converted before it joins the UTF-8 titles.
  const std::string V = platform::cp932_to_utf8(ui_version_text);
  if (ui_english) {
    // In both languages this title has to start with R: FormCanResize tests that first letter
    // before it applies its size limits.
    Form.Caption = "RodarUvur " + V;
    TForm2::Form.Caption = "RodarUvur  Script ";
    TForm4::Form.Caption = "Node and Elements Select " + V;
    TForm7::Form.Caption = "Set View";
    TForm11::Form.Caption = "Post Panel";
    TForm3::Form.Caption = "Color Panel";
  } else {
    Form.Caption = "RodarUvur    プリ処理" + V;
    TForm2::Form.Caption = "RodarUvur  スクリプト";
    TForm4::Form.Caption = "要素・節点選択　表示";
    Exit1.Caption = "  RodarUvur 終了";
  }
  // The titles above are assigned afresh on each call, so the suffix is not added twice when this
  // runs again.
  if (ui_task_state == -2) TForm4::Form.Caption += "  Task-2";
}

void Eng_set() {
  // Selected before the texts change; set_entry sees that this entry is the visible one and
  // carries its new wording over to the combo.
  select_entry("Cal_Mar_Nei_Iter_read", 1);
  each({"ReadWhole"}, [](Widget& w) { w.Enabled = false; });
  each({"ReadOneByeOne"}, [](Widget& w) { w.Enabled = true; });
  if (!ui_english) {
    japanese_texts();
    return;
  }
  // Texts come first because selections depend on the new entries. The coordinate panel must
  // precede the step panel, which copies its width, and the step panel must precede the list
  // fonts, which replace the size it gives kakudai_combo.
  english_texts_applied();
  english_coordinate_panel();
  english_step_panel();
  english_axis_combos();
  english_tool_strip();
  english_top_row();
  english_list_fonts();
  english_solver_panel();
  english_editor_launch_batch();
}

}  // namespace rv::TForm1
