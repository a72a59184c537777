/*
 * Runs the information window: wire_information_window connects the handlers, FormCreate fills in
 * captions, paths and the work folder line, and the other functions write single facts into the
 * fields as the program works. The widgets themselves hold the state, beside the three variables
 * vista, Etaka and file_lines. Whatever changes the height or visibility of a block has to be
 * followed by stack_blocks, which works out the positions from top to bottom.
 */
#include "shell/information_window_ops.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "interpreter/run_state.h"
#include "interpreter/waits.h"
#include "platform/encoding.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "shell/startup.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv::TForm13 {

bool vista = true;
int Etaka = 15;
int file_lines = 0;

namespace {

// Holds the starting values true, 15 and 0 for reset_information_window. A new variable is reset
// only if it is listed here as well.
const StartValues kInformationWindowStart(vista, Etaka, file_lines);

using platform::rgb;

// Nine characters are the limit because 999999999 still fits a 32-bit int, while ten digits may
// not and would make std::stoi throw.
int int_of(const std::string& text, int otherwise) {
  if (text.empty() || text.size() > 9 || !TForm1::Intcheck_s(text)) return otherwise;
  return std::stoi(text);
}

// An empty part is ruled out first, so "-600" does not count as a size with a missing width.
bool digits(const std::string& part) { return !part.empty() && TForm1::Intcheck_s(part); }

std::string without_blanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Takes off a single star: "*800" becomes "800", but "**800" keeps one.
std::string drop_one_star(const std::string& part) {
  return !part.empty() && part[0] == '*' ? part.substr(1) : part;
}

// The highest node number of the model.
std::int32_t highest_node_label() {
  // Labels are counted from 1, so entry 0 is not read. The second bound stops the loop if the
  // table is shorter than node_count; an empty model gives 0.
  std::int32_t m = 0;
  for (std::int32_t i = 1; i <= node_count && static_cast<std::size_t>(i) < node_label.size(); ++i)
    m = std::max(m, node_label[static_cast<std::size_t>(i)]);
  return m;
}

// A text shorter than n comes back whole, in lower case: "DATA.CSV" with 4 gives ".csv".
std::string lower_tail(const std::string& text, std::size_t n) {
  return platform::ascii_lower(text.size() >= n ? text.substr(text.size() - n) : text);
}

// Counted in the parent's coordinates, so it can only be compared with widgets of the same parent.
int block_bottom(const platform::Widget& w) { return w.Top + w.Height; }

// The work folder line of Panel2 without the priority script: the folder, then the function
// field 100 wide at the line's right end; the caption panel as high as the run-time fields.
void work_folder_line() {
  edit_kansuu.Width = 100;
  edit_kansuu.Top = Edit21.Top;
  // With the design values this is 2 + 451 - 100 = 353, and Edit21 becomes 353 - 80 = 273 wide.
  // The width and left edge must be set before Edit21 is measured against them.
  edit_kansuu.Left = QB_V3.Left + QB_V3.Width - edit_kansuu.Width;
  Edit21.Width = edit_kansuu.Left - Edit21.Left;
  Panel11.Top = Edit21.Top;
  Panel11.Height = Edit11.Height;
}

}  // namespace

// Each line uses the result of the one before, so the order is fixed. With the design sizes Panel4
// starts at 66 + 68 = 134, Panel16 at 134 + 112 = 246, and Panel1 becomes 246 + 68 + 2 = 316 high.
void stack_blocks() {
  Panel4.Top = block_bottom(Panel2);
  Panel4.Height = block_bottom(Data_path) + 2;
  Panel16.Top = Panel4.Visible ? block_bottom(Panel4) : Panel4.Top;
  Panel1.Height = block_bottom(Panel16) + 2;
  // The saved data file shows under Panel1 once there is one.
  Edit_Save.Top = edit_kaku.Top = block_bottom(Panel1);
  // An empty text hides both fields, and the window then ends one pixel under Panel1.
  Edit_Save.Visible = edit_kaku.Visible = !Edit_Save.Text.empty();
  const int client = Edit_Save.Visible ? block_bottom(Edit_Save) : block_bottom(Panel1) + 1;
  Form.SetClientHeight(client);
}

