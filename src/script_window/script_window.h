// The script window: the script editor, the run buttons, the registered slots, the process
// list of run messages and the files of the last run.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm2 {

extern platform::Form Form;
// Tool row.
extern platform::Panel open_btn;           // open a script into slot 1
extern platform::Panel SaveBtn;            // save the script
extern platform::ComboBox quit_1kt;        // tens of the quit stop number
extern platform::ComboBox quit_2kt;        // units of the quit stop number
extern platform::ComboBox quit_combo;      // run to the end, or stop at "quit"
extern platform::Button Sakusei_Start;     // Start: runs the script
extern platform::Edit Edit_Num;            // index of the current editor line
extern platform::Panel Button1;            // "書込": writes the statement of the input row
extern platform::Panel cbutton;            // "クリア"
extern platform::Panel teisi;              // "停止": user stop
extern platform::Panel kinkyuu_panel_4;    // emergency stop, right end of the tool row
extern platform::Panel kinkyuu_panel_5;    // emergency stop, left end of the tool row
// Editor and process list.
extern platform::Memo memo_macro;          // the script editor
extern platform::ListBox ListBox_Process;  // the process list: run messages
// Right-hand column.
extern platform::Panel top_Migi_panel;     // line-number and run-mode buttons
extern platform::Panel hihyouji;           // "行番号非表示"
extern platform::Panel ghyouji;            // "行番号表示"; red text while numbers are shown
extern platform::Panel tan_rp;             // run mode: slot 1
extern platform::Panel ren_RP;             // run mode: slots 1 to 3
extern platform::Panel tan_r6;             // run mode: slot 6
extern platform::ListBox List_file;        // registered slots, row k-1 for slot k
extern platform::Panel shori_kekka_P;      // heading of the files of the last run
extern platform::ListBox List_Shori_File;  // the files read in the last run
extern platform::Edit File_Now;            // the current script file
extern platform::Panel Target_e;           // "読込"
// Marks and panels over the editor.
extern platform::Panel henkou_keikoku_panel;  // "変更されました": the script was changed
extern platform::Panel Full_path_Panel;    // full path of the chosen slot
extern platform::Panel PrePost_Panel;      // "PrePostスクリプトを実行"
extern platform::Panel Edit_check_sita;    // lower field-number marker
extern platform::RadioGroup keikoku_Radio;  // warn before running an unsaved script
extern platform::StatusBar StatusBar1;
// Command box of the input row (its list: the command words of the picker).
extern platform::ComboBox script_combo;
// Input fields 1 to 12 of the input row, the group markers between them, the three parts of
// an ELF material code (shown instead of field 1) and the red dots under the guide sentence.
extern platform::Edit Edit1;
extern platform::Edit Edit2;
extern platform::Edit Edit3;
extern platform::Edit Edit4;
extern platform::Edit Edit5;
extern platform::Edit Edit6;
extern platform::Edit Edit7;
extern platform::Edit Edit8;
extern platform::Edit Edit9;
extern platform::Edit Edit10;
extern platform::Edit Edit11;
extern platform::Edit Edit12;
extern platform::Panel ej3;
extern platform::Panel ej6;
extern platform::Panel ej9;
extern platform::ComboBox ELF_Real_1;
extern platform::ComboBox ELF_REAL_2;
extern platform::ComboBox ELF_REAL_3;
extern platform::Label Label1;
extern platform::Label Label2;
extern platform::Label Label3;
extern platform::Label Label4;
extern platform::Label Label5;
extern platform::Label Label6;
extern platform::Label Label7;
extern platform::Label Label8;
extern platform::Panel edit_bnum;          // field-number marker of the tool row
extern platform::Panel Edit_check_NK;      // field-number marker of the guide
// Search and replace in the tool row.
extern platform::ComboBox kensaku_combo_2;  // search word and its history
extern platform::Panel ken_b2;             // "検索↓"
extern platform::Panel ken_b1;             // "検索↑"
extern platform::Edit Edit_Tikan;          // replacement text
extern platform::Panel Replace_b;          // "置換": replaces every occurrence
// Field view row under the editor: the command word and items 1 to 12 of the current line,
// and the group marks over its gaps.
extern platform::Edit ec0;
extern platform::Edit ec1;
extern platform::Edit ec2;
extern platform::Edit ec3;
extern platform::Edit ec4;
extern platform::Edit ec5;
extern platform::Edit ec6;
extern platform::Edit ec7;
extern platform::Edit ec8;
extern platform::Edit ec9;
extern platform::Edit ec10;
extern platform::Edit ec11;
extern platform::Edit ec12;
extern platform::Edit es2;
extern platform::Edit es4;
extern platform::Edit es6;
extern platform::Edit es8;
extern platform::Edit es10;
// Pick panel: an object word and an action word make a command word.
extern platform::Panel pick_panel;
extern platform::Panel pick_panel_Core;
extern platform::ComboBox ComboBo_1;
extern platform::ComboBox ComboBo_2;
extern platform::Panel Pick_button;        // "設定": puts the picked word into the command box
extern platform::Panel edit_check_ue;      // upper field-number marker
// Style panel: layout style, sizes, font size and the warning before runs.
extern platform::Panel Style_MPanel;
extern platform::Panel Styple_Panel_MIGI;
extern platform::Panel Style_Panel_2;
extern platform::RadioGroup Style_Radio;   // item 0 vertical, 1 horizontal
extern platform::Label Label_List_haba;
extern platform::Edit Edit15;              // file-column width
extern platform::Label Label_M_Height;
extern platform::Edit Edit16;              // editor height (vertical style)
extern platform::Label label_Font_Size_X;
extern platform::Edit Edit17;              // font size
extern platform::Label Label9;
extern platform::Edit Edit18;              // editor width (horizontal style)
extern platform::Panel Style_Set_M;        // "設定"
extern platform::Panel CLOSE_STYLE;        // "閉じる"
// Menus.
extern platform::MainMenu MainMenu1;
extern platform::MenuItem N2;              // script file menu
extern platform::MenuItem Save2;           // overwrite
extern platform::MenuItem Save1;           // save under a new name
extern platform::MenuItem New1;
extern platform::MenuItem Pre;             // new script for building models
extern platform::MenuItem Post;            // new pre/post routine script
extern platform::MenuItem macro0;          // register menu
extern platform::MenuItem macro1;          // register a script in slot 1 .. 6
extern platform::MenuItem macro2;
extern platform::MenuItem macro3;
extern platform::MenuItem macro4;
extern platform::MenuItem macro5;
extern platform::MenuItem macro6;
extern platform::MenuItem macrok0;         // switch menu
extern platform::MenuItem macrok1;         // switch the editor to slot 1 .. 6
extern platform::MenuItem macrok2;
extern platform::MenuItem macrok3;
extern platform::MenuItem macrok4;
extern platform::MenuItem macrok5;
extern platform::MenuItem macrok6;
extern platform::MenuItem m_saku;          // remove the current slot
extern platform::MenuItem m_sakua;         // remove all slots
extern platform::MenuItem henshuu;         // edit menu
extern platform::MenuItem trans_form1;     // the current script into the main window's editor panel
extern platform::MenuItem translate_eng;   // rewrite the script with English command words
extern platform::MenuItem transporttoEnglish1;  // the command word of each line in English
extern platform::MenuItem Copy1;
extern platform::MenuItem paste1;
extern platform::MenuItem sel_all;
extern platform::MenuItem a_indent;        // indents the script by its blocks
extern platform::MenuItem S_shuryou;       // close the script window
extern platform::MenuItem shuryou;         // close the main window, ending the program
extern platform::MenuItem Draw;            // run menu
extern platform::MenuItem Trace_draw;      // run
extern platform::MenuItem num_quit;
extern platform::MenuItem quit_up;
extern platform::MenuItem quit_down;
extern platform::MenuItem tandoku;         // run mode: the script of slot 1
extern platform::MenuItem renzoku;         // run mode: slots 1 to 3 in a row
extern platform::MenuItem tandoku_post;    // run mode: the script of slot 6
extern platform::MenuItem Font2;           // settings menu
extern platform::MenuItem style_M;
extern platform::MenuItem style_t;         // vertical style: editor above the process list
extern platform::MenuItem style_y;         // horizontal style: side by side
extern platform::MenuItem style_p;         // "スタイル一覧": shows the style panel
extern platform::MenuItem Font1;           // font size menu
extern platform::MenuItem Fsize_9;
extern platform::MenuItem Fsize_10;
extern platform::MenuItem Fsize_11;
extern platform::MenuItem Fsize_12;
extern platform::MenuItem Fsize_13;
extern platform::MenuItem Fsize_14;
extern platform::MenuItem Versioninfo;     // version information
extern platform::MenuItem HELP1;           // opens the help window for the picker's command
extern platform::MenuItem HELP_REN, HELP_REN_ON, HELP_REN_OF;  // link with the help window on / off
extern platform::MenuItem guid, g_hyouji, ghi_hyouji;  // "ガイドパネル": may the guide panel show
// The guide panel: the outer and core panels, the three word lists, the page buttons, the
// set and close buttons and the echo of the chosen word.
extern platform::Panel Guid_paneL, Guid_Panel_core;
extern platform::ListBox ListGuide_1, ListGuide_2, ListGuide_3;
extern platform::Panel G_ptn_1, G_Ptn_2, G_Ptn_3, guido_button, Guide_close;
extern platform::Edit Edit19;
// Progress panel of numbering and indenting: bar, current line, last line.
extern platform::Panel Panel3;
extern platform::ProgressBar AutoIndent_Bar;
extern platform::Edit Edit13;
extern platform::Edit Edit14;

}  // namespace rv::TForm2
