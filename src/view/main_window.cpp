/*
 * Builds the main window as one set of namespace-scope widgets and connects their clicks. The
 * widgets are made at program start in the order written, each with Form and a name, most with a
 * starting state and, when nested, the address of a parent defined above. Other modules reach the
 * same objects through extern declarations and change their state as the program runs. launch_menu
 * fills the two thirty-entry script menus. wire_main_window has to run once the objects exist; it
 * calls the wiring function of each module and sets the output, exit and a few other handlers
 * itself.
 */
#include "view/main_window.h"

#include <array>
#include <memory>
#include <string>

#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/stress_deck_entry.h"
#include "heat_exchanger/temperature_sensors.h"
#include "params/param_comparison.h"
#include "params/repeat_counts.h"

#include "view/axes.h"
#include "view/constraint_markers.h"
#include "view/element_colouring.h"
#include "view/image_capture_window.h"
#include "view/view_window.h"

#include "decks/save_flows.h"
#include "import/import_entry.h"
#include "results/result_reading.h"
#include "runs/openfoam_runs.h"
#include "runs/overwrite_entry.h"
#include "runs/solver_settings.h"
#include "shell/axis_marker_dialog.h"
#include "shell/ui_flags.h"
#include "view/area_volume_panel.h"
#include "view/layout_dialog.h"
#include "view/colour_dialog.h"
#include "view/launch_panel_motion.h"
#include "view/output_card_list.h"
#include "view/range_box.h"
#include "view/startup_file_editor.h"
#include "view/strip_columns.h"
#include "view/menu_settings.h"
#include "view/theme_choice.h"
#include "view/view_layout.h"
#include "view/view_navigation.h"
#include "view/set_draw_buttons.h"

