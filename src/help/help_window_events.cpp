// The help window's own events: creation, resizing, closing, the tab buttons and the lists.
#include <algorithm>
#include <vector>

#include "help/help_link.h"
#include "help/help_picture_files.h"
#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "launchers/prepost_strip.h"
#include "script_window/run_navigation.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::THELP {

namespace {

// English items by index; an index at or past the end of the list appends a row.
void english_items(platform::ListBox& list, const std::vector<const char*>& items) {
  // Rows beyond the given items keep their old text, so a shorter translation has to end in empty
  // strings to clear them.
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k < list.Items.size())
      list.Items[k] = items[k];
    else
      list.Items.push_back(items[k]);
  }
}

void english_texts() {
  english_items(ListBox1, {"Execute Script", "Setting Script", "Show Script", "Debug", "Execute Script(Temporary)",
                           "Auto Indent", "", "Image of select area & draw models", "Draw model", "Draw nodes",
                           "Draw Elements", "Draw node Number", "Grobal Local coordinate", "Draw Elemets border",
                           "Draw Elemets border-2", "", "Draw from defined View", "Set(Define) View", "",
                           "Set Parameter", "Set Parameter & Make Model", "Set Parametor from data",
                           "Compare Parametors", "", "Make Model", "Save Data", "Execute Solver", "Read Result Data",
                           "Set Solver", "", "", "Copy and Paste (Graphic)", "", "", "", "Set Size Limitation", "",
                           "", "", "", "", ""});
  // Twelve texts for ten rows: the first ten replace, the tenth clearing the last Japanese row,
  // and two empty rows are appended.
  english_items(ListBox3, {"Rule of the Scripts", "How to write down script", " Write down Directry",
                           " Write down Using Guid", " **", " Click", " Double Click", " Auto Indent", " Unit", "",
                           "", ""});
  english_items(ListBox4, {"Plane Plate 1", "Plane Plate 2", "Plane Plate 3", "Plane Hexa Solid 1",
                           "Plane Hexa Solid 2", "Shell Pipe 1", "Shell Pipe 2", "Solid Pipe 1", "Solid Pipe 2",
                           "Solid Shaft", "", "", "Hear Pin Shell Pipe 1", "Hear Pin Shell Pipe 2",
                           "Hear Pin Solid Pipe", "Divided Area", "Key & Shaft", "", "Plate with a Hole",
                           "Magnet Model", "Pipe Fin 1", "Pipe Fin 2", "", "", "Rule of the Scripts",
                           "about Examples"});
  english_items(ListBox5, {"Name of the Prepost Script", "Folda of Prepost Script File",
                           "How to make Prepost Script File", "Button name", "Nodesel", "elemsel", " ", "Temp",
                           "Draw", " ", "Location of Prepost Panel"});
  english_items(ListBox6, {"Batch Making File ", " ", "User can do batch calculation", "using Batch Making File. ",
                           " ", "Use of Batch Making Files", "are not necessary", "for following solvers.", " ",
                           " Abaqus", " NEiNASTRAN", " NISA", " CalculiX", "", "", "how to set for CalculiX"});
  const char* captions[] = {"Utilize ", "Script ", "Script How To", "Examples ", "Button Custmize", "Batch Script"};
  // Relies on the captions standing in tab order, the order of tab_buttons().
  for (int k = 0; k < 6; ++k) tab_buttons()[static_cast<std::size_t>(k)]->Caption = captions[k];
  click_setumei.Caption = "Click then Execute.\nWork only on Japanese";
  Panel8.Caption = "Just pushing button\nbring succesive\nbatch calculation";
  Panel9.Caption = "Also see Script\nguidance solver";
  Panel15.Caption = "in case of Abaqus\nNeiNASTRAN NISA\nChack solver set";
  Panel13.Caption = "Set Prepost button\nfor fixed Model Sellect.\nand Draw";
  Panel14.Caption = "if Prepost_1 to 18\nexist Prepost button\nautomatically appears";
  Panel11.Caption = "Otherwise making\nbatch file as you like\nis Possible.\nSee Batch Script";
  zokusei_2.Caption = "Colored by Eelement Type Material or Real constunt";
  image_touroku_mis2.Caption = "Write * and finish Aplication then cansel";
  image_touroku_mis2.Font.Size = 10;
  BP_R.Caption = "Connect to HELP";
  BP_R.Hide();
  TabControl1.Width = 195;
  // 195 - 35 = 160, a little narrower than the 170 of the Japanese lists. FormResize later widens
  // the tab control but leaves the list widths alone.
  for (platform::ListBox* l : tab_lists()) l->Width = TabControl1.Width - 35;
}

void FormCreate() {
  Panel1.Width = 800;
  // 800 + 50 = 850, which replaces the design width of 1084.
  Form.Width = Panel1.Width + 50;
  // 0 + 170 + 2 * 3 = 176. It uses the list width from before english_texts narrows the lists.
  Panel1.Left = TabControl1.Left + ListBox1.Width + 2 * ListBox1.Left;
  list_top.Left = Panel1.Left;
  BPF_set();
  hh = 5;
  ListBox1.ItemIndex = 0;
  // Opens the first page while row 0 still holds its Japanese text; english_texts on the next line
  // overwrites that row.
  Panel_set_1(platform::utf8_to_cp932(ListBox1.Items[0]));
  if (ui_english) english_texts();
  // Comes last so the widget sizes it notes are those left by the steps above. No picture file is
  // opened yet.
  load_help_pictures();
}