void FormCreate() {
  // Edit49 of the main window must have its text by now; an empty or unreadable one leaves Etaka
  // as it was.
  Etaka = int_of(TForm1::Edit49.Text, Etaka);
  if (ui_english) {
    Form.Caption = "Version Information";
    Label2.Caption = "RodarUvur Version Information";
    Panel3.Caption = "Exit";
    char version[32];
    std::snprintf(version, sizeof version, "%.4f", scr_version);
    edit_ver.Text = version;
    for (platform::Widget* w : {static_cast<platform::Widget*>(&edit_ver), static_cast<platform::Widget*>(&edit4),
                                static_cast<platform::Widget*>(&Label2)})
      w->Font.Size = 10;
  }
  // The path is held in CP932 and the widgets take UTF-8. It must end with a backslash, since the
  // names are joined to it directly.
  const std::string work = platform::cp932_to_utf8(path_work);
  edit27.Text = work + "RodarUvur\\batch_top.bat";
  edit28.Text = work + "RodarUvur\\batch_end.bat";
  Edit21.Text = work;
  // Either condition is enough: without a usable priority script its two fields go, and the work
  // folder takes their room.
  if (!TForm1::yusen.Visible || !TForm1::yusen.Enabled) {
    Panel13.Hide();
    Edit24.Hide();
    work_folder_line();
    edit_kansuu.Text.clear();
  }
  if (ui_english) eng_set();
}

// Only overwrites captions and hides fields, so it cannot bring the Japanese texts back.
void eng_set() {
  Label6.Caption = "Read";
  Label7.Caption = "Draw Nodes";
  Label11.Caption = "Draw Elem.";
  Label8.Caption = "Merge Node";
  Label9.Caption = "Output";
  Label10.Caption = "Total";
  Para_Panel.Caption = "Parametor file";
  Panel17.Caption = "Exec. Before Boot RodarUvur";
  Panel18.Caption = "Exec. After Closing RodarUvur";
  sver_inf.Caption = "Script Information";
  Label1.Caption = "Data Output";
  Panel3.Caption = "Close";
  Para_Edit_E.Text.clear();
  panel5.Caption = "Out.";
  Edit8.Text = "Output";
  Panel11.Caption = "Work Folder";
  Edit29.Text = "Palametor File";
  for (platform::Widget* w : {static_cast<platform::Widget*>(&stress_name), static_cast<platform::Widget*>(&Edit24),
                              static_cast<platform::Widget*>(&Panel13), static_cast<platform::Widget*>(&Edit2)})
    w->Hide();
}

// The result is stored in vista, returned and shown in both windows. With the 10 from
// vista_check_2 it is true and power_shell is left alone.
bool vista_check() {
  vista = vista_check_2() > 5;
  if (vista) {
    Vista_XP.Caption = ui_english ? "After Vista" : "Vista以降";
  } else {
    TForm1::power_shell.ItemIndex = 0;
    TForm1::power_shell.Enabled = false;
    Vista_XP.Caption = ui_english ? "Before XP" : "XP以前";
  }
  TForm1::VISTA_XP.Caption = Vista_XP.Caption;
  TForm1::VISTA_XP.BevelWidth = 1;
  TForm1::vista_xp2.Caption = Vista_XP.Caption;
  PC64_32.Color = rgb(50, 100, 120);
  PC64_32.Width = 20;
  bit_label.Caption = TForm1::bit64 ? "64bit" : "32bit";
  bit_label.Color = rgb(0, 0, 100);
  // 80 - 20 = 60, so this field and the 20 wide PC64_32 are together as wide as bit_label.
  Vista_XP.Width = bit_label.Width - 20;
  PC64_32.Left = Vista_XP.Left + Vista_XP.Width;
  return vista;
}

// The program behaves as on the current Windows generation.
int vista_check_2() { return 10; }

// Returns the width for true and the height for false, or 0 when the text has neither form.
// "1024-768" gives 1024 or 768 in blue; "*1024-*768" gives the same numbers in red. Every call
// also rewrites the text and colours in both windows and stacks the blocks again.
int haba_takasa(bool yokox) {
  const std::string text = without_blanks(TForm1::Edit32.Text);
  Edit32.Text = text;
  TForm1::Edit32.Text = text;
  Edit32.Color = platform::clWhite;
  Edit32.Font.Color = platform::clBlack;
  int w = 0, h = 0;
  // The shortest text accepted is one like "800-600", seven characters.
  if (text.size() >= 7) {
    const std::size_t dash = text.rfind('-');
    std::string left = dash == std::string::npos ? text : text.substr(0, dash);
    std::string right = dash == std::string::npos ? "" : text.substr(dash + 1);
    if (dash != std::string::npos && digits(left) && digits(right)) {
      w = int_of(left, 0);
      h = int_of(right, 0);
      Edit32.Color = rgb(220, 255, 255);
      Edit32.Font.Color = platform::clBlue;
    } else {
      left = drop_one_star(left);
      right = drop_one_star(right);
      Panel2.Top = 65;
      if (dash != std::string::npos && digits(left) && digits(right)) {
        w = int_of(left, 0);
        h = int_of(right, 0);
        Edit32.Color = rgb(255, 220, 220);
        Edit32.Font.Color = platform::clRed;
      }
    }
  }
  TForm1::Edit32.Font.Color = Edit32.Font.Color;
  TForm1::Edit32.Color = Edit32.Color;
  QB_V2.Hide();
  QB_V3.Hide();
  // Set before stack_blocks, which takes the top of Panel4 from it.
  Panel2.Height = 66;
  stack_blocks();
  return yokox ? w : h;
}