namespace rv::TForm1 {

using namespace platform;

// Hidden until the start-up shows it, once every window is made (the last of them gives it its
// place and size for the screen).
platform::Form Form{"Form1", {.Caption = "RodarUvur", .Visible = false, .Width = 1000, .Height = 700}};
// Initialisation follows the order written in this file, so Form exists by now and a parent has to
// stand above its children. Destruction runs in reverse: children go before their parents, and
// Form goes after the other widgets here. The designated fields must keep the order of
// WidgetState's members (for example Text, Color, Visible, Left, Top), or the line does not
// compile.
Panel Teisi{Form, "Teisi", {.Caption = "停止", .Left = 4, .Top = 4, .Width = 45, .Height = 25}};
Edit Edit11{Form, "Edit11", {.Visible = false, .Left = 54, .Top = 4, .Width = 600, .Height = 21}};
// Holds the priority-script fields. At its starting height of 60 the lower rows do not fit: Edit31
// runs from 56 to 77 and yusen_panel_2 from 82 to 100, so the panel has to be made taller before
// they come into view.
Panel yusen_panel{Form, "yusen_panel",
                  {.Visible = false, .Left = 4, .Top = 32, .Width = 300, .Height = 60}};
// The text carries two numbers joined by a hyphen, 900 and 600, and stands beside edit32x, whose
// caption reads 画面サイズ. Keep that form when changing the starting text.
Edit Edit32{Form, "Edit32", {.Text = "900-600", .Left = 200, .Top = 4, .Width = 90, .Height = 21},
            &yusen_panel};
Edit Edit34{Form, "Edit34", {.Left = 4, .Top = 4, .Width = 190, .Height = 21}, &yusen_panel};
Edit Edit35{Form, "Edit35", {.Left = 4, .Top = 30, .Width = 186, .Height = 21}, &yusen_panel};
Edit Edit31{Form, "Edit31", {.Left = 4, .Top = 56, .Width = 286, .Height = 21}, &yusen_panel};
// Names the field on its left: Edit35 ends at 190 in the same row and this panel begins at 196.
// edit32x does the same for Edit32, which ends at 290 while the panel begins at 292.
Panel Panel47{Form, "Panel47", {.Caption = "出力フォルダ", .Left = 196, .Top = 30, .Width = 90, .Height = 21}, &yusen_panel};
// A Panel in spite of its name, so its wording is a Caption. The typed size is in Edit32 beside
// it, and the two names differ by one letter.
Panel edit32x{Form, "edit32x", {.Caption = "画面サイズ", .Left = 292, .Top = 4, .Width = 70, .Height = 21}, &yusen_panel};
Edit Edit33{Form, "Edit33", {.Visible = false, .Left = 292, .Top = 30, .Width = 70, .Height = 21}, &yusen_panel};
Panel yusen_panel_2{Form, "yusen_panel_2", {.Caption = "優先スクリプト", .Left = 4, .Top = 82, .Width = 100, .Height = 18}, &yusen_panel};
Button BitBtn_ueue{Form, "BitBtn_ueue", {.Left = 784, .Top = 4, .Width = 25,
                                        .Height = 21}};
Panel Panel44{Form, "Panel44", {.Caption = "2次要素", .Visible = false, .Left = 814, .Top = 4,
                                .Width = 60, .Height = 21}};
MainMenu MainMenu1{Form, "MainMenu1"};
// Starts disabled, which keeps the whole submenu out of reach: output_3 is not disabled itself,
// yet cannot be clicked until Output is enabled. Output_2, Output_1 and out_kinkyuu carry their
// own Enabled = false and have to be enabled one by one as well.
MenuItem Output{Form, "Output", {.Caption = "&_出力", .Enabled = false}, &MainMenu1};
MenuItem Output_2{Form, "Output_2", {.Caption = "&出力ファイルに名前をつけて保存", .Enabled = false},
                  &Output};
// Stands directly above StatusBar1: 656 plus 22 gives 678, where StatusBar1 begins, and that bar
// ends at 700, the form's starting height. A change to one height means moving the other bar too.
StatusBar StatusBar3{Form, "StatusBar3", {.Left = 0, .Top = 656, .Width = 1000, .Height = 22,
                                          .Panels = {{"", 300}, {"", 400}}}};

// The entries of this menu are not all listed here: Exit1 comes much further down, and the import
// formats hang two levels deep under read_nisa_nas. The parent pointer, not the place in the file,
// decides which menu an entry belongs to.
MenuItem File1{Form, "File1", {.Caption = "データ入力　"}, &MainMenu1};
MenuItem Read{Form, "Read", {.Caption = "読込"}, &File1};
MenuItem Read_Kiv{Form, "Read_Kiv", {.Caption = "　RodarUvur 標準形式　読込　"}, &File1};
// The menu bar's own entry for reading parameters, shown while a parameter file is known.
MenuItem Read_Para{Form, "Read_Para", {.Caption = "形状パラメータ読込"}, &MainMenu1};
// Carries the same caption as Read_Para on the menu bar but is a separate widget. Hiding,
// disabling or wiring one of them leaves the other as it was.
MenuItem Read_para_Kivun{Form, "Read_para_Kivun", {.Caption = "形状パラメータ読込"}, &File1};
MenuItem Read_para_4{Form, "Read_para_4", {.Caption = "形状パラメータ読込　緊急用"}, &File1};
// Opens a nested menu: Quelbarn_read below it is a submenu again, holding the choice between
// qb_kari and qb_zentai, while Read_Quelbarn_GUI is a plain entry.
MenuItem RfVorel{Form, "RfVorel", {.Caption = "Quelbarnデータ新規読込"}, &File1};
MenuItem Read_Quelbarn_GUI{Form, "Read_Quelbarn_GUI", {.Caption = "Quelbarnデータ読込"}, &RfVorel};
MenuItem Quelbarn_read{Form, "Quelbarn_read", {.Caption = " Quelbarn読込時"}, &RfVorel};
// One of a pair with qb_zentai, and the one that starts checked. Nothing in the definitions ties
// the two marks together, so code that checks one has to clear the other.
MenuItem qb_kari{Form, "qb_kari", {.Caption = " 仮作成", .Checked = true}, &Quelbarn_read};
MenuItem qb_zentai{Form, "qb_zentai", {.Caption = " 全て作成"}, &Quelbarn_read};
MenuItem Quelbarn1{Form, "Quelbarn1", {.Caption = "Quelbarn読み込み", .Visible = false}, &File1};
MenuItem read_nisa_nas{Form, "read_nisa_nas", {.Caption = "デ-タ読込"}, &File1};
// Dread and Dread_2 show the same caption under the same parent, so tell them apart by variable or
// name string and not by what the menu displays.
MenuItem Dread{Form, "Dread", {.Caption = "データ読込"}, &File1};
MenuItem Dread_2{Form, "Dread_2", {.Caption = "データ読込"}, &File1};
MenuItem Reading_Result_Data{Form, "Reading_Result_Data", {.Caption = " 非線形･非定常･振動 読込設定"}, &File1};
// Disabled at the start while its partner ReadOneByeOne is checked, so reading step by step is the
// mode until this entry is enabled and chosen. Cal_Mar_Nei_Iter_read in the solver panel starts on
// the matching choice, One_by_One.
MenuItem ReadWhole{Form, "ReadWhole", {.Caption = "一括読込み", .Enabled = false}, &Reading_Result_Data};
MenuItem ReadOneByeOne{Form, "ReadOneByeOne", {.Caption = "一つずつ読む(推奨)", .Checked = true}, &Reading_Result_Data};
MenuItem y_solve{Form, "y_solve", {.Caption = "計算"}, &File1};
MenuItem hyouji{Form, "hyouji", {.Caption = "View/View登録　 "}, &MainMenu1};
MenuItem settei{Form, "settei", {.Caption = "設定/スクリプト登録　"}, &MainMenu1};
// Opens a submenu and has the same caption as its child scrip_sets. The click handler set in
// wire_main_window belongs to the child; this entry gets none there.
MenuItem scrip_set{Form, "scrip_set", {.Caption = " 初期設定　(言語設定等)"}, &settei};
// The start-up settings: the start-up file editor is an entry of their submenu.
MenuItem scrip_sets{Form, "scrip_sets", {.Caption = " 初期設定　(言語設定等)"}, &scrip_set};
// Parent of the Set_kidou entries that launch_menu makes at the end of the widget list, as mac_num
// is for mp. Both must stay above those arrays, because the entries are built with a reference to
// them during start-up.
MenuItem kidou_0{Form, "kidou_0", {.Caption = " 起動スクリプト登録"}, &settei};
MenuItem mac_num{Form, "mac_num", {.Caption = " 起動スクリプト登録削除"}, &settei};
MenuItem yusen{Form, "yusen", {.Caption = " 優先スクリプト実行"}, &settei};
MenuItem menu_komma{Form, "menu_komma", {.Caption = "'"}, &settei};
MenuItem hyouji_k{Form, "hyouji_k", {.Caption = "表示項目 "}, &MainMenu1};
MenuItem osens{Form, "osens", {.Caption = "　温度センサー"}, &hyouji_k};
MenuItem macro_h{Form, "macro_h", {.Caption = "　スクリプト表示 "}, &hyouji_k};
MenuItem k_set{Form, "k_set", {.Caption = "繰返し設定"}, &hyouji_k};
MenuItem Version_info{Form, "Version_info", {.Caption = "HELP/例題　"}, &MainMenu1};
MenuItem Script_Demo{Form, "Script_Demo", {.Caption = "Script Demo"}, &Version_info};
MenuItem V_info{Form, "V_info", {.Caption = "バージョン情報/スクリプト情報  "}, &Version_info};
MenuItem SHELP{Form, "SHELP", {.Caption = "●　スクリプトHELP　"}, &Version_info};
MenuItem HELP_EX{Form, "HELP_EX", {.Caption = "●　HELP/簡単な例題　"}, &Version_info};
MenuItem Version_information_Start{Form, "Version_information_Start", {.Caption = "バージョン情報"}, &MainMenu1};
Button BitBtn1{Form, "BitBtn1", {.Caption = "-", .Left = 820, .Top = 4, .Width = 25, .Height = 20}};
Button BitBtn2{Form, "BitBtn2", {.Caption = "+", .Left = 848, .Top = 4, .Width = 25, .Height = 20}};
Panel Panel_UP{Form, "Panel_UP", {.Caption = "▲", .Left = 876, .Top = 4, .Width = 20, .Height = 20}};
Panel Panel_DN{Form, "Panel_DN", {.Caption = "▼", .Left = 898, .Top = 4, .Width = 20, .Height = 20}};
Panel Panel26{Form, "Panel26", {.Caption = "配列確保", .Left = 1, .Top = 1, .Width = 96, .Height = 21}};
ProgressBar ProgressBar1{Form, "ProgressBar1", {.Visible = false, .Left = 100, .Top = 2, .Width = 300, .Height = 18}};
// Its inner width is used exactly: five number buttons of 18 fill 2 to 92, the label panel of 26
// fills 92 to 118, and 2 remain at the right edge of 120. Adding a sixth pattern means changing
// all of these numbers.
Panel kpanel2{Form, "kpanel2", {.Left = 410, .Top = 30, .Width = 120, .Height = 21}};
// The repeat strip of a series: per pattern a button, a label panel and a progress bar.
Panel ptt_1{Form, "ptt_1", {.Caption = "1", .Left = 2, .Top = 2, .Width = 18, .Height = 14}, &kpanel2};
Panel ptt_2{Form, "ptt_2", {.Caption = "2", .Left = 20, .Top = 2, .Width = 18, .Height = 14}, &kpanel2};
Panel ptt_3{Form, "ptt_3", {.Caption = "3", .Left = 38, .Top = 2, .Width = 18, .Height = 14}, &kpanel2};
Panel ptt_4{Form, "ptt_4", {.Caption = "4", .Left = 56, .Top = 2, .Width = 18, .Height = 14}, &kpanel2};
Panel ptt_5{Form, "ptt_5", {.Caption = "5", .Left = 74, .Top = 2, .Width = 18, .Height = 14}, &kpanel2};
// kr_1 to kr_5 have the same rectangle, right of the buttons, so they lie on top of each other. To
// show the label of one pattern, that panel has to be in front or the others hidden.
Panel kr_1{Form, "kr_1", {.Left = 92, .Top = 2, .Width = 26, .Height = 14}, &kpanel2};
Panel kr_2{Form, "kr_2", {.Left = 92, .Top = 2, .Width = 26, .Height = 14}, &kpanel2};
Panel kr_3{Form, "kr_3", {.Left = 92, .Top = 2, .Width = 26, .Height = 14}, &kpanel2};
Panel kr_4{Form, "kr_4", {.Left = 92, .Top = 2, .Width = 26, .Height = 14}, &kpanel2};
Panel kr_5{Form, "kr_5", {.Left = 92, .Top = 2, .Width = 26, .Height = 14}, &kpanel2};
// The five bars share one rectangle as well, 2 to 92, which is just the area of ptt_1 to ptt_5 (5
// times 18). A bar made visible there covers all the number buttons, so the bars start hidden.
ProgressBar ptBar1{Form, "ptBar1", {.Visible = false, .Left = 2, .Top = 2, .Width = 90, .Height = 14}, &kpanel2};
ProgressBar ptBar2{Form, "ptBar2", {.Visible = false, .Left = 2, .Top = 2, .Width = 90, .Height = 14}, &kpanel2};
ProgressBar ptBar3{Form, "ptBar3", {.Visible = false, .Left = 2, .Top = 2, .Width = 90, .Height = 14}, &kpanel2};
ProgressBar ptBar4{Form, "ptBar4", {.Visible = false, .Left = 2, .Top = 2, .Width = 90, .Height = 14}, &kpanel2};
ProgressBar ptBar5{Form, "ptBar5", {.Visible = false, .Left = 2, .Top = 2, .Width = 90, .Height = 14}, &kpanel2};
Panel nyuryoku_but{Form, "nyuryoku_but", {.Caption = "入力情報", .Left = 540, .Top = 30, .Width = 60, .Height = 21}};
Panel Macro_Panel{Form, "Macro_Panel", {.Left = 4, .Top = 300, .Width = 300, .Height = 200}};
// i_Panel, elf_panel, Iro_panel and kyoyou_panel all start with their corner at 310, 29. They
// overlap as long as they are neither moved nor hidden; the numbers are starting values and not
// the final arrangement.
Panel i_Panel{Form, "i_Panel", {.Left = 310, .Top = 29, .Width = 110, .Height = 40}};
Panel elf_panel{Form, "elf_panel", {.Left = 310, .Top = 29, .Width = 41, .Height = 40}};
Panel Iro_panel{Form, "Iro_panel", {.Left = 310, .Top = 29, .Width = 200, .Height = 40}};
Panel kyoyou_panel{Form, "kyoyou_panel", {.Left = 310, .Top = 29, .Width = 200, .Height = 24}};
Panel Panel70{Form, "Panel70", {.Caption = "許容値", .Left = 2, .Top = 1, .Width = 45, .Height = 20}, &kyoyou_panel};
// Starts with the tolerance 0.01 named by Panel70. The value is kept as text, so code that uses it
// has to convert it and cope with an entry that is not a number.
Edit Editk{Form, "Editk", {.Text = "0.01", .Left = 50, .Top = 1, .Width = 40, .Height = 20}, &kyoyou_panel};
// Serves as a frame: KI_panel_2 sits at 2, 2 and is 4 smaller each way (148 to 144, 70 to 66),
// which leaves an even border of 2. The controls hang on the inner panel, so resizing means
// changing both.
Panel KI_panel_1{Form, "KI_panel_1", {.Left = 520, .Top = 29, .Width = 148, .Height = 70}};
Panel KI_panel_2{Form, "KI_panel_2", {.Left = 2, .Top = 2, .Width = 144, .Height = 66}, &KI_panel_1};
// Text and ItemIndex must agree: counted from 0, グレー is entry 4. Entry 0, 色設定, is a heading and
// not a colour, so the colours begin at index 1, and code that maps an index to a colour has to
// allow for that.
ComboBox ComboBox4{Form, "ComboBox4", {.Text = "グレー", .Left = 630, .Top = 29, .Width = 100, .Height = 21, .ItemIndex = 4,
                                       .Items = {"色設定", "イエロー", "オレンジ", "ダークグレー", "グレー", "ライトグレー", "ベージュ", "モカ",
                                                 "ブルー", "ライトブルー", "パープル", "グリーン", "モスグリーン", "ワインレッド", "レッド"}}};
// Frames j_Panel_2 with a border of 2 (112 to 108, 82 to 78). The bottom row of the inner panel,
// zent_hyouji and ent_hyouji, starts at 61 with a height of 17 and so ends exactly at 78.
Panel j_panel{Form, "j_panel", {.Visible = false, .Left = 4, .Top = 60, .Width = 112, .Height = 82}};
Panel j_Panel_2{Form, "j_Panel_2", {.Left = 2, .Top = 2, .Width = 108, .Height = 78}, &j_panel};
// Shows 1 but is given no Items here, like entou_small below, so the list has to be filled by
// other code before there is anything to choose from.
ComboBox Entou_Large{Form, "Entou_Large", {.Text = "1", .Left = 34, .Top = 1, .Width = 40, .Height = 21}, &j_Panel_2};
ComboBox entou_small{Form, "entou_small", {.Text = "1", .Left = 34, .Top = 22, .Width = 40, .Height = 21}, &j_Panel_2};
Panel zahyou_suu_panel{Form, "zahyou_suu_panel", {.Caption = "円筒座標", .Visible = false, .Left = 2, .Top = 44, .Width = 62, .Height = 17}, &j_Panel_2};
// A Panel and not an input box, whatever the name suggests: it can show a value, but the user
// cannot type into it.
Panel edit36{Form, "edit36", {.Left = 74, .Top = 44, .Width = 32, .Height = 17}, &j_Panel_2};
Panel zent_hyouji{Form, "zent_hyouji", {.Caption = "全体系", .Left = 1, .Top = 61, .Width = 53, .Height = 17}, &j_Panel_2};
Panel ent_hyouji{Form, "ent_hyouji", {.Caption = "円筒系", .Left = 54, .Top = 61, .Width = 53, .Height = 17}, &j_Panel_2};
// The box holds a label and a number in one string, 寸法倍率=1.00. Code that reads the factor has to
// take the part after the equals sign, and code that writes it should put the label back.
Edit editb{Form, "editb", {.Text = "寸法倍率=1.00", .Left = 740, .Top = 29, .Width = 100, .Height = 21}};
// Starts hidden and fills 4 to 96, just left of the row of ten value boxes that begins at 100, so
// it can be shown without moving them.
ComboBox para_combo{Form, "para_combo", {.Visible = false, .Left = 4, .Top = 1, .Width = 92, .Height = 21}};
// First of ten value boxes with a pitch of 48: box n starts at 100 + 48 * (n - 1). Edit10
// therefore starts at 532 and ends at 578, and Button1 follows at 582. A wider box needs a new
// pitch for the whole row.
Edit Edit1{Form, "Edit1", {.Left = 100, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit2{Form, "Edit2", {.Left = 148, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit3{Form, "Edit3", {.Left = 196, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit4{Form, "Edit4", {.Left = 244, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit5{Form, "Edit5", {.Left = 292, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit6{Form, "Edit6", {.Left = 340, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit7{Form, "Edit7", {.Left = 388, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit8{Form, "Edit8", {.Left = 436, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit9{Form, "Edit9", {.Left = 484, .Top = 1, .Width = 46, .Height = 21}};
Edit Edit10{Form, "Edit10", {.Left = 532, .Top = 1, .Width = 46, .Height = 21}};
Button Button1{Form, "Button1", {.Caption = "形状作成", .Left = 582, .Top = 1, .Width = 56, .Height = 21}};
Button Button4{Form, "Button4", {.Caption = "仮作成", .Left = 642, .Top = 1, .Width = 41, .Height = 21}};
Button Button8{Form, "Button8", {.Caption = "値設定", .Left = 689, .Top = 1, .Width = 41, .Height = 21}};
// Starts at 1000, which is the starting width of Form, so it lies just beyond the right edge and
// stays out of view until it is moved or the window becomes wider.
Panel renzoku{Form, "renzoku", {.Caption = "連続処理", .Left = 1000, .Top = 1, .Width = 56, .Height = 21}};
Panel Batch_Panel{Form, "Batch_Panel", {.Left = 4, .Top = 520, .Width = 600, .Height = 160}};
// Carries the eight slot rows and their headings, whereas the buttons of the batch area (B_shokyo,
// B_Start and others) hang on Batch_Panel itself. Hiding this inner panel takes away the rows and
// leaves the buttons.
Panel batch_Panel_n2{Form, "batch_Panel_n2", {.Left = 4, .Top = 3, .Width = 590, .Height = 150}, &Batch_Panel};
// The check boxes of the eight slots have a pitch of 18: box n starts at 4 + 18 * (n - 1), so the
// eighth starts at 130. The text rows of the same slots, defined further down, use a pitch of 21.
CheckBox cdata_1{Form, "cdata_1", {.Left = 4, .Top = 4, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_2{Form, "cdata_2", {.Left = 4, .Top = 22, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_3{Form, "cdata_3", {.Left = 4, .Top = 40, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_4{Form, "cdata_4", {.Left = 4, .Top = 58, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_5{Form, "cdata_5", {.Left = 4, .Top = 76, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_6{Form, "cdata_6", {.Left = 4, .Top = 94, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_7{Form, "cdata_7", {.Left = 4, .Top = 112, .Width = 16, .Height = 16}, &batch_Panel_n2};
CheckBox cdata_8{Form, "cdata_8", {.Left = 4, .Top = 130, .Width = 16, .Height = 16}, &batch_Panel_n2};

// First of thirty script buttons in six columns and five rows. Button n stands at Left 4 + 48 *
// ((n - 1) % 6) and Top 4 + 22 * ((n - 1) / 6). For n = 20 that is column 1, row 3: 52 and 70.
// Thirty is also the number of entries launch_menu makes, so a change to one count concerns the
// other.
Panel e_mac_1{Form, "e_mac_1", {.Left = 4, .Top = 4, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_2{Form, "e_mac_2", {.Left = 52, .Top = 4, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_3{Form, "e_mac_3", {.Left = 100, .Top = 4, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_4{Form, "e_mac_4", {.Left = 148, .Top = 4, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_5{Form, "e_mac_5", {.Left = 196, .Top = 4, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_6{Form, "e_mac_6", {.Left = 244, .Top = 4, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_7{Form, "e_mac_7", {.Left = 4, .Top = 26, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_8{Form, "e_mac_8", {.Left = 52, .Top = 26, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_9{Form, "e_mac_9", {.Left = 100, .Top = 26, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_10{Form, "e_mac_10", {.Left = 148, .Top = 26, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_11{Form, "e_mac_11", {.Left = 196, .Top = 26, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_12{Form, "e_mac_12", {.Left = 244, .Top = 26, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_13{Form, "e_mac_13", {.Left = 4, .Top = 48, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_14{Form, "e_mac_14", {.Left = 52, .Top = 48, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_15{Form, "e_mac_15", {.Left = 100, .Top = 48, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_16{Form, "e_mac_16", {.Left = 148, .Top = 48, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_17{Form, "e_mac_17", {.Left = 196, .Top = 48, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_18{Form, "e_mac_18", {.Left = 244, .Top = 48, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_19{Form, "e_mac_19", {.Left = 4, .Top = 70, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_20{Form, "e_mac_20", {.Left = 52, .Top = 70, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_21{Form, "e_mac_21", {.Left = 100, .Top = 70, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_22{Form, "e_mac_22", {.Left = 148, .Top = 70, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_23{Form, "e_mac_23", {.Left = 196, .Top = 70, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_24{Form, "e_mac_24", {.Left = 244, .Top = 70, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_25{Form, "e_mac_25", {.Left = 4, .Top = 92, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_26{Form, "e_mac_26", {.Left = 52, .Top = 92, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_27{Form, "e_mac_27", {.Left = 100, .Top = 92, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_28{Form, "e_mac_28", {.Left = 148, .Top = 92, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_29{Form, "e_mac_29", {.Left = 196, .Top = 92, .Width = 46, .Height = 20}, &Macro_Panel};
Panel e_mac_30{Form, "e_mac_30", {.Left = 244, .Top = 92, .Width = 46, .Height = 20}, &Macro_Panel};

// The three fields add up to the bar's width: 355 + 285 + 360 = 1000. When the window gets a new
// width, at least one field has to change for the bar to stay filled.
StatusBar StatusBar1{Form, "StatusBar1", {.Left = 0, .Top = 678, .Width = 1000, .Height = 22,
                                          .Panels = {{"", 355}, {"", 285}, {"", 360}}}};
// Takes up the top 25 of the window. The strip panels below it start at 29, which leaves a gap of
// 4, so a taller bar would run into them.
ToolBar ToolBar1{Form, "ToolBar1", {.Left = 0, .Top = 0, .Width = 1000, .Height = 25}};
Panel Panel40{Form, "Panel40", {.Visible = false, .Left = 310, .Top = 130, .Width = 200, .Height = 24}};
// Frame of the measuring panel: taiseki_2 sits inside with a border of 2 on each side (112 by 75
// against 108 by 71). The input fields belong to the inner panel.
Panel taiseki_1{Form, "taiseki_1", {.Left = 620, .Top = 130, .Width = 112, .Height = 75}};
// The area, volume and weight panel (view/area_volume_panel).
Panel taiseki_2{Form, "taiseki_2", {.Left = 2, .Top = 2, .Width = 108, .Height = 71}, &taiseki_1};
// A ComboBox despite its name. Area is the single kind offered at the start; volume and weight
// need entries added to the list by other code. The fields that go with weight start hidden.
ComboBox taiseki_panel{Form, "taiseki_panel", {.Text = "面積", .Left = 2, .Top = 2, .Width = 58, .Height = 21, .ItemIndex = 0,
                                               .Items = {"面積"}}, &taiseki_2};
Panel keisan_voL{Form, "keisan_voL", {.Caption = "計算", .Left = 62, .Top = 2, .Width = 44, .Height = 21}, &taiseki_2};
Label taiseki_label_1{Form, "taiseki_label_1", {.Caption = "寸法倍率  面番号", .Left = 2, .Top = 24, .Width = 104, .Height = 14}, &taiseki_2};
Edit Edit_sunpouhi{Form, "Edit_sunpouhi", {.Text = "1", .Left = 2, .Top = 38, .Width = 50, .Height = 19}, &taiseki_2};
// Shares its place with men_panel (54, 38, 52 wide): the box and the face-number list are
// alternatives. This one starts hidden, and showing it means hiding men_panel at the same time.
Edit edit_Hijyuu{Form, "edit_Hijyuu", {.Text = "1", .Visible = false, .Left = 54, .Top = 38, .Width = 52, .Height = 19}, &taiseki_2};
ComboBox men_panel{Form, "men_panel", {.Text = "1", .Left = 54, .Top = 38, .Width = 52, .Height = 19, .ItemIndex = 0,
                                       .Items = {"1", "2", "3", "4", "5", "6"}}, &taiseki_2};
// Output only: ReadOnly keeps the user from typing into the result, while code can still set the
// text. Omosa_hyouji below is set up in the same way.
Edit taiseki_hyouji{Form, "taiseki_hyouji", {.Text = "0", .ReadOnly = true, .Left = 2, .Top = 58, .Width = 104, .Height = 19}, &taiseki_2};
// The weight row starts at 78, below the 71 of taiseki_2, and is hidden. Showing it takes two
// steps: make the panel and its frame taller, and set both omosa_panel and Omosa_hyouji visible.
Panel omosa_panel{Form, "omosa_panel", {.Caption = "重量", .Visible = false, .Left = 2, .Top = 78, .Width = 40, .Height = 19}, &taiseki_2};
Edit Omosa_hyouji{Form, "Omosa_hyouji", {.Text = "0", .Visible = false, .ReadOnly = true, .Left = 44, .Top = 78, .Width = 62, .Height = 19},
                  &taiseki_2};
Panel kpanel{Form, "kpanel", {.Visible = false, .Left = 620, .Top = 200, .Width = 200, .Height = 60}};
// What is drawn while zooming or moving: nodes, elements or the frame, with elements checked at
// the start. ik_idou in the layout dialog offers the same three choices in the same order and
// starts on the same one, so the two have to be kept in step.
MenuItem idouset{Form, "idouset", {.Caption = " 拡大縮小-移動時の描画設定"}, &settei};
MenuItem nbyouga{Form, "nbyouga", {.Caption = "節点を描画"}, &idouset};
MenuItem tbyouga{Form, "tbyouga", {.Caption = "対象を描画(要素)", .Checked = true}, &idouset};
MenuItem fbyouga{Form, "fbyouga", {.Caption = "枠を描画"}, &idouset};
// The counterpart for mouse movement has two choices, nodes and frame, with the frame checked.
// There is no element entry here, so the entries cannot be matched one for one with those of
// idouset. m_idou in the layout dialog holds the same pair.
MenuItem midouset{Form, "midouset", {.Caption = " マウス移動時の描画設定"}, &settei};
MenuItem nbyougam{Form, "nbyougam", {.Caption = "節点を描画"}, &midouset};
MenuItem fbyougam{Form, "fbyougam", {.Caption = "枠を描画", .Checked = true}, &midouset};
MenuItem jyouhou_h{Form, "jyouhou_h", {.Caption = "　節点・要素情報表示ウィンドウ "}, &hyouji};
MenuItem Displacement_OF{Form, "Displacement_OF", {.Caption = "変位を未考慮&"}, &hyouji};
MenuItem shoumen_v{Form, "shoumen_v", {.Caption = "正面表示"}, &hyouji};
MenuItem sokumen_v{Form, "sokumen_v", {.Caption = "側面表示"}, &hyouji};
MenuItem jyoumen_v{Form, "jyoumen_v", {.Caption = "上面表示"}, &hyouji};
MenuItem AutoFocus1{Form, "AutoFocus1", {.Caption = "Auto_Focus Auto_Size"}, &hyouji};
MenuItem AutoSize1{Form, "AutoSize1", {.Caption = "Auto_Size"}, &hyouji};
MenuItem gcopy{Form, "gcopy", {.Caption = "画像のコピー 保存 &"}, &hyouji};
MenuItem h_zahyou_0{Form, "h_zahyou_0", {.Caption = "座標軸の表示"}, &hyouji};
// One of three alternatives for the axes: none, global, or global with cylindrical. It is the
// checked one, so the window starts without axes.
MenuItem h_zahyou_1{Form, "h_zahyou_1", {.Caption = " なし", .Checked = true}, &h_zahyou_0};
MenuItem h_zahyou_2{Form, "h_zahyou_2", {.Caption = " 全体座標"}, &h_zahyou_0};
MenuItem h_zahyou_3{Form, "h_zahyou_3", {.Caption = " 全体座標＆円筒座標"}, &h_zahyou_0};
// The face, mesh, set and surface rows stand on the tool strip's row, as the colouring row does;
// the layout puts them left of it.
Panel face_p{Form, "face_p", {.Visible = false, .Left = 820, .Top = 29, .Width = 176, .Height = 26}};
// A ComboBox and not a label. It fills 2 to 62, and the six face buttons follow from 64.
ComboBox face_label{Form, "face_label", {.Left = 2, .Top = 2, .Width = 60, .Height = 22}, &face_p};
Panel mesh_h{Form, "mesh_h", {.Visible = false, .Left = 820, .Top = 29, .Width = 176, .Height = 26}};
Panel mesh_but{Form, "mesh_but", {.Caption = "描画", .Left = 2, .Top = 2, .Width = 40, .Height = 22}, &mesh_h};
// The entries marked * hold positions 3, 6 and 7. They keep the numbering: メッシュ境界 is index 4 and
// 要素節点共有 is index 5. Removing a * would shift the later entries and change what code that works
// with ItemIndex sees.
ComboBox e_zokusei_mat{Form, "e_zokusei_mat", {.Text = "要素属性", .Left = 2, .Top = 2, .Width = 70, .Height = 22, .ItemIndex = 0, .Items = {"要素属性", "材料番号", "要素タイプ", "*", "メッシュ境界", "要素節点共有", "*", "*"}}, &i_Panel};
Panel i_Panel_3{Form, "i_Panel_3", {.Caption = "描画", .Color = rgb(210, 210, 255), .Font = {.Color = clBlue}, .Left = 79, .Top = 2, .Width = 28, .Height = 22}, &i_Panel};
// The attribute value: on its own panel, which shows the value's colour.
ComboBox elf_real{Form, "elf_real", {.Left = 2, .Top = 2, .Width = 37, .Height = 22}, &elf_panel};
// Starts at the same corner as face_label, 2, 2, so the two overlap if both are shown without
// moving one of them.
Panel me_all{Form, "me_all", {.Caption = "全て", .Left = 2, .Top = 2, .Width = 30, .Height = 20}, &face_p};
// The three choices are a direction, the bottom and the top of solid elements, at index 0, 1 and
// 2. The list starts at the same corner as mesh_but and has to be moved beside it or shown without
// it.
ComboBox solid_check{Form, "solid_check", {.Text = "ソリッド進行方向", .Left = 2, .Top = 2, .Width = 110, .Height = 22, .ItemIndex = 0, .Items = {"ソリッド進行方向", "ソリッド底面", "ソリッド上面"}}, &mesh_h};
// First of six face buttons with a pitch of 18: button n starts at 64 + 18 * (n - 1), so me6 runs
// from 154 to 172 inside the 176 of face_p. Each button has its own colour, which tells the faces
// apart.
Panel me1{Form, "me1", {.Caption = "1", .Color = platform::rgb(0, 80, 215), .Left = 64, .Top = 2, .Width = 18, .Height = 22}, &face_p};
Panel me2{Form, "me2", {.Caption = "2", .Color = platform::rgb(80, 155, 0), .Left = 82, .Top = 2, .Width = 18, .Height = 22}, &face_p};
Panel me3{Form, "me3", {.Caption = "3", .Color = platform::rgb(255, 80, 0), .Left = 100, .Top = 2, .Width = 18, .Height = 22}, &face_p};
Panel me4{Form, "me4", {.Caption = "4", .Color = platform::rgb(255, 0, 255), .Left = 118, .Top = 2, .Width = 18, .Height = 22}, &face_p};
Panel me5{Form, "me5", {.Caption = "5", .Color = platform::rgb(80, 80, 80), .Left = 136, .Top = 2, .Width = 18, .Height = 22}, &face_p};
Panel me6{Form, "me6", {.Caption = "6", .Color = platform::rgb(0, 0, 105), .Left = 154, .Top = 2, .Width = 18, .Height = 22}, &face_p};

MenuItem Output_1{Form, "Output_1", {.Caption = "&前回のバッチ計算ファイルに上書保存", .Enabled = false},
                  &Output};
MenuItem N36{Form, "N36", {.Visible = false}, &Output};  // caption: a blank per deck of the solver command (2 or 3)
MenuItem output_3{Form, "output_3", {.Caption = "熱応力入力ファイルとして保存&"}, &Output};
// Separate from the normal save entries and disabled by itself, so enabling Output alone does not
// make it available.
MenuItem out_kinkyuu{Form, "out_kinkyuu", {.Caption = "緊急パラメータ保存", .Enabled = false}, &Output};

// The import entries of the data-reading menu, the set rows and the surface row.
MenuItem Read_Msh{Form, "Read_Msh", {.Caption = "デ-タ読込 CalculiX FrontISTR Adventure (.Msh)"}, &read_nisa_nas};
MenuItem Read_star{Form, "Read_star", {.Caption = "デ-タ読込 StarCD Ver3 (.cel)"}, &read_nisa_nas};
MenuItem readELF_MEG{Form, "readELF_MEG", {.Caption = "デ-タ読込 ELF(.MEG 磁場 .MAG 結果)"}, &read_nisa_nas};
MenuItem read_atlas{Form, "read_atlas", {.Caption = "デ-タ読込 Atlas　( * )"}, &read_nisa_nas};
// Several entries name overlapping file types: .inp appears here and at Read_Adv, .Msh at Read_Adv
// and Read_Msh. The file extension alone therefore does not tell which reader the user asked for;
// the entry clicked does.
MenuItem Read_ABAQ{Form, "Read_ABAQ", {.Caption = "デ-タ読込 CalculiX(.INP .FRD 結果)  ABAQUS (*Node *Element)"},
                   &read_nisa_nas};
MenuItem Read_Adv{Form, "Read_Adv", {.Caption = "デ-タ読込 CalculiX　(.inp .Msh)"}, &read_nisa_nas};
MenuItem Read_Nisa{Form, "Read_Nisa", {.Caption = "デ-タ読込 NISA"}, &read_nisa_nas};
MenuItem Read_nas{Form, "Read_nas", {.Caption = "デ-タ読込 NASTRAN(.NAS .OUT 結果)"}, &read_nisa_nas};
MenuItem Read_Marc{Form, "Read_Marc", {.Caption = "デ-タ読込 MARC (.dat .t19)"}, &read_nisa_nas};
MenuItem Read_univ{Form, "Read_univ", {.Caption = "デ-タ読込 Ideas UniversalFile (.unv)"}, &read_nisa_nas};
// Hidden at the start and placed on the same rectangle as face_p and mesh_h (820, 29, 176 by 26).
// The rows would cover each other if several were shown there unmoved.
Panel NodeElem_setp{Form, "NodeElem_setp", {.Visible = false, .Left = 820, .Top = 29, .Width = 176, .Height = 26}};
ComboBox Combo_NE{Form, "Combo_NE", {.Left = 2, .Top = 2, .Width = 118, .Height = 22}, &NodeElem_setp};
Panel NE_set_byouga_but_blue{Form, "NE_set_byouga_but_blue", {.Caption = "描画", .Color = platform::rgb(210, 210, 255), .Font = {.Color = platform::clBlue},
                                                               .Left = 122, .Top = 2, .Width = 26, .Height = 22}, &NodeElem_setp};
Panel NE_set_byouga_but_Red{Form, "NE_set_byouga_but_Red", {.Caption = "描画", .Color = platform::rgb(255, 210, 210), .Font = {.Color = platform::clRed},
                                                             .Left = 149, .Top = 2, .Width = 26, .Height = 22}, &NodeElem_setp};
// Wider than the other rows that start at 820, because it holds two lists and two buttons: 2 to
// 152, 154 to 220, 222 to 274 and 276 to 328, within 330.
Panel men_setp{Form, "men_setp", {.Visible = false, .Left = 820, .Top = 29, .Width = 330, .Height = 26}};
ComboBox Combo_men{Form, "Combo_men", {.Left = 2, .Top = 2, .Width = 150, .Height = 22}, &men_setp};
// The last entry, *, names no kind of item, so code that acts on the choice has to treat index 3
// apart from 面, 要素 and 節点.
ComboBox combo_me{Form, "combo_me", {.Text = "面", .Left = 154, .Top = 2, .Width = 66, .Height = 22, .ItemIndex = 0,
                                     .Items = {"面", "要素", "節点", "*"}}, &men_setp};
Panel surface_blue{Form, "surface_blue", {.Caption = "描画", .Font = {.Color = platform::clBlue}, .Left = 222, .Top = 2,
                                          .Width = 52, .Height = 22}, &men_setp};
Panel surface_red{Form, "surface_red", {.Caption = "描画", .Font = {.Color = platform::clRed}, .Left = 276, .Top = 2,
                                        .Width = 52, .Height = 22}, &men_setp};
// The OpenFOAM panel and its mesh panel (case, mesh, run, restart mode, VTK conversion).
MenuItem Read_VTKG{Form, "Read_VTKG", {.Caption = "デ-タ読込 VTK ファイル Ascii (.vtk)"}, &read_nisa_nas};
MenuItem Read_Foam{Form, "Read_Foam", {.Caption = "デ-タ読込 OpenFoam Polymesh Ascii"}, &read_nisa_nas};
// Sits under y_solve, which is itself an entry of File1, so the OpenFOAM panel is reached through
// the data-input menu and not through the solver settings.
MenuItem SVTK{Form, "SVTK", {.Caption = "OpenFoamデ-タ作成用パネル_"}, &y_solve};
// Starts hidden, as does foam_mesh_panel beside it. The two are separate children of Form, so
// hiding or moving this one does not take the mesh panel along.
Panel VTK_PANEL{Form, "VTK_PANEL", {.Visible = false, .Left = 30, .Top = 160, .Width = 760, .Height = 62}};
Edit VTK_E1{Form, "VTK_E1", {.Left = 6, .Top = 6, .Width = 182, .Height = 22}, &VTK_PANEL};
// The starting text is an instruction to the user and not a path: it asks for a click on a file
// under system or constant\polyMesh. Code that takes a path from this box has to rule out that
// text. The doubled backslashes in the source appear as single ones on screen.
Edit VTK_E2{Form, "VTK_E2", {.Text = "クリック system 又は \\constant\\polyMesh\\内のファイルを読む", .Left = 188, .Top = 6,
                             .Width = 350, .Height = 22}, &VTK_PANEL};
Panel Retry{Form, "Retry", {.Caption = "再計算", .Left = 538, .Top = 6, .Width = 36, .Height = 22}, &VTK_PANEL};
Panel Foa_sol_panel{Form, "Foa_sol_panel", {.Caption = "***", .Left = 574, .Top = 6, .Width = 48, .Height = 22}, &VTK_PANEL};
// Disabled at the start, as are ControlDict_B, VTK_S and the two buttons of the mesh panel, so
// none of these steps can be begun before other code enables them.
Button foam_s{Form, "foam_s", {.Caption = "計算開始", .Enabled = false, .Left = 622, .Top = 6, .Width = 62, .Height = 22}, &VTK_PANEL};
Button DEL_VTK{Form, "DEL_VTK", {.Caption = "パネル消去", .Left = 6, .Top = 30, .Width = 62, .Height = 22}, &VTK_PANEL};
// Hidden at the start together with Read_VTKG2 and vtk_tcombo. This list chooses between the mesh
// alone (index 0) and reading the solution (index 1), while vtk_tcombo chooses between the last
// step and all steps.
ComboBox vtk_combo{Form, "vtk_combo", {.Text = "メッシュのみ", .Visible = false, .Left = 68, .Top = 30, .Width = 70, .Height = 22,
                                       .ItemIndex = 0, .Items = {"メッシュのみ", "解を読む"}}, &VTK_PANEL};
Button Read_VTKG2{Form, "Read_VTKG2", {.Caption = "VTK-読込", .Visible = false, .Left = 138, .Top = 30, .Width = 60, .Height = 22}, &VTK_PANEL};
Button ControlDict_B{Form, "ControlDict_B", {.Caption = "ControlDict", .Enabled = false, .Left = 188, .Top = 30, .Width = 60,
                                             .Height = 22}, &VTK_PANEL};
// An instruction line in the middle of the lower row: first read a file from constant\polyMesh,
// then press the button. It reaches from 248 to 538, between ControlDict_B and the place of
// vtk_tcombo.
Panel vtks_panel{Form, "vtks_panel", {.Caption = "クリック　\\constant\\polyMesh\\内　読み登録後に、ボタンを押します", .Left = 248,
                                      .Top = 30, .Width = 290, .Height = 22}, &VTK_PANEL};
ComboBox vtk_tcombo{Form, "vtk_tcombo", {.Text = "最終ステップのみ", .Visible = false, .Left = 538, .Top = 30, .Width = 84,
                                         .Height = 22, .ItemIndex = 0, .Items = {"最終ステップのみ", "すべて"}}, &VTK_PANEL};
Button VTK_S{Form, "VTK_S", {.Caption = "VTK-作成", .Enabled = false, .Left = 622, .Top = 30, .Width = 62, .Height = 22}, &VTK_PANEL};
// Stands right of VTK_PANEL with a gap of 3: 30 + 760 + 3 = 793, at the same Top and Height. If
// VTK_PANEL is moved or widened, this Left has to follow.
Panel foam_mesh_panel{Form, "foam_mesh_panel", {.Visible = false, .Left = 793, .Top = 160, .Width = 132, .Height = 62}};
Button Foam_mesh_makeB{Form, "Foam_mesh_makeB", {.Caption = "メッシュ作成", .Enabled = false, .Left = 6, .Top = 6, .Width = 60,
                                                 .Height = 22}, &foam_mesh_panel};
Button Foam_mesh_ReadB{Form, "Foam_mesh_ReadB", {.Caption = "メッシュ読込", .Enabled = false, .Left = 66, .Top = 6, .Width = 60,
                                                 .Height = 22}, &foam_mesh_panel};
Panel foam_mesh_app{Form, "foam_mesh_app", {.Caption = "***", .Left = 6, .Top = 30, .Width = 120, .Height = 22}, &foam_mesh_panel};
MenuItem macro_h2{Form, "macro_h2", {.Caption = "　スクリプト表示(その２) "}, &hyouji_k};


// View navigation: move buttons, the run banner and the step combos.
Button BitBtn_hida{Form, "BitBtn_hida", {.Caption = "←", .Left = 900, .Top = 120, .Width = 30, .Height = 23}};
Button BitBtn_migi{Form, "BitBtn_migi", {.Caption = "→", .Left = 960, .Top = 120, .Width = 30, .Height = 23}};
Button BitBtn_sita{Form, "BitBtn_sita", {.Caption = "↓", .Left = 930, .Top = 143, .Width = 30, .Height = 20}};
// Middle of the movement cross: it fills 934 to 956 between the left button, which ends at 930,
// and the right one, which starts at 960. It ends at 142, just above BitBtn_sita at 143. It has no
// caption text.
Button BitBtn_chuo{Form, "BitBtn_chuo", {.Caption = "", .Left = 934, .Top = 123, .Width = 22, .Height = 19}};
// The running banner repeats its words three times to fill 400 in width. It starts hidden, so the
// code that begins a run has to show it and the code that ends the run has to hide it.
Panel b_teisi_2{Form, "b_teisi_2", {.Caption = "計　算　中　　計　算　中　　計　算　中",
                                   .Color = platform::rgb(255, 220, 220), .Visible = false, .Left = 100, .Top = 30, .Width = 400, .Height = 21}};
Panel out_panel{Form, "out_panel", {.Visible = false, .Left = 310, .Top = 73, .Width = 232, .Height = 26}};
ComboBox Combo_OUT{Form, "Combo_OUT", {.Left = 3, .Top = 2, .Width = 159, .Height = 21}, &out_panel};
// Here the red draw button is left of the blue one, as in para_Panel. In the set row and the
// surface row blue comes first, so the variable, and not the position, tells which colour is
// meant.
Panel Out_BT_Red{Form, "Out_BT_Red", {.Caption = "描画", .Color = platform::rgb(255, 210, 210), .Font = {.Color = platform::clRed},
                                      .Left = 173, .Top = 2, .Width = 28, .Height = 20}, &out_panel};
Panel out_BT_Blue{Form, "out_BT_Blue", {.Caption = "描画", .Color = platform::rgb(210, 210, 255), .Font = {.Color = platform::clBlue},
                                        .Left = 201, .Top = 2, .Width = 28, .Height = 20}, &out_panel};
Panel t_Panel{Form, "t_Panel", {.Visible = false, .Left = 700, .Top = 200, .Width = 120, .Height = 60}};
// Six registration buttons in three columns and two rows: button n stands at Left 2 + 38 * ((n -
// 1) % 3) and Top 2 + 18 * ((n - 1) / 3). For tr5 that gives 40 and 20. Save and end follow in the
// row below, at 40.
Panel tr1{Form, "tr1", {.Caption = "登録1", .Left = 2, .Top = 2, .Width = 38, .Height = 18}, &t_Panel};
Panel tr2{Form, "tr2", {.Caption = "登録2", .Left = 40, .Top = 2, .Width = 38, .Height = 18}, &t_Panel};
Panel tr3{Form, "tr3", {.Caption = "登録3", .Left = 78, .Top = 2, .Width = 38, .Height = 18}, &t_Panel};
Panel tr4{Form, "tr4", {.Caption = "登録4", .Left = 2, .Top = 20, .Width = 38, .Height = 18}, &t_Panel};
Panel tr5{Form, "tr5", {.Caption = "登録5", .Left = 40, .Top = 20, .Width = 38, .Height = 18}, &t_Panel};
Panel tr6{Form, "tr6", {.Caption = "登録6", .Left = 78, .Top = 20, .Width = 38, .Height = 18}, &t_Panel};
Panel zah_set_hozon{Form, "zah_set_hozon", {.Caption = "保存", .Left = 2, .Top = 40, .Width = 56, .Height = 18}, &t_Panel};
Panel zah_set_end{Form, "zah_set_end", {.Caption = "終　了", .Left = 60, .Top = 40, .Width = 56, .Height = 18}, &t_Panel};
Panel sansho_para_panel{Form, "sansho_para_panel", {.Visible = false, .Left = 880, .Top = 200, .Width = 110, .Height = 200}};
// The text パラメータ確認 is a prompt: it is not among the four items, and no ItemIndex is given. Code
// that takes the choice has to allow for the state in which nothing has been picked yet.
ComboBox hikaku_combo{Form, "hikaku_combo", {.Text = "パラメータ確認", .Color = platform::clWhite, .Left = 2, .Top = 2, .Width = 50, .Height = 21,
                                             .Items = {"パラメータ_1", "パラメータ_2", "パラメータ_3", "パラメータ_4"}}, &sansho_para_panel};
Panel sansho_set{Form, "sansho_set", {.Caption = "比較", .Left = 54, .Top = 2, .Width = 55, .Height = 21}, &sansho_para_panel};
Panel hikaku_panel{Form, "hikaku_panel", {.Left = 2, .Top = 50, .Width = 106, .Height = 14}, &sansho_para_panel};
// First of ten comparison boxes set edge to edge: box n starts at 2 + 30 * (n - 1), so ha02 starts
// at 32, where ha01 ends. The names are padded to two digits, ha01 to ha10, which matters when a
// name is put together from a number.
Edit ha01{Form, "ha01", {.Color = platform::clWhite, .Left = 2, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha02{Form, "ha02", {.Color = platform::clWhite, .Left = 32, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha03{Form, "ha03", {.Color = platform::clWhite, .Left = 62, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha04{Form, "ha04", {.Color = platform::clWhite, .Left = 92, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha05{Form, "ha05", {.Color = platform::clWhite, .Left = 122, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha06{Form, "ha06", {.Color = platform::clWhite, .Left = 152, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha07{Form, "ha07", {.Color = platform::clWhite, .Left = 182, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha08{Form, "ha08", {.Color = platform::clWhite, .Left = 212, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha09{Form, "ha09", {.Color = platform::clWhite, .Left = 242, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Edit ha10{Form, "ha10", {.Color = platform::clWhite, .Left = 272, .Top = 25, .Width = 30, .Height = 21}, &sansho_para_panel};
Panel qb_panel{Form, "qb_panel", {.Visible = false, .Left = 1, .Top = 400, .Width = 300, .Height = 60}};
// The companion values: circuit 1 (flow, water temperature, bypass), circuit 2, length and fin
// pitch, fin thickness and count, fuel and CO2, and the companion program's run count.
Label qb_cap1{Form, "qb_cap1", {.Caption = "流量 水温 バイパス", .Left = 2, .Top = 1, .Width = 110, .Height = 13}, &qb_panel};
// The value panels follow the order of the list above: Panel8 to Panel10 for circuit 1, Panel11 to
// Panel13 for circuit 2, Panel14 and Panel15 for length and pitch, fint_st and Panel16 for fin
// thickness and count, Panel19 and Panel20 for fuel and CO2, and qb_time for the run count.
Panel Panel8{Form, "Panel8", {.Left = 2, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel9{Form, "Panel9", {.Left = 38, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel10{Form, "Panel10", {.Left = 74, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel11{Form, "Panel11", {.Left = 2, .Top = 32, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel12{Form, "Panel12", {.Left = 38, .Top = 32, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel13{Form, "Panel13", {.Left = 74, .Top = 32, .Width = 36, .Height = 18}, &qb_panel};
Label qb_cap2{Form, "qb_cap2", {.Caption = "熱交長  Fピッチ", .Left = 112, .Top = 1, .Width = 72, .Height = 13}, &qb_panel};
Panel Panel14{Form, "Panel14", {.Left = 112, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel15{Form, "Panel15", {.Left = 148, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Label qb_cap3{Form, "qb_cap3", {.Caption = "F厚-設-元 F枚", .Left = 112, .Top = 32, .Width = 72, .Height = 13}, &qb_panel};
// Set to white, unlike the other value panels here, which keep the default colour. It is still a
// Panel, so a white field does not mean that the user can type into it.
Panel fint_st{Form, "fint_st", {.Color = clWhite, .Left = 186, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Panel Panel16{Form, "Panel16", {.Left = 222, .Top = 14, .Width = 36, .Height = 18}, &qb_panel};
Label qb_cap4{Form, "qb_cap4", {.Caption = "燃料 CO2濃度", .Left = 186, .Top = 32, .Width = 72, .Height = 13}, &qb_panel};
Panel Panel19{Form, "Panel19", {.Left = 186, .Top = 44, .Width = 40, .Height = 15}, &qb_panel};
Panel Panel20{Form, "Panel20", {.Left = 226, .Top = 44, .Width = 72, .Height = 15}, &qb_panel};
Panel qb_time{Form, "qb_time", {.Left = 260, .Top = 14, .Width = 38, .Height = 18}, &qb_panel};
Panel smooz{Form, "smooz", {.Caption = "パイプ部スムージングなし", .Visible = false, .Left = 110, .Top = 1, .Width = 150, .Height = 21}};
// A small bar with two choices, saving the settings or ending. Its buttons fill 10 to 120 and 130
// to 240, which leaves 10 free at both sides of the 250.
Panel Panel51{Form, "Panel51", {.Visible = false, .Left = 700, .Top = 30, .Width = 250, .Height = 50}};
Panel Panel50{Form, "Panel50", {.Caption = "設定保存", .Left = 10, .Top = 13, .Width = 110, .Height = 24}, &Panel51};
Panel Panel53{Form, "Panel53", {.Caption = "終了", .Left = 130, .Top = 13, .Width = 110, .Height = 24}, &Panel51};
// Starts hidden, like kinkyuu_panel_L1, the panel captioned 緊急停止 further down. They are separate
// widgets at different places, so showing or hiding one has no effect on the other.
Panel kinkyuu_panel_R1{Form, "kinkyuu_panel_R1", {.Caption = "■", .Visible = false, .Left = 970, .Top = 1, .Width = 24, .Height = 22}};
// The amount above 1 doubles from entry to entry: 0.02, 0.04, 0.08 up to 0.64. The start is index
// 2, which is 1.08, and Text has to repeat that entry.
ComboBox kakudai_combo{Form, "kakudai_combo", {.Text = "1.08", .Left = 38, .Top = 1, .Width = 60, .Height = 21, .ItemIndex = 2,
                                               .Items = {"1.02", "1.04", "1.08", "1.16", "1.32", "1.64"}}, &KI_panel_2};
// Index 15 is 4.0: the entries 0 to 10 run from 0.000001 to 0.1, then come 0.25, 0.5, 1.0, 2.0 and
// 4.0. An entry added before it moves the starting index. The fine steps allow for very small
// models and the large ones for big ones.
ComboBox idou_combo{Form, "idou_combo", {.Text = "4.0", .Left = 38, .Top = 23, .Width = 60, .Height = 21, .ItemIndex = 15,
                                         .Items = {"0.000001", "0.000005", "0.00001", "0.00005", "0.0001", "0.0005",
                                                   "0.001", "0.005", "0.01", "0.05", "0.1", "0.25", "0.5", "1.0", "2.0",
                                                   "4.0", "8.0", "16.0", "32.0", "64.0", "128.0", "256.0", "512.0"}}, &KI_panel_2};
// The steps are uneven, so the value cannot be worked out from the index: index 4 is 1.0 and index
// 5 is 1.5. Take the number from the item text.
ComboBox ComboBox8{Form, "ComboBox8", {.Text = "1.0", .Left = 38, .Top = 45, .Width = 60, .Height = 21, .ItemIndex = 4,
                                       .Items = {"0.1", "0.2", "0.5", "0.75", "1.0", "1.5", "2.0", "3.0", "4.0", "5.0",
                                                 "6.0", "9.0", "10.0", "12.0", "15.0", "20.0", "40.0", "45.0"}}, &KI_panel_2};
Panel Kakudai_label{Form, "Kakudai_label", {.Caption = "拡大", .BevelOuter = Bevel::None, .Left = 2, .Top = 3, .Width = 34, .Height = 17}, &KI_panel_2};
Panel Idou_label{Form, "Idou_label", {.Caption = "移動", .BevelOuter = Bevel::None, .Left = 2, .Top = 25, .Width = 34, .Height = 17}, &KI_panel_2};
Panel kaiten_label{Form, "kaiten_label", {.Caption = "回転", .BevelOuter = Bevel::None, .Left = 2, .Top = 47, .Width = 34, .Height = 17}, &KI_panel_2};
// The numbers do not follow the sides: in the first two rows the higher number is the left arrow
// (14 and 13, 16 and 15), whereas in the third row BitBtn21 is left and BitBtn22 right. Check the
// caption before wiring one.
Button BitBtn14{Form, "BitBtn14", {.Caption = "<", .Left = 100, .Top = 1, .Width = 20, .Height = 21}, &KI_panel_2};
Button BitBtn13{Form, "BitBtn13", {.Caption = ">", .Left = 120, .Top = 1, .Width = 20, .Height = 21}, &KI_panel_2};
Button BitBtn16{Form, "BitBtn16", {.Caption = "<", .Left = 100, .Top = 23, .Width = 20, .Height = 21}, &KI_panel_2};
Button BitBtn15{Form, "BitBtn15", {.Caption = ">", .Left = 120, .Top = 23, .Width = 20, .Height = 21}, &KI_panel_2};
Button BitBtn21{Form, "BitBtn21", {.Caption = "<", .Left = 100, .Top = 45, .Width = 20, .Height = 21}, &KI_panel_2};
Button BitBtn22{Form, "BitBtn22", {.Caption = ">", .Left = 120, .Top = 45, .Width = 20, .Height = 21}, &KI_panel_2};
// One of three states of the parameter window: alone, together (para_tomo, checked at the start)
// or hidden (para_nashi). The other two are defined further down among the settings entries, and a
// change of state has to look after all three marks.
MenuItem para_nomi{Form, "para_nomi", {.Caption = "  パラメータ　ウィンドウ(のみ)"}, &hyouji_k};
MenuItem jiku_h{Form, "jiku_h", {.Caption = "円筒座標軸  形状設定パネル&"}, &hyouji_k};
MenuItem p_param{Form, "p_param", {.Caption = "　パラメータ　【ポスト処理時】"}, &hyouji_k};
MenuItem Exit1{Form, "Exit1", {.Caption = "　RodarUvur 終了"}, &File1};
// Settings entries: redraw interval, saving the settings, fixed script, font size, the
// parameter window's mode and the process bar's mode.
MenuItem kankaku{Form, "kankaku", {.Caption = " スクリプト実行時の描画間隔 "}, &settei};
MenuItem K5{Form, "K5", {.Caption = "&_5"}, &kankaku};
MenuItem K10{Form, "K10", {.Caption = "&_10"}, &kankaku};
MenuItem K20{Form, "K20", {.Caption = "&_20"}, &kankaku};
// K30 and K40 are hidden but still exist as entries. Combo_kankaku in the layout dialog leaves out
// both values, so a position in this menu is not a position in that list: 50 is the sixth entry
// here and index 3 there.
MenuItem K30{Form, "K30", {.Caption = "&_30", .Visible = false}, &kankaku};
MenuItem K40{Form, "K40", {.Caption = "&_40", .Visible = false}, &kankaku};
MenuItem K50{Form, "K50", {.Caption = "&_50", .Checked = true}, &kankaku};
MenuItem K100{Form, "K100", {.Caption = "&_100"}, &kankaku};
MenuItem K200{Form, "K200", {.Caption = "&_200"}, &kankaku};
MenuItem K500{Form, "K500", {.Caption = "&_500"}, &kankaku};
MenuItem K1000{Form, "K1000", {.Caption = "&_1000"}, &kankaku};
MenuItem K2000{Form, "K2000", {.Caption = "_2000"}, &kankaku};
MenuItem N38{Form, "N38", {.Caption = "現在の状態を保存&"}, &settei};
MenuItem FIX1{Form, "FIX1", {.Caption = " スクリプト固定"}, &settei};
MenuItem rireki_set{Form, "rireki_set", {.Caption = " 計算履歴保存"}, &settei};
// The mark stands on not saving, which agrees with Rireki_group in the layout dialog, where index
// 1 is 保存しない. The order differs: not saving comes first in this menu and second in the radio
// group.
MenuItem rireki_set_no{Form, "rireki_set_no", {.Caption = " 履歴保存しない", .Checked = true}, &rireki_set};
MenuItem rireki_set_yes{Form, "rireki_set_yes", {.Caption = " 履歴保存をする"}, &rireki_set};
MenuItem N31{Form, "N31", {.Caption = "フォントサイズ&"}, &settei};
MenuItem kidou_mac{Form, "kidou_mac", {.Caption = " ボタン等サイズ設定　デザイン設定"}, &settei};
MenuItem fsize_9{Form, "fsize_9", {.Caption = "9&"}, &N31};
// Size 10 is the checked one of the six sizes, 9 to 14. Each size is an entry of its own, so the
// marks of the other five have to be cleared when the size changes.
MenuItem fsize_10{Form, "fsize_10", {.Caption = "10&", .Checked = true}, &N31};
MenuItem fsize_11{Form, "fsize_11", {.Caption = "11&"}, &N31};
MenuItem fsize_12{Form, "fsize_12", {.Caption = "12&"}, &N31};
MenuItem fsize_13{Form, "fsize_13", {.Caption = "13&"}, &N31};
MenuItem fsize_14{Form, "fsize_14", {.Caption = "14&"}, &N31};
MenuItem para_nashi{Form, "para_nashi", {.Caption = "  パラメータ　ウィンドウ(非表示)"}, &hyouji_k};
MenuItem para_tomo{Form, "para_tomo", {.Caption = "  パラメータ　ウィンドウ", .Checked = true}, &hyouji_k};
MenuItem spanel_0{Form, "spanel_0", {.Caption = "　スクリプト処理表示 "}, &hyouji_k};
// Three states of the script-progress display: shown, hidden, or shown while a script runs. This
// one starts checked, and exactly one of the three should carry the mark.
MenuItem spanel_1{Form, "spanel_1", {.Caption = "  常に表示 ", .Checked = true}, &spanel_0};
MenuItem spanel_2{Form, "spanel_2", {.Caption = "  常に非表示 "}, &spanel_0};
MenuItem spanel_3{Form, "spanel_3", {.Caption = "  スクリプト実行時のみ表示 "}, &spanel_0};

// Layout: panels the placement rules move, the layout dialog and the parameter panel.
Panel Batch_Panel2{Form, "Batch_Panel2", {.Visible = false, .Left = 4, .Top = 360, .Width = 600, .Height = 150}};
// Batch panel: the eight slot rows, their labels and buttons; the batch-information panel.
Edit bfe1{Form, "bfe1", {.ReadOnly = true, .Left = 21, .Top = 16, .Width = 380, .Height = 19}, &batch_Panel_n2};
// The slot rows have a pitch of 21: row n starts at 16 + 21 * (n - 1), so row 8 starts at 163. In
// each row bfe fills 21 to 401, jika 436 to 531 and you 532 to 587, all read-only and filled by
// code.
Edit you1{Form, "you1", {.ReadOnly = true, .Left = 532, .Top = 16, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika1{Form, "jika1", {.ReadOnly = true, .Left = 436, .Top = 16, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe2{Form, "bfe2", {.ReadOnly = true, .Left = 21, .Top = 37, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you2{Form, "you2", {.ReadOnly = true, .Left = 532, .Top = 37, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika2{Form, "jika2", {.ReadOnly = true, .Left = 436, .Top = 37, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe3{Form, "bfe3", {.ReadOnly = true, .Left = 21, .Top = 58, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you3{Form, "you3", {.ReadOnly = true, .Left = 532, .Top = 58, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika3{Form, "jika3", {.ReadOnly = true, .Left = 436, .Top = 58, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe4{Form, "bfe4", {.ReadOnly = true, .Left = 21, .Top = 79, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you4{Form, "you4", {.ReadOnly = true, .Left = 532, .Top = 79, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika4{Form, "jika4", {.ReadOnly = true, .Left = 436, .Top = 79, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe5{Form, "bfe5", {.ReadOnly = true, .Left = 21, .Top = 100, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you5{Form, "you5", {.ReadOnly = true, .Left = 532, .Top = 100, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika5{Form, "jika5", {.ReadOnly = true, .Left = 436, .Top = 100, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe6{Form, "bfe6", {.ReadOnly = true, .Left = 21, .Top = 121, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you6{Form, "you6", {.ReadOnly = true, .Left = 532, .Top = 121, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika6{Form, "jika6", {.ReadOnly = true, .Left = 436, .Top = 121, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe7{Form, "bfe7", {.ReadOnly = true, .Left = 21, .Top = 142, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you7{Form, "you7", {.ReadOnly = true, .Left = 532, .Top = 142, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika7{Form, "jika7", {.ReadOnly = true, .Left = 436, .Top = 142, .Width = 95, .Height = 19}, &batch_Panel_n2};
Edit bfe8{Form, "bfe8", {.ReadOnly = true, .Left = 21, .Top = 163, .Width = 380, .Height = 19}, &batch_Panel_n2};
Edit you8{Form, "you8", {.ReadOnly = true, .Left = 532, .Top = 163, .Width = 55, .Height = 19}, &batch_Panel_n2};
Edit jika8{Form, "jika8", {.ReadOnly = true, .Left = 436, .Top = 163, .Width = 95, .Height = 19}, &batch_Panel_n2};
Panel batch_label_1{Form, "batch_label_1", {.Caption = "ファイル名", .Left = 120, .Top = 2, .Width = 120, .Height = 14}, &batch_Panel_n2};
// Heads the column of you1 to you8, with the same Left of 532 and Width of 55, and thereby tells
// that those boxes hold the size in KB. Moving the column means moving this heading too.
Panel Batch_label_Y1{Form, "Batch_label_Y1", {.Caption = "容量(KB)", .Left = 532, .Top = 2, .Width = 55, .Height = 14}, &batch_Panel_n2};
// Hidden heading in the gap between the file names and the right-hand columns; it covers the end
// of the name column from 300 to 401 once it is shown.
Panel batch_label_c{Form, "batch_label_c", {.Visible = false, .Left = 300, .Top = 2, .Width = 130, .Height = 14}, &batch_Panel_n2};
Panel B_shokyo{Form, "B_shokyo", {.Caption = "パネル消去", .Left = 8, .Top = 136, .Width = 70, .Height = 18}, &Batch_Panel};
// A Panel used as a button, despite its name. It shares no code or state with Button1, Button4,
// Button5 or the other Button widgets.
Panel button7{Form, "button7", {.Caption = "登録クリア", .Left = 82, .Top = 136, .Width = 70, .Height = 18}, &Batch_Panel};
Panel batch_inf{Form, "batch_inf", {.Caption = "バッチ情報", .Left = 156, .Top = 136, .Width = 70, .Height = 18}, &Batch_Panel};
CheckBox CheckBox2{Form, "CheckBox2", {.Caption = "バッチ情報", .Visible = false, .Left = 230, .Top = 136, .Width = 80, .Height = 18}, &Batch_Panel};
Panel shudou{Form, "shudou", {.Caption = "終了手動検知", .Visible = false, .Left = 314, .Top = 136, .Width = 90, .Height = 18}, &Batch_Panel};
CheckBox b_start_rev{Form, "b_start_rev", {.Caption = "2 Task", .Left = 440, .Top = 136, .Width = 60, .Height = 18}, &Batch_Panel};
// The place of B_Start is shared with B_teisi, which starts hidden and reads 計算中. While a run is
// on, the start button can give way to that text, so the two should change their visibility
// together.
Panel B_Start{Form, "B_Start", {.Caption = "計算開始", .Left = 520, .Top = 136, .Width = 73, .Height = 18}, &Batch_Panel};
Panel B_teisi{Form, "B_teisi", {.Caption = "計　算　中 ", .Visible = false, .Left = 520, .Top = 136, .Width = 73, .Height = 15}, &Batch_Panel};
// The second batch panel repeats the layout of the first: row n starts at 16 + 21 * (n - 1), so
// slot n has the same height in both. By the headings, Static_n holds the batch edit file and
// syou_n the batch file of the slot.
Edit Static_1{Form, "Static_1", {.ReadOnly = true, .Left = 4, .Top = 16, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou1{Form, "syou1", {.ReadOnly = true, .Left = 444, .Top = 16, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime1{Form, "stime1", {.ReadOnly = true, .Left = 348, .Top = 16, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_2{Form, "Static_2", {.ReadOnly = true, .Left = 4, .Top = 37, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou2{Form, "syou2", {.ReadOnly = true, .Left = 444, .Top = 37, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime2{Form, "stime2", {.ReadOnly = true, .Left = 348, .Top = 37, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_3{Form, "Static_3", {.ReadOnly = true, .Left = 4, .Top = 58, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou3{Form, "syou3", {.ReadOnly = true, .Left = 444, .Top = 58, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime3{Form, "stime3", {.ReadOnly = true, .Left = 348, .Top = 58, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_4{Form, "Static_4", {.ReadOnly = true, .Left = 4, .Top = 79, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou4{Form, "syou4", {.ReadOnly = true, .Left = 444, .Top = 79, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime4{Form, "stime4", {.ReadOnly = true, .Left = 348, .Top = 79, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_5{Form, "Static_5", {.ReadOnly = true, .Left = 4, .Top = 100, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou5{Form, "syou5", {.ReadOnly = true, .Left = 444, .Top = 100, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime5{Form, "stime5", {.ReadOnly = true, .Left = 348, .Top = 100, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_6{Form, "Static_6", {.ReadOnly = true, .Left = 4, .Top = 121, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou6{Form, "syou6", {.ReadOnly = true, .Left = 444, .Top = 121, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime6{Form, "stime6", {.ReadOnly = true, .Left = 348, .Top = 121, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_7{Form, "Static_7", {.ReadOnly = true, .Left = 4, .Top = 142, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou7{Form, "syou7", {.ReadOnly = true, .Left = 444, .Top = 142, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime7{Form, "stime7", {.ReadOnly = true, .Left = 348, .Top = 142, .Width = 95, .Height = 19}, &Batch_Panel2};
Edit Static_8{Form, "Static_8", {.ReadOnly = true, .Left = 4, .Top = 163, .Width = 300, .Height = 19}, &Batch_Panel2};
Edit syou8{Form, "syou8", {.ReadOnly = true, .Left = 444, .Top = 163, .Width = 150, .Height = 19}, &Batch_Panel2};
Edit stime8{Form, "stime8", {.ReadOnly = true, .Left = 348, .Top = 163, .Width = 95, .Height = 19}, &Batch_Panel2};
Panel batch_label_2{Form, "batch_label_2", {.Caption = "バッチ編集ファイル", .Left = 100, .Top = 2, .Width = 140, .Height = 14}, &Batch_Panel2};
Panel Batch_label_Y2{Form, "Batch_label_Y2", {.Caption = "バッチファイル", .Left = 444, .Top = 2, .Width = 150, .Height = 14}, &Batch_Panel2};
MenuItem bpanel_h{Form, "bpanel_h", {.Caption = "バッチ計算", .Checked = true}, &hyouji};
StatusBar StatusBar2{Form, "StatusBar2", {.Left = 4, .Top = 682, .Width = 600, .Height = 18, .Panels = {{"", 600}}}};
// Captioned as an emergency stop and hidden until needed. Code that shows it should hide it again
// after the run, since it lies at 4, 100 over the area where Capa_set_panel also starts.
Panel kinkyuu_panel_L1{Form, "kinkyuu_panel_L1", {.Caption = "緊急停止", .Visible = false, .Left = 4, .Top = 100, .Width = 60, .Height = 21}};
Panel Qb_panel_B{Form, "Qb_panel_B", {.Visible = false, .Left = 700, .Top = 300, .Width = 200, .Height = 60}};
// The import panel of the heat-exchanger edition: keep a body, place it right or left of the
// current one, undo; the combine mode and pipe distance; the information strip beside it.
Panel torikomi{Form, "torikomi", {.Visible = false, .Left = 600, .Top = 560, .Width = 140, .Height = 56}};
Panel torikomi_panel{Form, "torikomi_panel", {.Left = 2, .Top = 2, .Width = 136, .Height = 52}, &torikomi};
// The box carries no caption; its wording is in Label5 beside it. A click on that label is
// therefore not the same as a click on the box.
CheckBox CheckBox1{Form, "CheckBox1", {.Color = rgb(255, 205, 205), .Left = 2, .Top = 1, .Width = 14, .Height = 14}, &torikomi_panel};
Label Label5{Form, "Label5", {.Caption = "取込 (基準設定)", .Left = 18, .Top = 1, .Width = 90, .Height = 14}, &torikomi_panel};
Label Label_gyakunen{Form, "Label_gyakunen", {.Visible = false, .Left = 110, .Top = 1, .Width = 24, .Height = 14}, &torikomi_panel};
// A Panel and not a Label, so it can have a colour of its own. It names the pipe distance typed
// into Edit43, with the combine mode of ComboBox10 standing between the two.
Panel label27{Form, "label27", {.Caption = "管距離", .Color = rgb(215, 255, 220), .Left = 2, .Top = 15, .Width = 49, .Height = 18}, &torikomi_panel};
// Two combine modes: 一体 at index 0, the starting one, joins the bodies and 分離 at index 1 keeps
// them apart. Text has to be changed along with ItemIndex if the start is to be the other mode.
ComboBox ComboBox10{Form, "ComboBox10", {.Text = "一体", .Color = clWhite, .Left = 53, .Top = 15, .Width = 50, .Height = 18, .ItemIndex = 0, .Items = {"一体", "分離"}}, &torikomi_panel};
Edit Edit43{Form, "Edit43", {.Text = "30", .Color = clWhite, .Left = 105, .Top = 15, .Width = 29, .Height = 18}, &torikomi_panel};
// The grey of 右配置, 左配置 and 戻す comes from the font colour and not from Enabled, so the colour alone
// does not stop a click. A handler has to check for itself whether a body has been taken in.
Panel migi{Form, "migi", {.Caption = "右配置", .Font = {.Color = clGray}, .Left = 2, .Top = 35, .Width = 49, .Height = 16}, &torikomi_panel};
Panel hida{Form, "hida", {.Caption = "左配置", .Font = {.Color = clGray}, .Left = 53, .Top = 35, .Width = 49, .Height = 16}, &torikomi_panel};
Panel naka{Form, "naka", {.Caption = "戻す", .Font = {.Color = clGray}, .Left = 104, .Top = 35, .Width = 30, .Height = 16}, &torikomi_panel};
// The string no_show is stored in Text and not in Caption. Code that compares or replaces it needs
// this exact spelling. The panel ends at 600, where torikomi begins, with the same Top and Height.
Panel torikomi_2{Form, "torikomi_2", {.Text = "no_show", .Visible = false, .Left = 50, .Top = 560, .Width = 550, .Height = 56}};
// Cells is filled column by column: ten outer vectors of three strings, so an entry is addressed
// as Cells[column][row]. The sizes have to match ColCount and RowCount, or an index within the
// grid could run past a vector. With one fixed column and one fixed row, 9 by 2 cells are left for
// values.
StringGrid StringGrid2{Form, "StringGrid2", {.Left = 2, .Top = 2, .Width = 354, .Height = 52, .ColCount = 10, .RowCount = 3, .Cells = std::vector<std::vector<std::string>>(10, std::vector<std::string>(3)), .DefaultColWidth = 34, .DefaultRowHeight = 18, .FixedCols = 1, .FixedRows = 1}, &torikomi_2};
Label fname_t{Form, "fname_t", {.Caption = "現在/取込", .Left = 360, .Top = 2, .Width = 100, .Height = 14}, &torikomi_2};
Label fname_genzai{Form, "fname_genzai", {.Left = 360, .Top = 20, .Width = 190, .Height = 14}, &torikomi_2};
Label fname_torikomi{Form, "fname_torikomi", {.Left = 360, .Top = 38, .Width = 190, .Height = 14}, &torikomi_2};
// Fname_FT and fin_FT2 start hidden on the line of the heading fname_t and to the right of it, so
// the current and imported file names below keep their place when these appear.
Panel Fname_FT{Form, "Fname_FT", {.Visible = false, .Left = 462, .Top = 2, .Width = 30, .Height = 16}, &torikomi_2};
Panel fin_FT2{Form, "fin_FT2", {.Visible = false, .Left = 494, .Top = 2, .Width = 60, .Height = 16}, &torikomi_2};
// The scripts of a parameter-file read: the current one and the file's (hidden panel).
Panel rv_S_Panel{Form, "rv_S_Panel", {.Visible = false, .Left = 700, .Top = 370, .Width = 300, .Height = 40}};
Panel Panel58{Form, "Panel58", {.Left = 2, .Top = 2, .Width = 20, .Height = 17}, &rv_S_Panel};
Label genz_s{Form, "genz_s", {.Left = 24, .Top = 4, .Width = 270, .Height = 14}, &rv_S_Panel};
Panel Panel59{Form, "Panel59", {.Left = 2, .Top = 21, .Width = 20, .Height = 17}, &rv_S_Panel};
Label yomi_s{Form, "yomi_s", {.Left = 24, .Top = 23, .Width = 270, .Height = 14}, &rv_S_Panel};
// The layout-settings dialog (view/layout_dialog): the width grid, the drawing options, the
// right-hand column of lists and the radio groups; the dialog lays itself out when it opens.
Panel Set_Whole_Style{Form, "Set_Whole_Style", {.Visible = false, .Left = 60, .Top = 60, .Width = 520, .Height = 300}};
// Holds five groups of the same build: a heading, column captions below it and the input boxes
// under those, at 4, 22 and 40 in the upper half and at 62, 80 and 98 in the lower half. An added
// column has to share the width of its group's heading.
Panel Panel29{Form, "Panel29", {.Left = 4, .Top = 4, .Width = 390, .Height = 130}, &Set_Whole_Style};
Panel Panel41{Form, "Panel41", {.Caption = "スクリプト起動パネル幅", .Left = 4, .Top = 4, .Width = 114, .Height = 18}, &Panel29};
Panel Panel42{Form, "Panel42", {.Caption = "通常時", .Left = 4, .Top = 22, .Width = 41, .Height = 18}, &Panel29};
Panel Panel43{Form, "Panel43", {.Caption = "選択時", .Left = 45, .Top = 22, .Width = 41, .Height = 18}, &Panel29};
Panel Panel87{Form, "Panel87", {.Caption = "高さ", .Left = 86, .Top = 22, .Width = 32, .Height = 18}, &Panel29};
// The widths are kept as text, here 110 for the normal state and 130 in Edit26 for the selected
// state. They have to be converted before use, and an empty or non-numeric entry has to be caught
// at that point.
Edit Edit24{Form, "Edit24", {.Text = "110", .Left = 4, .Top = 40, .Width = 41, .Height = 19}, &Panel29};
Edit Edit26{Form, "Edit26", {.Text = "130", .Left = 45, .Top = 40, .Width = 41, .Height = 19}, &Panel29};
// The starting 17 lies inside the range that Edit49Change accepts. This box holds a height, while
// its neighbours Edit24 and Edit26 hold widths, so one common check does not fit all three.
Edit Edit49{Form, "Edit49", {.Text = "17", .Left = 86, .Top = 40, .Width = 32, .Height = 19}, &Panel29};
Panel Panel65{Form, "Panel65", {.Caption = "パラメータパネル幅", .Left = 4, .Top = 62, .Width = 114, .Height = 18}, &Panel29};
Panel Panel63{Form, "Panel63", {.Caption = "通常時", .Left = 4, .Top = 80, .Width = 57, .Height = 18}, &Panel29};
Panel Panel64{Form, "Panel64", {.Caption = "繰返し時", .Left = 61, .Top = 80, .Width = 57, .Height = 18}, &Panel29};
// The parameter panel has a width for each mode: 270 here for the normal case and 250 in Edit41
// for a repeated run. The column widths in Edit39 and Edit38 follow the same split, 40 and 35.
Edit Edit40{Form, "Edit40", {.Text = "270", .Left = 4, .Top = 98, .Width = 57, .Height = 19}, &Panel29};
Edit Edit41{Form, "Edit41", {.Text = "250", .Left = 61, .Top = 98, .Width = 57, .Height = 19}, &Panel29};
// Looks like the other headings of the grid but also takes a click, which lays the routine strip
// out again. Replacing it with a plain label would lose that function.
Panel teikei_setp{Form, "teikei_setp", {.Caption = "定型処理パネル", .Left = 123, .Top = 4, .Width = 132, .Height = 18}, &Panel29};
Panel Panel60{Form, "Panel60", {.Caption = "ボタン幅", .Left = 123, .Top = 22, .Width = 47, .Height = 18}, &Panel29};
Panel Panel62{Form, "Panel62", {.Caption = "パネル幅", .Left = 170, .Top = 22, .Width = 47, .Height = 18}, &Panel29};
Edit Edit37{Form, "Edit37", {.Text = "80", .Left = 123, .Top = 40, .Width = 47, .Height = 19}, &Panel29};
// Panel width for the routine strip, which has to hold buttons of the width in Edit37. With 140
// and 80 at the start, one button fits across and a second does not (2 times 80 is 160).
Edit Edit42{Form, "Edit42", {.Text = "140", .Left = 170, .Top = 40, .Width = 47, .Height = 19}, &Panel29};
Panel Panel68{Form, "Panel68", {.Caption = "パラメータ表コラム幅", .Left = 123, .Top = 62, .Width = 132, .Height = 18}, &Panel29};
Panel Panel66{Form, "Panel66", {.Caption = "通常時", .Left = 123, .Top = 80, .Width = 47, .Height = 18}, &Panel29};
Panel Panel67{Form, "Panel67", {.Caption = "繰返時", .Left = 170, .Top = 80, .Width = 47, .Height = 18}, &Panel29};
Edit Edit39{Form, "Edit39", {.Text = "40", .Left = 123, .Top = 98, .Width = 47, .Height = 19}, &Panel29};
Edit Edit38{Form, "Edit38", {.Text = "35", .Left = 170, .Top = 98, .Width = 47, .Height = 19}, &Panel29};
Panel panel_hikaku{Form, "panel_hikaku", {.Caption = "比較", .Left = 217, .Top = 22, .Width = 38, .Height = 18}, &Panel29};
Edit edit_hika{Form, "edit_hika", {.Text = "30", .Left = 217, .Top = 40, .Width = 38, .Height = 19}, &Panel29};
Panel Panel_koumoku{Form, "Panel_koumoku", {.Caption = "項目幅", .Left = 217, .Top = 80, .Width = 38, .Height = 18}, &Panel29};
// Named with a capital E, while its neighbour is edit_hika. C++ names are case-sensitive, so both
// have to be written exactly as declared in layout_dialog.h.
Edit Edit_koum{Form, "Edit_koum", {.Text = "35", .Left = 217, .Top = 98, .Width = 38, .Height = 19}, &Panel29};
Panel Panel27{Form, "Panel27", {.Caption = "節点要素選択パネル幅", .Left = 260, .Top = 4, .Width = 120, .Height = 18}, &Panel29};
Panel Panel31{Form, "Panel31", {.Caption = "通常時", .Left = 260, .Top = 22, .Width = 60, .Height = 18}, &Panel29};
Panel Panel34{Form, "Panel34", {.Caption = "選択時", .Left = 320, .Top = 22, .Width = 60, .Height = 18}, &Panel29};
Edit Edit20{Form, "Edit20", {.Text = "152", .Left = 260, .Top = 40, .Width = 60, .Height = 19}, &Panel29};
Edit Edit21{Form, "Edit21", {.Text = "152", .Left = 320, .Top = 40, .Width = 60, .Height = 19}, &Panel29};
Panel Panel45{Form, "Panel45", {.Left = 400, .Top = 5, .Width = 250, .Height = 46}, &Set_Whole_Style};
Panel Panel81{Form, "Panel81", {.Caption = "拡大-縮小-移動 描画", .Left = 2, .Top = 2, .Width = 116, .Height = 21}, &Panel45};
// Index 1 means elements here but the frame in m_idou, because m_idou has no element entry. The
// two indexes must not be handled by the same mapping: the frame is index 2 here and index 1
// there.
ComboBox ik_idou{Form, "ik_idou", {.Text = "要素を描画", .Left = 119, .Top = 2, .Width = 120, .Height = 21, .ItemIndex = 1,
                                   .Items = {"節点を描画", "要素を描画", "枠を描画"}}, &Panel45};
Panel Panel82{Form, "Panel82", {.Caption = "マウス移動時の描画", .Left = 2, .Top = 24, .Width = 116, .Height = 21}, &Panel45};
ComboBox m_idou{Form, "m_idou", {.Text = "枠を描画", .Left = 119, .Top = 24, .Width = 120, .Height = 21, .ItemIndex = 1,
                                 .Items = {"節点を描画", "枠を描画"}}, &Panel45};
Panel Panel83{Form, "Panel83", {.Caption = "左上主画面パラメタパネル幅", .Left = 400, .Top = 55, .Width = 150, .Height = 21}, &Set_Whole_Style};
// The name does not tell its use: it stands right of Panel83, which announces the width of the
// parameter panel at the upper left. The entries rise by 25, so index i is 225 + 25 * i and the
// starting index 1 gives 250.
ComboBox Front_Adv_Keikoku{Form, "Front_Adv_Keikoku", {.Text = "250", .Left = 552, .Top = 55, .Width = 94, .Height = 21, .ItemIndex = 1,
                                                       .Items = {"225", "250", "275", "300", "325", "350"}}, &Set_Whole_Style};
Panel Design_panel{Form, "Design_panel", {.Caption = "起動パネルデザイン", .Left = 400, .Top = 78, .Width = 150, .Height = 21}, &Set_Whole_Style};
// The design number is the index plus 1. design_color beside it picks the colour pattern, so the
// look of the launch panel depends on both lists together.
ComboBox design_combo{Form, "design_combo", {.Text = "1", .Left = 552, .Top = 78, .Width = 45, .Height = 21, .ItemIndex = 0,
                                             .Items = {"1", "2", "3", "4", "5"}}, &Set_Whole_Style};
ComboBox design_color{Form, "design_color", {.Text = "格子", .Left = 599, .Top = 78, .Width = 45, .Height = 21, .ItemIndex = 0,
                                             .Items = {"格子", "千鳥", "同色"}}, &Set_Whole_Style};
Panel Panel71{Form, "Panel71", {.Caption = "選択パネル数・描画間隔", .Left = 400, .Top = 101, .Width = 150, .Height = 21}, &Set_Whole_Style};
// The number of selection panels is the index plus 1, so index 2 is 3. That agrees with Pane_3,
// the checked entry of the hidden menu FsetPre, and a new starting value should be set in both
// places.
ComboBox combo_sentaku_num{Form, "combo_sentaku_num", {.Text = "3", .Left = 552, .Top = 101, .Width = 45, .Height = 21, .ItemIndex = 2,
                                                       .Items = {"1", "2", "3", "4", "5", "6"}}, &Set_Whole_Style};
// The interval has to be taken from the text, since the entries have no even step: index 4 is 100
// and index 5 is 200. The heading Panel71 covers this list as well as combo_sentaku_num to its
// left.
ComboBox Combo_kankaku{Form, "Combo_kankaku", {.Text = "100", .Left = 599, .Top = 101, .Width = 45, .Height = 21, .ItemIndex = 4,
                                               .Items = {"5", "10", "20", "50", "100", "200", "500", "1000", "2000"}}, &Set_Whole_Style};
Panel Panel69{Form, "Panel69", {.Caption = "節点・要素セット パネル", .Left = 400, .Top = 124, .Width = 150, .Height = 21}, &Set_Whole_Style};
ComboBox Combo_elemNode{Form, "Combo_elemNode", {.Text = "メイン画面にも表示", .Left = 552, .Top = 124, .Width = 94, .Height = 21, .ItemIndex = 1,
                                                 .Items = {"選択パネルのみに表示", "メイン画面にも表示"}}, &Set_Whole_Style};
Panel hojyo_set_panel{Form, "hojyo_set_panel", {.Caption = "補助入力パネル幅・位置", .Left = 400, .Top = 147, .Width = 150, .Height = 21}, &Set_Whole_Style};
Edit Edit45{Form, "Edit45", {.Text = "499", .Left = 552, .Top = 147, .Width = 45, .Height = 21}, &Set_Whole_Style};
// Position of the auxiliary input panel, whose width is in Edit45: right, middle, left or hidden.
// Index 3, hidden, is the start, which agrees with Edit_box being made invisible.
ComboBox set_min_max_f4{Form, "set_min_max_f4", {.Text = "非表示", .Left = 599, .Top = 147, .Width = 45, .Height = 21, .ItemIndex = 3,
                                                 .Items = {"右", "中", "左", "非表示"}}, &Set_Whole_Style};
// Hidden, and at the same place as data_read_panel (400, 170). Showing it would put the two
// headings on top of each other unless one is moved.
Panel Panel54{Form, "Panel54", {.Caption = "互換レベル", .Visible = false, .Left = 400, .Top = 170, .Width = 150, .Height = 21}, &Set_Whole_Style};
Panel data_read_panel{Form, "data_read_panel", {.Caption = "表入力部の幅", .Left = 400, .Top = 170, .Width = 103, .Height = 21}, &Set_Whole_Style};
// The entries run from -4 to +5 in steps of 1, so the change in width is the index minus 4: index
// 6 gives +2. The plus sign is part of the text and has to be accepted when the text is converted.
ComboBox data_Edit_combo{Form, "data_Edit_combo", {.Text = "+2", .Left = 505, .Top = 170, .Width = 45, .Height = 21, .ItemIndex = 6,
                                                   .Items = {"-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4", "+5"}}, &Set_Whole_Style};
// A Panel that acts as a button. Applying the values is tied to this one, while Panel30 beside it
// checks them and hides the dialog, so a typed value does not take effect through closing alone.
Panel Panel35{Form, "Panel35", {.Caption = "設定", .Left = 552, .Top = 170, .Width = 45, .Height = 21}, &Set_Whole_Style};
Panel Panel30{Form, "Panel30", {.Caption = "閉じる", .Left = 599, .Top = 170, .Width = 45, .Height = 21}, &Set_Whole_Style};
// Four radio boxes of 95 with a pitch of 97 fill this panel: 2, 99, 196 and 293. The last one ends
// at 388 within 390, so a fifth box needs a wider panel or another row.
Panel Panel21{Form, "Panel21", {.Left = 4, .Top = 136, .Width = 390, .Height = 63}, &Set_Whole_Style};
RadioGroup j_onof_p{Form, "j_onof_p", {.Caption = "起動パネル", .Left = 2, .Top = 2, .Width = 95, .Height = 56, .ItemIndex = 0,
                                       .Items = {"実行後_表示", "実行後_消去"}}, &Panel21};
RadioGroup Location_Teikei{Form, "Location_Teikei", {.Caption = "定型処理パネル", .Left = 99, .Top = 2, .Width = 95, .Height = 56, .ItemIndex = 0,
                                                     .Items = {"トップ右", "トップ下"}}, &Panel21};
RadioGroup View_touroku_win{Form, "View_touroku_win", {.Caption = "Viewメニュー", .Left = 196, .Top = 2, .Width = 95, .Height = 56, .ItemIndex = 0,
                                                       .Items = {"非表示", "表示"}}, &Panel21};
// Index 0 saves the history and index 1, the start, does not. Take care with the sense: the value
// 1 stands for off here, while in View_touroku_win beside it index 1 stands for shown.
RadioGroup Rireki_group{Form, "Rireki_group", {.Caption = "計算履歴", .Left = 293, .Top = 2, .Width = 95, .Height = 56, .ItemIndex = 1,
                                               .Items = {"保存する", "保存しない"}}, &Panel21};
// Holds two sets of fields over the same area: para_edit for input, and para_edit_k with
// para_edit_h for display. Both draw buttons and the display pair start hidden, so the panel opens
// as a plain input line with the read-only line below.
Panel para_Panel{Form, "para_Panel", {.Visible = false, .Left = 1, .Top = 52, .Width = 260, .Height = 48}};
Edit para_edit{Form, "para_edit", {.Left = 2, .Top = 2, .Width = 150, .Height = 21}, &para_Panel};
Edit para_jyouhou{Form, "para_jyouhou", {.ReadOnly = true, .Left = 2, .Top = 25, .Width = 200, .Height = 21}, &para_Panel};
Panel Para_red{Form, "Para_red", {.Caption = "描画", .Color = platform::rgb(255, 210, 210), .Font = {.Color = platform::clRed},
                                  .Visible = false, .Left = 180, .Top = 2, .Width = 36, .Height = 21}, &para_Panel};
Panel para_blue{Form, "para_blue", {.Caption = "描画", .Color = platform::rgb(210, 210, 255), .Font = {.Color = platform::clBlue},
                                    .Visible = false, .Left = 220, .Top = 2, .Width = 36, .Height = 21}, &para_Panel};
// A Panel in spite of its name, hidden, and lying over the left part of para_edit (2 to 62). With
// para_edit_h from 64 to 174 it covers the whole input box, so para_edit should be hidden when
// this pair is shown.
Panel para_edit_k{Form, "para_edit_k", {.Visible = false, .Left = 2, .Top = 2, .Width = 60, .Height = 21}, &para_Panel};
Panel para_edit_h{Form, "para_edit_h", {.Visible = false, .Left = 64, .Top = 2, .Width = 110, .Height = 21}, &para_Panel};


// The model-scale choice of the start: in front of the panels it shares the place with.
Panel Capa_set_panel{Form, "Capa_set_panel",
                     {.Visible = false, .Left = 4, .Top = 96, .Width = 300, .Height = 200}};
// Hidden and without a place of its own: it keeps a value and offers nothing to the user unless
// other code shows it. The entries are 0, 1 and 2, so the text equals the index, and it starts at
// 1.
ComboBox gokan_c{Form, "gokan_c", {.Text = "1", .Visible = false, .ItemIndex = 1,
                                   .Items = {"0", "1", "2"}}, &Capa_set_panel};
// First of three scale choices and the one that is visible and checked at the start. NER2 and NER3
// start hidden, so code that offers them has to make them visible. Row n starts at 11 + 22 * (n -
// 1): 11, 33 and 55.
RadioButton NER1{Form, "NER1", {.Caption = "1", .Visible = true, .Checked = true, .Left = 4, .Top = 11, .Width = 24, .Height = 20}, &Capa_set_panel};
Edit ENE1{Form, "ENE1", {.ReadOnly = true, .Left = 30, .Top = 11, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit ENU1{Form, "ENU1", {.ReadOnly = true, .Left = 172, .Top = 11, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit END1{Form, "END1", {.ReadOnly = true, .Left = 314, .Top = 11, .Width = 140, .Height = 20}, &Capa_set_panel};
// The spelling changes between the rows: SET_E1 here, but set_e2 and set_e3 below, and gokan_c is
// lower case as well. The name strings differ in the same way, so a name put together from a
// prefix and a number would miss one of them.
Edit SET_E1{Form, "SET_E1", {.ReadOnly = true, .Left = 456, .Top = 11, .Width = 90, .Height = 20}, &Capa_set_panel};
Edit Out_E1{Form, "Out_E1", {.ReadOnly = true, .Left = 548, .Top = 11, .Width = 90, .Height = 20}, &Capa_set_panel};
RadioButton NER2{Form, "NER2", {.Caption = "2", .Visible = false, .Checked = false, .Left = 4, .Top = 33, .Width = 24, .Height = 20}, &Capa_set_panel};
Edit ENE2{Form, "ENE2", {.ReadOnly = true, .Left = 30, .Top = 33, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit ENU2{Form, "ENU2", {.ReadOnly = true, .Left = 172, .Top = 33, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit END2{Form, "END2", {.ReadOnly = true, .Left = 314, .Top = 33, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit set_e2{Form, "set_e2", {.ReadOnly = true, .Left = 456, .Top = 33, .Width = 90, .Height = 20}, &Capa_set_panel};
Edit Out_E2{Form, "Out_E2", {.ReadOnly = true, .Left = 548, .Top = 33, .Width = 90, .Height = 20}, &Capa_set_panel};
RadioButton NER3{Form, "NER3", {.Caption = "3", .Visible = false, .Checked = false, .Left = 4, .Top = 55, .Width = 24, .Height = 20}, &Capa_set_panel};
Edit ENE3{Form, "ENE3", {.ReadOnly = true, .Left = 30, .Top = 55, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit ENU3{Form, "ENU3", {.ReadOnly = true, .Left = 172, .Top = 55, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit END3{Form, "END3", {.ReadOnly = true, .Left = 314, .Top = 55, .Width = 140, .Height = 20}, &Capa_set_panel};
Edit set_e3{Form, "set_e3", {.ReadOnly = true, .Left = 456, .Top = 55, .Width = 90, .Height = 20}, &Capa_set_panel};
Edit Out_E3{Form, "Out_E3", {.ReadOnly = true, .Left = 548, .Top = 55, .Width = 90, .Height = 20}, &Capa_set_panel};
Panel capa_set_panel_2{Form, "capa_set_panel_2", {.Caption = "上 限 設 定", .Left = 30, .Top = 10, .Width = 478, .Height = 15}, &Capa_set_panel};
Panel capa_set_panel_3{Form, "capa_set_panel_3", {.Caption = "要素面数", .Left = 512, .Top = 10, .Width = 70, .Height = 15}, &Capa_set_panel};
Panel capa_set_panel_4{Form, "capa_set_panel_4", {.Left = 512, .Top = 26, .Width = 70, .Height = 64}, &Capa_set_panel};
// Number of faces per element for the limits: index plus 1, so index 3 is 4. It hangs on
// capa_set_panel_4, as Capa_Start does, and moves with that panel.
ComboBox men_set_combo{Form, "men_set_combo", {.Text = "4", .Left = 8, .Top = 14, .Width = 54, .Height = 21, .ItemIndex = 3, .Items = {"1", "2", "3", "4", "5", "6"}}, &capa_set_panel_4};
Button Capa_Start{Form, "Capa_Start", {.Caption = "Start", .Left = 8, .Top = 40, .Width = 54, .Height = 20}, &capa_set_panel_4};

// The colour dialog's menu entry, the launch panel's show/hide button, the hidden column-count
// entries of the selection strip and the range box.
MenuItem color_p{Form, "color_p", {.Caption = "カラーパレット&"}, &hyouji_k};
// Hidden as a whole, so its six entries cannot be reached from the menu, though they can still
// hold the mark. Pane_3 carries it at the start, the same count that combo_sentaku_num shows in
// the layout dialog.
MenuItem FsetPre{Form, "FsetPre", {.Caption = " 要素・節点選択 パネル数   プリ", .Visible = false}, &settei};
MenuItem Pane_1{Form, "Pane_1", {.Caption = "&_1"}, &FsetPre};
MenuItem Pane_2{Form, "Pane_2", {.Caption = "&_2"}, &FsetPre};
MenuItem Pane_3{Form, "Pane_3", {.Caption = "&_3", .Checked = true}, &FsetPre};
MenuItem Pane_4{Form, "Pane_4", {.Caption = "&_4"}, &FsetPre};
MenuItem Pane_5{Form, "Pane_5", {.Caption = "&_5"}, &FsetPre};
// Written pane_6 with a small p, unlike Pane_1 to Pane_5, in both the variable and the name
// string. Code that builds the name from a number has to treat 6 apart.
MenuItem pane_6{Form, "pane_6", {.Caption = "&_6"}, &FsetPre};
Button BitBtn_KHYOUJI_1{Form, "BitBtn_KHYOUJI_1", {.Caption = "▼", .Left = 1, .Top = 380, .Width = 29, .Height = 22}};
// Starts hidden and ends at 304, where Edit_box begins, with the same Top and Height. The two form
// one strip, so a change to this width also moves the place of the box.
Panel nryk_hyojyo{Form, "nryk_hyojyo", {.Caption = "入力補助", .Visible = false, .Left = 240, .Top = 73, .Width = 64, .Height = 26}};
// The range box holds a clear button, two input boxes and a set button on one line. Edit_min_D
// ends at 241, exactly where edit_max_d begins, so the two widths cannot be changed independently.
Panel Edit_box{Form, "Edit_box", {.Visible = false, .Left = 304, .Top = 73, .Width = 460, .Height = 26}};
Panel Panel55{Form, "Panel55", {.Caption = "消去", .Left = 3, .Top = 2, .Width = 36, .Height = 22}, &Edit_box};
Edit Edit_min_D{Form, "Edit_min_D", {.Left = 41, .Top = 2, .Width = 200, .Height = 22}, &Edit_box};
Edit edit_max_d{Form, "edit_max_d", {.Left = 241, .Top = 2, .Width = 200, .Height = 22}, &Edit_box};
// Optional third value, hidden at the start and lying over the right half of edit_max_d (341 to
// 441). To use all three boxes, edit_max_d has to be made narrower or moved, or its right half
// stays covered.
Edit Edit_mid_d{Form, "Edit_mid_d", {.Visible = false, .Left = 341, .Top = 2, .Width = 100, .Height = 22}, &Edit_box};
Panel f4_edit_set{Form, "f4_edit_set", {.Caption = "設定", .Left = 444, .Top = 2, .Width = 36, .Height = 22}, &Edit_box};
// A hint that the box can be moved left, right or to the middle. It lies across both input boxes
// (150 to 310) and starts hidden, so it has to be hidden again before the user can type there.
Panel Panel75{Form, "Panel75", {.Caption = "左右・中央に移動可", .Visible = false, .Left = 150, .Top = 0, .Width = 160, .Height = 26}, &Edit_box};

// The editor panel: a second editor for scripts, solver files and the start-up file, with its
// file line, search and go-to controls, and the list of a repeated-run series shown in it. Made
// late, so that it stands above the batch panel and the buttons it is opened over.
Panel e_panel{Form, "e_panel", {.Visible = false, .Left = 10, .Top = 45, .Width = 560, .Height = 420}};
// The editor leaves room above for the control line (4 to 26) and ends at 370. The file line
// starts at 398 at the bottom of the panel, so 28 remain free between them.
RichEdit Memo_macro_2{Form, "Memo_macro_2", {.Color = platform::clWhite, .Left = 4, .Top = 30, .Width = 550,
                                             .Height = 340}, &e_panel};
Edit Edit17{Form, "Edit17", {.Text = "0", .Left = 4, .Top = 4, .Width = 50, .Height = 21}, &e_panel};
// Loading and saving (BitBtn3) both start disabled. The code that puts a file into the editor has
// to enable them, and should disable them for content that is not to be written back.
Button read_mac_2{Form, "read_mac_2", {.Caption = "読込", .Enabled = false, .Left = 60, .Top = 4, .Width = 50,
                                       .Height = 22}, &e_panel};
Button BitBtn3{Form, "BitBtn3", {.Caption = "保存", .Enabled = false, .Left = 114, .Top = 4, .Width = 50,
                                 .Height = 22}, &e_panel};
Button BitBtn8{Form, "BitBtn8", {.Left = 476, .Top = 4, .Width = 50, .Height = 22}, &e_panel};
// The file line along the panel's bottom edge, below the editor.
StatusBar StatusBar4{Form, "StatusBar4", {.Left = 0, .Top = 398, .Width = 560, .Height = 22,
                                          .Panels = {{"", 400}, {"", 150}}}, &e_panel};
// The panel's search and go-to controls and the mark of a shown settings file.
ComboBox kensaku_combo{Form, "kensaku_combo", {.Text = "検索", .Left = 170, .Top = 4, .Width = 110, .Height = 22,
                                               .Items = {"", "", "", "", "", "", "", "", "", "", "", ""}}, &e_panel};
// The numbers run against the order on screen: ken_b2 searches down and stands left, ken_b1
// searches up and stands right. Both take their word from kensaku_combo, whose first text 検索 is a
// prompt and not a search term.
Button ken_b2{Form, "ken_b2", {.Caption = "検索↓", .Left = 282, .Top = 4, .Width = 44, .Height = 22}, &e_panel};
Button ken_b1{Form, "ken_b1", {.Caption = "検索↑", .Left = 326, .Top = 4, .Width = 44, .Height = 22}, &e_panel};
Edit Edit18{Form, "Edit18", {.Left = 372, .Top = 4, .Width = 30, .Height = 21}, &e_panel};
Edit Edit19{Form, "Edit19", {.Left = 404, .Top = 4, .Width = 30, .Height = 21}, &e_panel};
Panel Panel24{Form, "Panel24", {.Caption = "確認", .Left = 436, .Top = 4, .Width = 36, .Height = 22}, &e_panel};
// Hidden at the start and placed over the upper edge of the editor (Top 30, like Memo_macro_2), so
// it covers part of the first lines while it is shown.
Panel vssz{Form, "vssz", {.Caption = "VSS保存", .Visible = false, .Left = 420, .Top = 30, .Width = 60, .Height = 20}, &e_panel};
Button Button5{Form, "Button5", {.Caption = "閉じる", .Left = 502, .Top = 4, .Width = 50, .Height = 22}, &e_panel};
// A child of Form and not of e_panel, so its coordinates count from the window, and hiding the
// editor panel does not hide it. Code that shows the list with the panel has to hide it again by
// itself. The same goes for Edit44.
ListBox list_renzoku{Form, "list_renzoku", {.Visible = false, .Left = 1, .Top = 400, .Width = 300, .Height = 100}};
Edit Edit44{Form, "Edit44", {.Visible = false, .ReadOnly = true, .Left = 310, .Top = 400, .Width = 200, .Height = 21}};

// The solver settings panel, made last so that it stands above the panels it is moved over:
// the family rows in a_panelM, the work block SWork_panel, the title and the Set and Close
// buttons below (laid out by TForm2::apanel2_set).
Panel a_panel{Form, "a_panel", {.Visible = false, .Left = 610, .Top = 300, .Width = 570, .Height = 300}};
// The temperature-sensor panel (heat_exchanger/temperature_sensors): lengths of the sensor
// wires, shown below a_panel.
Panel Panel28{Form, "Panel28", {.Visible = false, .Left = 610, .Top = 602, .Width = 330, .Height = 70}};
// One label heads three boxes: length, elongation and elongation rate, spaced with blanks to stand
// over Edit27, Edit28 and Edit29 at 4, 104 and 204. A change of font or box position puts the
// headings out of line.
Label Label22{Form, "Label22", {.Caption = "長さ(mm)        伸び(mm)        伸び率(%)", .Left = 4, .Top = 2, .Width = 300, .Height = 16}, &Panel28};
Edit Edit27{Form, "Edit27", {.Left = 4, .Top = 20, .Width = 96, .Height = 21}, &Panel28};
Edit Edit28{Form, "Edit28", {.Left = 104, .Top = 20, .Width = 96, .Height = 21}, &Panel28};
Edit Edit29{Form, "Edit29", {.Left = 204, .Top = 20, .Width = 96, .Height = 21}, &Panel28};
// The sensor wire can be taken as a whole, front and back, or at the side. The whole is checked at
// the start, so a calculation has a valid choice without any click.
RadioButton RadioButton5{Form, "RadioButton5", {.Caption = "全体", .Checked = true, .Left = 4, .Top = 46, .Width = 60, .Height = 20}, &Panel28};
RadioButton RadioButton6{Form, "RadioButton6", {.Caption = "前後", .Left = 68, .Top = 46, .Width = 60, .Height = 20}, &Panel28};
RadioButton RadioButton7{Form, "RadioButton7", {.Caption = "側面", .Left = 132, .Top = 46, .Width = 60, .Height = 20}, &Panel28};
Button BitBtn10{Form, "BitBtn10", {.Left = 200, .Top = 46, .Width = 24, .Height = 20}, &Panel28};
Button BitBtn12{Form, "BitBtn12", {.Left = 228, .Top = 46, .Width = 24, .Height = 20}, &Panel28};
Button Button11{Form, "Button11", {.Caption = "×", .Left = 304, .Top = 2, .Width = 22, .Height = 20}, &Panel28};
// Carries the solver rows, while the title and the set and close buttons hang on a_panel below it:
// this panel ends at 263 and they start at 266. Enlarging it means moving that bottom row down.
Panel a_panelM{Form, "a_panelM", {.Left = 3, .Top = 3, .Width = 564, .Height = 260}, &a_panel};
// Child of a_panelM, so it is hidden or moved with the solver rows. It gathers what does not
// belong to a single solver, such as the work folder, the batch file and the result-reading mode.
Panel SWork_panel{Form, "SWork_panel", {.Left = 5, .Top = 216, .Width = 554, .Height = 70}, &a_panelM};
Edit Edit22{Form, "Edit22", {.Left = 96, .Top = 4, .Width = 200, .Height = 21}, &SWork_panel};
// The starting text is a path from a usual installation, not a checked one: nothing here tests
// whether the file exists. The same holds for E_Blue below.
Edit E_ELF{Form, "E_ELF", {.Text = "c:\\elf430\\bin\\magh1430_64.exe", .Left = 4, .Top = 28, .Width = 370, .Height = 21}, &a_panelM};
Edit E_Blue{Form, "E_Blue", {.Text = "C:\\BlueCFD\\blueCFD-Core-2016", .Left = 4, .Top = 52, .Width = 370, .Height = 21}, &a_panelM};
Edit E_CAL{Form, "E_CAL", {.Text = "CalculiX", .Left = 4, .Top = 76, .Width = 240, .Height = 21}, &a_panelM};
// Ways to find the first CalculiX: choose the file, No use, or Auto. C_Spooles for the second one
// has a different order: there index 1 is Auto and index 2 is No_use, so the same index means the
// opposite in the two lists.
ComboBox c_cal{Form, "c_cal", {.Text = "ccx.exe  ccx_mt.exe 等ダブルクリック", .Left = 248, .Top = 76, .Width = 100, .Height = 21, .ItemIndex = 0, .Items = {"ccx.exe  ccx_mt.exe 等ダブルクリック", "No use", "Auto (bConverged)"}}, &a_panelM};
Panel p_cal{Form, "p_cal", {.Caption = "確認", .Left = 352, .Top = 76, .Width = 22, .Height = 21}, &a_panelM};
// Belongs to the second CalculiX, as the text and the title T_Spooles (CalculiX 2) show. It is not
// the equation solver SPOOLES, which is an entry of Combo_static.
Edit E_Spooles{Form, "E_Spooles", {.Text = "Calculix-2", .Left = 4, .Top = 100, .Width = 240, .Height = 21}, &a_panelM};
ComboBox C_Spooles{Form, "C_Spooles", {.Text = "ccx_mt.exe DoubleClick", .Left = 248, .Top = 100, .Width = 100, .Height = 21, .ItemIndex = 0, .Items = {"ccx_mt.exe DoubleClick", "Auto (ccx_2.13_MT)", "No_use", "優先"}}, &a_panelM};
Panel P_spooles{Form, "P_spooles", {.Caption = "確認", .Left = 352, .Top = 100, .Width = 22, .Height = 21}, &a_panelM};
Edit e_NEi{Form, "e_NEi", {.Left = 4, .Top = 124, .Width = 240, .Height = 21}, &a_panelM};
// Text and ItemIndex are left open here, so no version is chosen at the start. The last of the
// eleven entries, Other, stands at index 10 and asks for the program file instead of naming a
// version.
ComboBox c_NEi{Form, "c_NEi", {.Left = 248, .Top = 124, .Width = 100, .Height = 21, .Items = {"V8.4", "V9", "V9.1", "V9.2", "V10.0_32", "V10.0_64", "V101.0_32", "V101.0_64", "V102.0_32", "V102.0_64", "Other (DoubleClick&ReadNastran.EXE)"}}, &a_panelM};
Edit E_Front{Form, "E_Front", {.Text = "fistr1.exe　を　ダブルクリックで読込ませます", .Left = 4, .Top = 148, .Width = 370, .Height = 21}, &a_panelM};
Edit E_ABAQ{Form, "E_ABAQ", {.Text = "abq682se", .Left = 4, .Top = 196, .Width = 370, .Height = 21}, &a_panelM};
Edit E_Nis{Form, "E_Nis", {.Left = 186, .Top = 238, .Width = 188, .Height = 21}, &a_panelM};
ComboBox vsn_use{Form, "vsn_use", {.Text = "Use_Vsn", .Left = 248, .Top = 262, .Width = 100, .Height = 21, .ItemIndex = 0, .Items = {"Use_Vsn", "No use"}}, &a_panelM};
// The text 未使用 says that no batch edit file is in use; it is not a file name. Code that takes the
// path from this box has to test for it first.
Edit Edit23{Form, "Edit23", {.Text = "未使用", .Left = 322, .Top = 25, .Width = 220, .Height = 21}, &SWork_panel};
ComboBox power_shell{Form, "power_shell", {.Text = "MS-DOS", .Left = 4, .Top = 172, .Width = 100, .Height = 21, .ItemIndex = 0, .Items = {"MS-DOS", "Power-Shell"}}, &SWork_panel};
Panel VISTA_XP{Form, "VISTA_XP", {.Left = 128, .Top = 266, .Width = 80, .Height = 24}, &a_panel};
Panel vista_xp2{Form, "vista_xp2", {.Left = 230, .Top = 136, .Width = 80, .Height = 18}, &Batch_Panel};
// Waiting time after a copy. Index 1 is 1 second and index 2 is 2 seconds, but the * at index 3
// names no time, and index 4 means no copy at all. The index can therefore stand for seconds at 1
// and 2, and needs its own case elsewhere.
ComboBox bch_wait{Form, "bch_wait",
                  {.Text = "Copy後の待時間",
                   .Left = 276, .Top = 172, .Width = 98, .Height = 21,
                   .ItemIndex = 0,
                   .Items = {"Copy後の待時間", "1 sec", "2 sec", "*", "Copyしない"}},
                  &a_panelM};
// First of nine solver choices, all children of a_panelM; Rsol_Blue stands a few lines further
// down. None is given Checked here, so the solver in use has to be marked by the code that loads
// or sets it. The names mix Rsol and rsol, which matters in C++.
RadioButton Rsol_Nis{Form, "Rsol_Nis", {.Caption = "NISA", .Left = 4, .Top = 196, .Width = 60, .Height = 18}, &a_panelM};
RadioButton Rsol_Front{Form, "Rsol_Front", {.Caption = "FrontISTR", .Left = 64, .Top = 196, .Width = 70, .Height = 18}, &a_panelM};
RadioButton rsol_nei{Form, "rsol_nei", {.Caption = "NEi", .Left = 134, .Top = 196, .Width = 40, .Height = 18}, &a_panelM};
RadioButton Rsol_Marc{Form, "Rsol_Marc", {.Caption = "Marc", .Left = 174, .Top = 196, .Width = 50, .Height = 18}, &a_panelM};
RadioButton Rsol_ABAQ{Form, "Rsol_ABAQ", {.Caption = "ABAQUS", .Left = 224, .Top = 196, .Width = 60, .Height = 18}, &a_panelM};
RadioButton rsol_cal{Form, "rsol_cal", {.Caption = "CalculiX", .Left = 284, .Top = 196, .Width = 60, .Height = 18}, &a_panelM};
RadioButton rsol_elf{Form, "rsol_elf", {.Caption = "ELF", .Left = 344, .Top = 196, .Width = 30, .Height = 18}, &a_panelM};
RadioButton Rsol_other{Form, "Rsol_other", {.Caption = "Other", .Left = 4, .Top = 214, .Width = 60, .Height = 18}, &a_panelM};
// Equation solver for static runs. Index 4, *Auto*, is the start and leaves the choice open; the
// other four name a method. The entries are plain text, so a changed spelling affects code that
// compares or writes them.
ComboBox Combo_static{Form, "Combo_static", {.Text = "*Auto*", .Left = 4, .Top = 46, .Width = 150, .Height = 21, .ItemIndex = 4, .Items = {"ITERATIVE SCALING", "ITERATIVE CHOLESKY", "SPOOLES", "PARDISO", "*Auto*"}}, &SWork_panel};
// The last entry, as in C_NIS and C_Front, stands for using the batch edit file instead of an
// installed version. Its index differs from list to list: 5 here, 6 in C_NIS and 2 in C_Front.
ComboBox C_ABAQ{Form, "C_ABAQ", {.Left = 218, .Top = 214, .Width = 50, .Height = 21, .Items = {"6.8.2 Student Edition", "6.8.4 Student Edition", "6.8.2", "6.8.4", "その他", "バッチ編集ファイル利用"}}, &a_panelM};
ComboBox C_NIS{Form, "C_NIS", {.Left = 272, .Top = 214, .Width = 50, .Height = 21, .Items = {"V12", "V14", "V15", "V16", "V17以降", "その他", "バッチ編集ファイル利用"}}, &a_panelM};
ComboBox C_Front{Form, "C_Front", {.Left = 326, .Top = 214, .Width = 50, .Height = 21, .Items = {"fistr1.exe　を　ダブルクリックで読む", "フルパスで　fistr1.exe　を記述", "Batch編集ファイル利用"}}, &a_panelM};
RadioButton Rsol_Blue{Form, "Rsol_Blue", {.Caption = "OpenFOAM", .Left = 4, .Top = 234, .Width = 80, .Height = 18}, &a_panelM};
// The count of cores is not the index plus 1: index 0 is 1 core, and from index 1 on it is twice
// the index, so index 2 gives 4 and index 6 gives 12.
ComboBox d_cal{Form, "d_cal", {.Text = "1Core", .Left = 4, .Top = 172, .Width = 80, .Height = 21, .Items = {"01-Core", "02-Core", "04-Core", "06-Core", "08-Core", "10-Core", "12-Core"}}, &a_panelM};
Edit VE_cal{Form, "VE_cal", {.ReadOnly = true, .Left = 88, .Top = 172, .Width = 50, .Height = 21}, &a_panelM};
Edit VE_cal2{Form, "VE_cal2", {.ReadOnly = true, .Left = 142, .Top = 172, .Width = 50, .Height = 21}, &a_panelM};
// Title of the first CalculiX row (E_CAL, c_cal, p_cal). T_Spooles is the title of the second one,
// so the two rows are told apart by their numbers 1 and 2 on screen.
Panel t_Cal{Form, "t_Cal", {.Caption = "CalculiX 1", .Left = 196, .Top = 172, .Width = 80, .Height = 21}, &a_panelM};
Panel T_Spooles{Form, "T_Spooles", {.Caption = "CalculiX 2", .Left = 280, .Top = 172, .Width = 80, .Height = 21}, &a_panelM};
Panel T_Nei{Form, "T_Nei", {.Caption = "NEi-Nastran", .Left = 22, .Top = 4, .Width = 65, .Height = 20}, &a_panelM};
Panel T_Nis{Form, "T_Nis", {.Caption = "NISA-II", .Left = 22, .Top = 25, .Width = 65, .Height = 20}, &a_panelM};
Panel t_ABAQ{Form, "t_ABAQ", {.Caption = "ABAQUS", .Left = 22, .Top = 46, .Width = 65, .Height = 20}, &a_panelM};
Panel T_Marc{Form, "T_Marc", {.Caption = "Marc", .Left = 22, .Top = 67, .Width = 65, .Height = 20}, &a_panelM};
// Shows the usual build of a solver row: title at 22, list at 88, path at 186 and check button at
// 529. This list has a single entry, so the row keeps the same shape as the others although there
// is nothing to choose.
ComboBox C_Marc{Form, "C_Marc", {.Text = "ＭＡＲＣ", .Left = 88, .Top = 67, .Width = 97, .Height = 20, .ItemIndex = 0, .Items = {"ＭＡＲＣ"}}, &a_panelM};
Edit E_Marc{Form, "E_Marc", {.Text = "Marc", .Left = 186, .Top = 67, .Width = 300, .Height = 20}, &a_panelM};
Panel T_Front{Form, "T_Front", {.Caption = "FrontISTR", .Left = 22, .Top = 130, .Width = 65, .Height = 20}, &a_panelM};
Panel T_elf{Form, "T_elf", {.Caption = "ELF", .Left = 22, .Top = 151, .Width = 65, .Height = 20}, &a_panelM};
ComboBox c_elf{Form, "c_elf", {.Text = "ELF430.exe  等ダブルクリック", .Left = 88, .Top = 151, .Width = 97, .Height = 20, .ItemIndex = 0, .Items = {"ELF430.exe  等ダブルクリック", "Auto (430以降　C:\\にインスト)"}}, &a_panelM};
Panel T_Blue{Form, "T_Blue", {.Caption = "blueCFD", .Left = 22, .Top = 172, .Width = 65, .Height = 20}, &a_panelM};
ComboBox C_Blue{Form, "C_Blue", {.Text = "blueCFD-Core-2016  ダブルクリック", .Left = 88, .Top = 172, .Width = 97, .Height = 20, .ItemIndex = 0, .Items = {"blueCFD-Core-2016  ダブルクリック", "Auto (C:\\ 又はC:\\ProgramFiles)"}}, &a_panelM};
Panel T_Other{Form, "T_Other", {.Caption = "Other　バッチ編集ファイルを用いてバッチファイルを設定", .Left = 22, .Top = 193, .Width = 300, .Height = 20}, &a_panelM};
// Starts disabled, unlike the other check buttons of this column, so it has to be enabled before
// the NEi row can be checked by a click.
Panel P_NEi{Form, "P_NEi", {.Caption = "確認", .Enabled = false, .Left = 529, .Top = 4, .Width = 33, .Height = 20}, &a_panelM};
Panel P_Nis{Form, "P_Nis", {.Caption = "確認", .Left = 529, .Top = 25, .Width = 33, .Height = 20}, &a_panelM};
Panel P_ABAQ{Form, "P_ABAQ", {.Caption = "確認", .Left = 529, .Top = 46, .Width = 33, .Height = 20}, &a_panelM};
Panel P_Marc{Form, "P_Marc", {.Caption = "確認", .Left = 529, .Top = 67, .Width = 33, .Height = 20}, &a_panelM};
Panel p_front{Form, "p_front", {.Caption = "確認", .Left = 529, .Top = 130, .Width = 33, .Height = 20}, &a_panelM};
Panel P_ELF{Form, "P_ELF", {.Caption = "確認", .Left = 529, .Top = 151, .Width = 33, .Height = 20}, &a_panelM};
Panel P_blue{Form, "P_blue", {.Caption = "確認", .Left = 529, .Top = 172, .Width = 33, .Height = 20}, &a_panelM};
Panel panel37{Form, "panel37", {.Caption = "ワークフォルダ", .Left = 4, .Top = 4, .Width = 90, .Height = 20}, &SWork_panel};
Panel panel38{Form, "panel38", {.Caption = "バッチファイル", .Left = 4, .Top = 25, .Width = 90, .Height = 20}, &SWork_panel};
// Name of the batch file with its extension and without a folder. The folder is in Edit22 above,
// so a full path needs both boxes, joined by a separator if the folder does not end with one.
Edit Edit25{Form, "Edit25", {.Text = "kivun_bat.bat", .Left = 96, .Top = 25, .Width = 120, .Height = 20}, &SWork_panel};
Panel panel39{Form, "panel39", {.Caption = "バッチ編集ファイル", .Left = 220, .Top = 25, .Width = 100, .Height = 20}, &SWork_panel};
Panel data_readg{Form, "data_readg", {.Caption = "結果読込設定", .Left = 300, .Top = 4, .Width = 90, .Height = 20}, &SWork_panel};
// Hidden and disabled, so it has to be both shown and enabled before the user can change it. Index
// 1 reads the results one by one. The entry at index 0 is spelled Read_Alll, and a comparison by
// text needs the same spelling.
ComboBox Cal_Mar_Nei_Iter_read{Form, "Cal_Mar_Nei_Iter_read", {.Text = "One_by_One", .Visible = false, .Enabled = false,
                                                               .Left = 390, .Top = 4, .Width = 86, .Height = 21,
                                                               .ItemIndex = 1, .Items = {"Read_Alll", "One_by_One"}}, &SWork_panel};
Panel a_panel3{Form, "a_panel3", {.Caption = "ソルバー設定", .Left = 3, .Top = 266, .Width = 120, .Height = 24}, &a_panel};
// Takes over and saves the settings, while sol_close_panel at the far right closes the panel.
// Keeping them apart leaves room between a saving and a closing click.
Panel sol_Set_panel{Form, "sol_Set_panel", {.Caption = "設定(保存)", .Left = 212, .Top = 266, .Width = 100, .Height = 24}, &a_panel};
Panel sol_close_panel{Form, "sol_close_panel", {.Caption = "閉じる", .Left = 484, .Top = 266, .Width = 71, .Height = 24}, &a_panel};
// The menu entry for the solver settings. It stands here, far from the other entries of settei,
// together with the panel it belongs to.
MenuItem s_set{Form, "s_set", {.Caption = " ソルバー設定&"}, &settei};

namespace {
// The register items "&_スクリプト1" .. under kidou_0 (entry 1's spelled set_kidou1) or the
// unregister items "&_1" .. under mac_num; index 0 unused.
std::array<std::unique_ptr<MenuItem>, 31> launch_menu(MenuItem& parent, bool register_items) {
  // All 31 pointers start as null and slot 0 stays that way, so the index equals the script
  // number. Code that walks through the array has to begin at 1, since using slot 0 would follow a
  // null pointer.
  std::array<std::unique_ptr<MenuItem>, 31> items;
  // Both bounds belong together with the array size of 31: slots 1 to 30 are filled. Raising the
  // limit without the size would write past the array, and the return type and both array
  // definitions below carry the same size.
  for (int j = 1; j <= 30; ++j) {
    const std::string n = std::to_string(j);
    // The name string depends on the menu and, for the first entry, on its spelling: registering
    // gives set_kidou1 with a small s, then Set_kidou2 to Set_kidou30; unregistering gives mp1 to
    // mp30. A lookup by name has to follow that exception.
    const std::string name = register_items ? (j == 1 ? "set_kidou1" : "Set_kidou" + n) : "mp" + n;
    // For j = 7 the caption is &_スクリプト7 in the register menu and &_7 in the unregister menu. These
    // are starting texts and can be replaced later through the pointer.
    const std::string caption = register_items ? "&_スクリプト" + n : "&_" + n;
    // Each item is made on the heap and owned by its slot, so its address stays the same when the
    // array is handed back to the caller. The cast turns the positive int into the array's index
    // type without a sign warning.
    items[static_cast<std::size_t>(j)] = std::make_unique<MenuItem>(Form, name, WidgetState{.Caption = caption}, &parent);
  }
  // The array is moved or built in place, since unique_ptr cannot be copied. Ownership of the
  // thirty items therefore passes to the caller as a whole.
  return items;
}
}  // namespace
// Runs during start-up, after kidou_0 and Form have been built further up in this file. Moving it
// above them would pass references to objects that do not exist yet. At program end the items are
// destroyed before their parent.
std::array<std::unique_ptr<MenuItem>, 31> Set_kidou = launch_menu(kidou_0, true);
// mp[j] is the unregister entry for the same script number as Set_kidou[j]. No click handler is
// set for either array in this file.
std::array<std::unique_ptr<MenuItem>, 31> mp = launch_menu(mac_num, false);

}  // namespace rv::TForm1

namespace rv::TForm1 {
// Call it after start-up of the namespace-scope objects, for instance from the main program,
// because it writes into widgets made above. The handlers capture nothing and work on these global
// widgets, so they stay valid as long as the widgets do.
void wire_main_window() {
  wire_navigation();
  wire_layout();
  wire_theme_choice();
  wire_menu_settings();
  wire_area_volume_panel();
  // Connects the dialog whose widgets are defined above in this file but whose behaviour is
  // declared in view/layout_dialog.h. Without this call its buttons would be drawn but do nothing.
  wire_layout_dialog();
  wire_axis_display();
  wire_view_registration();
  wire_markers();
  wire_element_colouring();
  // The handler ignores the widget passed in and forwards to the named function. That way the same
  // action can also be called directly from other code, without a click.
  gcopy.OnClick = [](platform::Widget&) { gcopyClick(); };
  // Opens a dialog of another form, TForm5. The name is found through the enclosing rv namespace,
  // so no further qualification is needed inside TForm1.
  jiku_h.OnClick = [](platform::Widget&) { TForm5::show_dialog(); };
  import::wire_read_menus();
  // This and the next calls hand over to other namespaces: results, openfoam and hx wire the
  // widgets they work with, though the widgets themselves are defined in this file.
  results::wire_result_reading();
  openfoam::wire_openfoam_panel();
  wire_solver_settings();
  hx::wire_temperature_sensors();
  hx::wire_import_panel();
  hx::wire_edition_menus();
  // The output menu: save as, and overwrite the decks of the last save.
  Output_2.OnClick = [](platform::Widget&) { Output_2Click(); };
  // Overwriting needs decks from an earlier save, which is why Output_1 starts disabled. The
  // handler is set here regardless, so enabling the entry is enough to make it work.
  Output_1.OnClick = [](platform::Widget&) { Output_1Click(); };
  // Saves as a thermal-stress input file. This entry is not disabled by itself; until Output is
  // enabled, the closed parent menu is what holds it back.
  output_3.OnClick = [](platform::Widget&) { output_3Click(); };
  // "RodarUvur 終了": ends a running demonstration, else closes the main window.
  Exit1.OnClick = [](platform::Widget&) {
    // The mark on Script_Demo serves as the sign that a demonstration is running. While it is set,
    // the exit entry ends the demonstration and leaves the window open.
    if (Script_Demo.Checked) {
      // Raises the shared stop flag and returns at once, without waiting for the demonstration to
      // end. The flag is not cleared here, so the code that runs or starts the script has to reset
      // it.
      ui_stop = 1;
      // Clearing the mark makes the next click on the exit entry go on to Form.Close(). Without
      // it, each further click would again count as stopping the demonstration and the window
      // could not be closed from this menu.
      Script_Demo.Checked = false;
      return;
    }
    // Reached when no demonstration is marked as running. It asks the form to close instead of
    // ending the process directly, so the form's own closing steps can still take place.
    Form.Close();
  };
  color_p.OnClick = [](platform::Widget&) { color_pClick(); };
  // Set on the child scrip_sets and not on scrip_set, which has the same caption and opens the
  // submenu.
  scrip_sets.OnClick = [](platform::Widget&) { scrip_setsClick(); };
  // The launch panel's show and hide button. One handler serves both directions, so it has to find
  // out the present state before it acts.
  BitBtn_KHYOUJI_1.OnClick = [](platform::Widget&) { BitBtn_KHYOUJI_1Click(); };
  wire_strip_columns();
  wire_range_box();
  wire_output_card_list();
  // The last group to be wired. A handler set later on the same widget and event takes the place
  // of an earlier one, so keep the order in mind when a new group touches a widget already wired
  // above.
  wire_set_draw_buttons();
}
}  // namespace rv::TForm1