void FormResize() {
  // The floor of 350 keeps the heights below positive on a very low window: the tab control gets
  // 350 - 22 - 2 = 326 and the lists 320.
  const int client_height = std::max(Form.ClientHeight(), 350);
  TabControl1.Height = client_height - TabControl1.Top - 2;
  Panel1.Top = list_top.Top + list_top.Height + 3;
  Panel1.Width = Form.Width - Panel1.Left - hh;
  list_top.Left = Panel1.Left;
  list_top.Width = Panel1.Width;
  // Needs the tab control height set above, and the panel height below needs this result in turn,
  // so the order has to stay.
  for (platform::ListBox* l : tab_lists()) l->Height = TabControl1.Height - ListBox1.Top - 3;
  // Lines the panel's bottom up with the lists: at a client height of 651 the lists are 621 high,
  // and 22 + 3 + 621 - 228 = 418.
  Panel1.Height = TabControl1.Top + ListBox1.Top + ListBox1.Height - Panel1.Top;
  TabControl1.Width = Form.Width - TabControl1.Left - 1;
  top_bpanel.Width = TabControl1.Width;
  // Follows the new bar width, so it must come after the bar is resized.
  BP_R.Left = top_bpanel.Width - BP_R.Width - 1;
}

void FormClose() {
  constexpr platform::TColor kInactive = platform::rgb(190, 190, 230);
  // Closing greys the memo and the lists with one colour, which overwrites the separate tint of
  // each list.
  list_top.Color = kInactive;
  for (platform::ListBox* l : tab_lists()) l->Color = kInactive;
  // The check marks sit in two other windows, so closing here has to clear them in both.
  TForm1::SHELP.Checked = false;
  TForm1::HELP_EX.Checked = false;
  TForm2::HELP1.Checked = false;
}

void after_list_click() {
  if (!list_top.Visible || !list_top.Enabled) return;
  list_top.SelStart = 0;
  // Selects the title line. The length counts UTF-16 units, not bytes: a title of five Japanese
  // characters gives 5.
  list_top.SelLength = TForm2::utf16_length(memo_line(0));
}

void ListBox4Click() {
  // Copied before listbox4_set runs. An index of -1 or past the end gives an empty string, which
  // the test below stops.
  const std::string item = ListBox4.ItemIndex >= 0 && ListBox4.ItemIndex < static_cast<int>(ListBox4.Items.size())
                               ? ListBox4.Items[static_cast<std::size_t>(ListBox4.ItemIndex)]
                               : std::string();
  listbox4_set();
  const std::string lower = words::lower(item);
  // "Rule of the Scripts" and "about Examples" only show their page, while "Plane Plate 1" goes on
  // to be run.
  if (!item.empty() && lower.rfind("rul", 0) != 0 && lower.rfind("abo", 0) != 0) {
    TForm18::Form.Hide();
    TForm2::Renzoku_c(1);
    kani_jikkou();
  }
}

}  // namespace

// Has to run before the form is created, or FormCreate would not be called through OnCreate.
void wire_help_window() {
  Form.OnCreate = FormCreate;
  Form.OnResize = FormResize;
  Form.OnClose = FormClose;
  // k is captured by value so that each button keeps its own tab number after the loop has ended.
  for (int k = 0; k < 6; ++k) tab_buttons()[static_cast<std::size_t>(k)]->OnClick = [k](platform::Widget&) { HELP_SET(k); };
  BP_R.OnClick = [](platform::Widget&) {
    // The bevel is swapped from the current link state before RENDOU(0) is called; the two menu
    // entries below pass 1 and 2 and leave the bevel alone here.
    BP_R.BevelOuter = linked() ? platform::Bevel::Raised : platform::Bevel::Lowered;
    RENDOU(0);
  };
  ListBox1.OnClick = [](platform::Widget&) { listbox1_set(); after_list_click(); };
  ListBox2.OnClick = [](platform::Widget&) { listbox2_set(); after_list_click(); };
  ListBox3.OnClick = [](platform::Widget&) { listbox3_set(); after_list_click(); };
  ListBox4.OnClick = [](platform::Widget&) { ListBox4Click(); after_list_click(); };
  ListBox5.OnClick = [](platform::Widget&) { listbox5_set(); after_list_click(); };
  TForm2::HELP1.OnClick = [](platform::Widget&) { HELP1Click(); };
  TForm2::HELP_REN_ON.OnClick = [](platform::Widget&) { RENDOU(1); };
  TForm2::HELP_REN_OF.OnClick = [](platform::Widget&) { RENDOU(2); };
  TForm1::SHELP.OnClick = [](platform::Widget&) { SHELPClick(); };
  TForm1::HELP_EX.OnClick = [](platform::Widget&) { HELP_EXClick(); };
}

}  // namespace rv::THELP