// Replaces the extension of the saved file; kaku must bring its own point. Only a path with a
// drive and a point among its last six bytes is changed: in "C:\w\a.dat" the point is at 6 and the
// search starts at 4. Anything else returns with text, kind and layout untouched.
void edit_save_set(const std::string& kaku) {
  const std::string text = Edit_Save.Text;
  if (text.size() < 2 || text[1] != ':') return;
  const std::size_t from = text.size() > 6 ? text.size() - 6 : 0;
  const std::size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot < from) return;
  Edit_Save.Text = text.substr(0, dot) + kaku;
  if (TForm1::Read_para_Kivun.Checked) edit_kaku.Text = kaku;
  edit_kaku.Top = Edit_Save.Top;
  edit_kaku.Left = Script_Num.Left + Script_Num.Width - edit_kaku.Width;
  Edit_Save.Width = edit_kaku.Left - Edit_Save.Left;
}

// The parameter fields are hidden because these facts come from a data file that was read, and the
// same fields get another colour to show it.
void show_info_Predata(const std::string& data) {
  Para_Panel.Hide();
  Para_Edit_E.Hide();
  Data_Scrip_Model.Text = data;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&Model_info_NE), static_cast<platform::Widget*>(&Data_Scrip_Model),
                              static_cast<platform::Widget*>(&Model_info_LINE)})
    w->Color = rgb(255, 220, 255);
  sver_inf.Caption = ui_english ? "data info." : " データ 情報";
  const std::string n = std::to_string(node_count), e = std::to_string(elem_count),
                    m = std::to_string(highest_node_label()), s = std::to_string(set_count);
  Model_info_NE.Text = ui_english ? "Num. of Nodes=" + n + " Elements=" + e + "  Max. node num.=" + m +
                                        " node_elem_set=" + s
                                  : "節点数=" + n + " 要素数=" + e + "  最大節点番号=" + m + " 節点/要素セット=" + s;
}

bool param_1_check() {
  if (Para_Edit_E.Color == platform::clWhite) return false;
  const std::string tail = lower_tail(Para_Edit_E.Text, 4);
  return tail == ".txt" || tail == ".csv";
}

// Works once per starred text: the new text no longer begins with '*', so a further double click
// does nothing.
void sver_infDblClick() {
  if (Model_info_LINE.Text.empty() || Model_info_LINE.Text[0] != '*') return;
  Model_info_LINE.Width = 90;
  Model_info_LINE.Left = Data_Scrip_Model.Left + Data_Scrip_Model.Width - 90;
  Model_info_NE.Width = Model_info_LINE.Left - Model_info_NE.Left;
  Model_info_LINE.Text = "ライン総数=" + std::to_string(file_lines);
}

void Panel3Click() { Form.Close(); }

// The colours come before the wait, so that the changed look has time to show. They are not set
// back here.
void FormClose() {
  Panel3.Color = platform::clBlack;
  Panel3.Font.Color = platform::clWhite;
  Panel3.BevelOuter = platform::Bevel::Lowered;
  Panel9.Color = rgb(145, 105, 55);
  Panel1.Color = rgb(55, 105, 145);
  Panel4.Color = rgb(35, 35, 35);
  TForm4::WaitTime_2(0.8);
}

void reset_information_window() { kInformationWindowStart.restore(); }

// Has to run before the form is created and closed, or FormCreate and FormClose are not called.
void wire_information_window() {
  Form.OnCreate = FormCreate;
  Form.OnClose = FormClose;
  Panel3.OnClick = [](platform::Widget&) { Panel3Click(); };
  sver_inf.OnDblClick = [](platform::Widget&) { sver_infDblClick(); };
}

}  // namespace rv::TForm13
