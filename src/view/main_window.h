// The main window: model view, message field, Stop panel, the priority-script panel and the
// capacity settings.
#pragma once

#include <array>
#include <memory>

#include "platform/widgets.h"

namespace rv::TForm1 {

extern platform::Form Form;
extern platform::Panel Teisi;           // "停止": user stop
extern platform::Edit Edit11;           // the message field
extern platform::ComboBox bch_wait;     // wait after a copy
extern platform::Panel yusen_panel;     // the priority-script panel
extern platform::Edit Edit32;           // priority-script range
extern platform::Edit Edit34;
extern platform::Edit Edit35;           // priority-script countdown
extern platform::Edit Edit31;           // job script; blue font while a found job waits
extern platform::Panel Panel47;         // "出力フォルダ": label of Edit34, the job working folder
extern platform::Panel edit32x;         // "画面サイズ": label of Edit32
extern platform::Edit Edit33;
extern platform::Panel yusen_panel_2;   // "優先スクリプト"
extern platform::Panel Capa_set_panel;  // capacity settings
extern platform::Button BitBtn_ueue;
extern platform::Panel Panel44;         // "2次要素": second-order elements in the output
extern platform::MainMenu MainMenu1;
extern platform::MenuItem Output;       // the output menu
extern platform::MenuItem Output_2;     // save under an output file name
extern platform::ComboBox gokan_c;      // compatibility level
extern platform::StatusBar StatusBar3;  // the processing status bar

// Start-up, scale choice, control lock, Stop and solver settings.
extern platform::MenuItem File1;
extern platform::MenuItem Read;
extern platform::MenuItem Read_Kiv;
extern platform::MenuItem Read_Para;
extern platform::MenuItem Read_para_Kivun;
extern platform::MenuItem Read_para_4;     // emergency read of a parameter file
extern platform::MenuItem RfVorel;
extern platform::MenuItem read_nisa_nas;
extern platform::MenuItem Dread;
extern platform::MenuItem Dread_2;
extern platform::MenuItem Reading_Result_Data;  // step-reading mode of results
extern platform::MenuItem ReadWhole;
extern platform::MenuItem ReadOneByeOne;
extern platform::ComboBox Cal_Mar_Nei_Iter_read;
extern platform::MenuItem y_solve;
extern platform::MenuItem hyouji;
extern platform::MenuItem settei;
extern platform::MenuItem scrip_set;
extern platform::MenuItem scrip_sets;
extern platform::MenuItem kidou_0;
extern platform::MenuItem mac_num;
extern platform::MenuItem yusen;
extern platform::MenuItem menu_komma;  // holds the apostrophe character
extern platform::MenuItem hyouji_k;
extern platform::MenuItem osens;
extern platform::MenuItem macro_h;
extern platform::MenuItem Version_info;
extern platform::MenuItem Script_Demo;
extern platform::MenuItem Version_information_Start;
extern platform::Button BitBtn1;  // zoom out
extern platform::Button BitBtn2;  // zoom in
extern platform::Panel Panel_UP;
extern platform::Panel Panel_DN;
extern platform::Panel Panel26;  // progress and parameter panel
extern platform::ProgressBar ProgressBar1;
extern platform::Panel kpanel2;  // progress of repeated runs; blue font while one runs
extern platform::Panel ptt_1, ptt_2, ptt_3, ptt_4, ptt_5;  // pattern buttons of the repeat strip
extern platform::Panel kr_1, kr_2, kr_3, kr_4, kr_5;       // pattern labels
extern platform::ProgressBar ptBar1, ptBar2, ptBar3, ptBar4, ptBar5;  // step progress per pattern
extern platform::Edit Edit44;  // total saves of a series
extern platform::ListBox list_renzoku;  // deck names of a series
extern platform::Panel nyuryoku_but;
extern platform::Panel Macro_Panel;  // launch panel
extern platform::Panel i_Panel;
extern platform::Panel elf_panel;
extern platform::Panel Iro_panel;
extern platform::Panel kyoyou_panel;  // tolerance panel
extern platform::Panel Panel70;
extern platform::Edit Editk;
extern platform::Panel KI_panel_1;  // view-step panel
extern platform::Panel KI_panel_2;  // its inner panel; its colour is the neutral one of j_Panel_2
extern platform::ComboBox ComboBox4;
extern platform::Panel j_panel;  // coordinate-system panel, shown once a numbered system exists
extern platform::Panel j_Panel_2;            // its inner panel
extern platform::ComboBox Entou_Large;       // upper range box: last numbered system drawn
extern platform::ComboBox entou_small;       // lower range box: first numbered system drawn
extern platform::Panel zahyou_suu_panel;     // "円筒座標": label of the count
extern platform::Panel edit36;               // number of numbered systems
extern platform::Panel zent_hyouji;          // "全体系"
extern platform::Panel ent_hyouji;           // "円筒系"
extern platform::Edit editb;  // scale
extern platform::Edit Edit49;  // button height of the launch-panel design
extern platform::ComboBox para_combo;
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
extern platform::Button Button1;  // build
extern platform::Button Button4;  // provisional build
extern platform::Button Button8;  // set values
extern platform::Panel renzoku;  // continuous run
extern platform::Panel Batch_Panel;  // batch panel
extern platform::Panel batch_Panel_n2;
extern platform::CheckBox cdata_1;  // tick of each batch slot
extern platform::CheckBox cdata_2;
extern platform::CheckBox cdata_3;
extern platform::CheckBox cdata_4;
extern platform::CheckBox cdata_5;
extern platform::CheckBox cdata_6;
extern platform::CheckBox cdata_7;
extern platform::CheckBox cdata_8;
// The solver settings panel (runs/solver_settings): family rows in a_panelM, the work block
// SWork_panel, title a_panel3, Set and Close buttons.
extern platform::Panel a_panel, a_panelM, SWork_panel, a_panel3, sol_Set_panel, sol_close_panel;
extern platform::Panel T_Nei, T_Nis, t_ABAQ, T_Marc, T_Front, T_elf, T_Blue, T_Other;  // family titles
extern platform::ComboBox C_Marc, c_elf, C_Blue;                                      // build choices
extern platform::Edit E_Marc;                                                          // Marc command
extern platform::Panel P_NEi, P_Nis, P_ABAQ, P_Marc, p_front, P_ELF, P_blue;           // check buttons
extern platform::Panel panel37, panel38, panel39, data_readg;                          // work block labels
extern platform::Edit Edit25;                                                          // work block: batch file
extern platform::MenuItem s_set;                                                       // settings menu entry
extern platform::Edit Edit22;  // work folder
extern platform::Edit E_ELF;  // ELF solver
extern platform::Edit E_Blue;  // OpenFOAM installation
extern platform::Edit E_CAL;  // main CalculiX program
extern platform::ComboBox c_cal;
extern platform::Panel p_cal;
extern platform::Edit E_Spooles;  // second CalculiX program
extern platform::ComboBox C_Spooles;
extern platform::Panel P_spooles;
extern platform::Edit e_NEi;  // NEi Nastran installation
extern platform::ComboBox c_NEi;
extern platform::Edit E_Front;  // FrontISTR program
extern platform::Edit E_ABAQ;   // ABAQUS command
extern platform::Edit E_Nis;    // NISA command
extern platform::ComboBox vsn_use;  // NEi Nastran: use the ini copies ("Use_Vsn") or not
extern platform::Edit Edit23;   // work panel: the batch-making file
extern platform::ComboBox power_shell;  // run shell
extern platform::Panel VISTA_XP;
extern platform::Panel vista_xp2;
extern platform::RadioButton NER1;
extern platform::Edit ENE1;
extern platform::Edit ENU1;
extern platform::Edit END1;
extern platform::Edit SET_E1;
extern platform::Edit Out_E1;
extern platform::RadioButton NER2;
extern platform::Edit ENE2;
extern platform::Edit ENU2;
extern platform::Edit END2;
extern platform::Edit set_e2;
extern platform::Edit Out_E2;
extern platform::RadioButton NER3;
extern platform::Edit ENE3;
extern platform::Edit ENU3;
extern platform::Edit END3;
extern platform::Edit set_e3;
extern platform::Edit Out_E3;
extern platform::Panel capa_set_panel_2;
extern platform::Panel capa_set_panel_3;
extern platform::Panel capa_set_panel_4;
extern platform::ComboBox men_set_combo;  // faces per element
extern platform::Button Capa_Start;  // applies the scale choice

extern platform::Panel e_mac_1;  // the 30 launch buttons
extern platform::Panel e_mac_2;
extern platform::Panel e_mac_3;
extern platform::Panel e_mac_4;
extern platform::Panel e_mac_5;
extern platform::Panel e_mac_6;
extern platform::Panel e_mac_7;
extern platform::Panel e_mac_8;
extern platform::Panel e_mac_9;
extern platform::Panel e_mac_10;
extern platform::Panel e_mac_11;
extern platform::Panel e_mac_12;
extern platform::Panel e_mac_13;
extern platform::Panel e_mac_14;
extern platform::Panel e_mac_15;
extern platform::Panel e_mac_16;
extern platform::Panel e_mac_17;
extern platform::Panel e_mac_18;
extern platform::Panel e_mac_19;
extern platform::Panel e_mac_20;
extern platform::Panel e_mac_21;
extern platform::Panel e_mac_22;
extern platform::Panel e_mac_23;
extern platform::Panel e_mac_24;
extern platform::Panel e_mac_25;
extern platform::Panel e_mac_26;
extern platform::Panel e_mac_27;
extern platform::Panel e_mac_28;
extern platform::Panel e_mac_29;
extern platform::Panel e_mac_30;

// Model view: status bar, drawing choices and the face-display tool strip.
extern platform::StatusBar StatusBar1;  // panel 0 drawing status, panel 1 model counts
extern platform::ToolBar ToolBar1;
extern platform::Panel Panel40;
extern platform::Panel taiseki_1;       // volume and weight panel
extern platform::Panel kpanel;
extern platform::MenuItem idouset;        // what the standard redraw draws
extern platform::MenuItem nbyouga;        // "節点を描画"
extern platform::MenuItem tbyouga;        // "対象を描画"
extern platform::MenuItem fbyouga;        // "枠を描画"
extern platform::MenuItem midouset;       // what a mouse turn draws
extern platform::MenuItem nbyougam;       // the nodes
extern platform::MenuItem fbyougam;       // the frame
extern platform::MenuItem jyouhou_h;      // node and element information window
extern platform::MenuItem Displacement_OF;  // "変位未考慮"
// Standard views and view fitting from the menu.
extern platform::MenuItem gcopy;  // "画像のコピー 保存 &": the image capture window
extern platform::MenuItem shoumen_v, sokumen_v, jyoumen_v, AutoFocus1, AutoSize1;
// Axis display mode: "なし", "全体座標のみ", "全体座標＆円筒座標" (one checked).
extern platform::MenuItem h_zahyou_0, h_zahyou_1, h_zahyou_2, h_zahyou_3;
extern platform::Panel face_p;          // face-number row
extern platform::ComboBox face_label;   // solver face numbering; red font: flat painting
extern platform::Panel mesh_h;          // mesh row
extern platform::Panel mesh_but;        // "描画": face-number mesh display while lowered
extern platform::Panel Panel30;
extern platform::ComboBox e_zokusei_mat;  // attribute shown by colour
extern platform::Panel i_Panel_3;         // "描画": faces coloured by the attribute
extern platform::ComboBox elf_real;       // the attribute values in use
extern platform::Panel me_all;            // "全て": every solid face by its number
extern platform::ComboBox solid_check;    // solid direction marks: direction, bottom, top
extern platform::Panel me1;             // colours of solid face numbers 1 to 6
extern platform::Panel me2;
extern platform::Panel me3;
extern platform::Panel me4;
extern platform::Panel me5;
extern platform::Panel me6;


// View navigation.
extern platform::Button BitBtn_hida;  // move left
extern platform::Button BitBtn_migi;  // move right
extern platform::Button BitBtn_sita;  // move down
extern platform::Button BitBtn_chuo;  // centre
extern platform::Panel b_teisi_2;     // banner shown during runs
extern platform::Panel out_panel;          // output-card row
extern platform::ComboBox Combo_OUT;        // one line per output set of the last run
extern platform::Panel Out_BT_Red, out_BT_Blue;  // draw the output set chosen in Combo_OUT in red, blue
extern platform::Panel t_Panel;            // registered-view buttons
extern platform::Panel tr1, tr2, tr3, tr4, tr5, tr6;  // register the current view as view n
extern platform::Panel zah_set_hozon;      // saves the settings (registered views) now
extern platform::Panel zah_set_end;        // "終　了": hides the panel
extern platform::Panel sansho_para_panel;  // parameter comparison at the right edge
extern platform::Panel qb_panel;           // companion-data panel
extern platform::Panel smooz;              // "パイプ部スムージングなし"
extern platform::Panel Panel51;            // notice after a font-size change
extern platform::Panel Panel50;            // the notice's "設定保存"
extern platform::Panel Panel53;            // the notice's "終了"
extern platform::MenuItem V_info;          // "バージョン情報/スクリプト情報"
extern platform::MenuItem SHELP, HELP_EX;  // the help window on the script commands / the examples
extern platform::Panel kinkyuu_panel_R1;   // emergency stop at the top right
extern platform::ComboBox kakudai_combo;  // zoom factor
extern platform::ComboBox idou_combo;     // move step
extern platform::ComboBox ComboBox8;      // rotation step
extern platform::Panel Kakudai_label;     // "拡大"
extern platform::Panel Idou_label;        // "移動"
extern platform::Panel kaiten_label;      // "回転"
extern platform::Button BitBtn13;         // zoom factor: next list item
extern platform::Button BitBtn14;         // zoom factor: previous list item
extern platform::Button BitBtn15;         // move step: next
extern platform::Button BitBtn16;         // move step: previous
extern platform::Button BitBtn22;         // rotation step: next
extern platform::Button BitBtn21;         // rotation step: previous
extern platform::MenuItem para_nomi;      // parameter window only: no table on the view
extern platform::MenuItem jiku_h;         // the cylindrical-axis panel; enabled again when the post panel closes
extern platform::MenuItem p_param;        // parameters of a result: usable while the post panel is shown
extern platform::MenuItem Exit1;          // ends the program
// Redraw interval of runs: the checked entry is the interval.
extern platform::MenuItem kankaku, K5, K10, K20, K30, K40, K50, K100, K200, K500, K1000, K2000;
extern platform::MenuItem N38;             // "現在の状態を保存&": saves the settings now
extern platform::MenuItem FIX1;            // the fixed script, read by the parameter-file reader
// The run history: with rireki_set_yes checked each solver run keeps its output in the work
// folder's "Rireki_<slot>.txt" (mirrored by the layout dialog's Rireki_group).
extern platform::MenuItem rireki_set, rireki_set_no, rireki_set_yes;
extern platform::MenuItem N31, fsize_9, fsize_10, fsize_11, fsize_12, fsize_13, fsize_14;  // font size
extern platform::MenuItem para_nashi, para_tomo;  // parameter window hidden / shown with the table
// Process bar mode: 1 always shown, 2 never, 3 while a script runs.
extern platform::MenuItem spanel_0, spanel_1, spanel_2, spanel_3;

// Layout: the batch and companion-data panels, the layout dialog and the parameter panel.
extern platform::Panel Batch_Panel2;
extern platform::Panel Qb_panel_B;
// The import panel of the heat-exchanger edition and its information strip.
extern platform::Panel torikomi, torikomi_panel, label27, migi, hida, naka, torikomi_2, Fname_FT, fin_FT2;
extern platform::CheckBox CheckBox1;
extern platform::Label Label5, Label_gyakunen, fname_t, fname_genzai, fname_torikomi;
extern platform::ComboBox ComboBox10;
extern platform::Edit Edit43;
extern platform::StringGrid StringGrid2;
// The companion values of qb_panel and the companion program's run count.
extern platform::Panel Panel8, Panel9, Panel10, Panel11, Panel12, Panel13, Panel14, Panel15, Panel16, fint_st,
    Panel19, Panel20, qb_time;
// The edition menu: read companion data, and whether the build after a read is provisional.
extern platform::MenuItem Read_Quelbarn_GUI, Quelbarn_read, qb_kari, qb_zentai, Quelbarn1;
extern platform::Panel Set_Whole_Style;        // layout-settings dialog
extern platform::Panel Panel83;                // "左上主画面パラメタパネル幅"
extern platform::ComboBox Front_Adv_Keikoku;   // width of the parameter panel
extern platform::Panel Panel81;                // "拡大-縮小-移動 描画"
extern platform::ComboBox ik_idou;             // mirror of the idouset menu group
extern platform::Panel Panel82;                // "マウス移動時の描画"
extern platform::ComboBox m_idou;              // mirror of the midouset menu group
extern platform::Panel para_Panel;             // parameter panel at the top left
extern platform::Edit para_edit;
extern platform::Edit para_jyouhou;
extern platform::Panel Para_red;               // its draw buttons
extern platform::Panel para_blue;
extern platform::Panel para_edit_k, para_edit_h;  // items and ranges of the last range drawing (hidden)


// Batch panel rows (k = 1 to 8): name, size and time fields; on the second panel the
// batch-making file, batch file and time fields.
extern platform::Edit bfe1, you1, jika1, Static_1, syou1, stime1;
extern platform::Edit bfe2, you2, jika2, Static_2, syou2, stime2;
extern platform::Edit bfe3, you3, jika3, Static_3, syou3, stime3;
extern platform::Edit bfe4, you4, jika4, Static_4, syou4, stime4;
extern platform::Edit bfe5, you5, jika5, Static_5, syou5, stime5;
extern platform::Edit bfe6, you6, jika6, Static_6, syou6, stime6;
extern platform::Edit bfe7, you7, jika7, Static_7, syou7, stime7;
extern platform::Edit bfe8, you8, jika8, Static_8, syou8, stime8;
extern platform::Panel batch_label_1, Batch_label_Y1, batch_label_c, batch_label_2, Batch_label_Y2;
extern platform::Panel B_shokyo;   // "パネル消去"
extern platform::Panel button7;    // "登録クリア"
extern platform::Panel batch_inf;  // "バッチ情報"
extern platform::CheckBox CheckBox2;
extern platform::Panel shudou;     // "終了手動検知"
extern platform::CheckBox b_start_rev;  // "2 Task": a second pass from slot 8 to 1
extern platform::Panel B_Start;    // starts the ticked slots
extern platform::Panel B_teisi;    // "計　算　中 ": banner while a series runs
extern platform::MenuItem bpanel_h;  // "バッチ計算": shows or hides the batch panel
extern platform::StatusBar StatusBar2;  // last registered deck or run message
extern platform::Panel kinkyuu_panel_L1;  // emergency stop while a batch is awaited
extern platform::ComboBox d_cal;   // CalculiX cores
extern platform::Edit VE_cal, VE_cal2;    // CalculiX versions of the two programs
extern platform::Panel t_Cal, T_Spooles;  // captions of the two CalculiX programs
}  // namespace rv::TForm1

namespace rv::TForm1 {

// Solver panel choices and the output lists that the solver command and the saves set.
extern platform::MenuItem Output_1;     // overwrite the decks of the last save
extern platform::MenuItem N36;         // hidden: a blank per deck of the solver command
extern platform::MenuItem output_3;     // thermal-stress deck of the loaded heat result
extern platform::MenuItem out_kinkyuu;  // emergency parameter save
extern platform::RadioButton Rsol_Nis;  // solver buttons
extern platform::RadioButton Rsol_Front;
extern platform::RadioButton rsol_nei;
extern platform::RadioButton Rsol_Marc;
extern platform::RadioButton Rsol_ABAQ;
extern platform::RadioButton rsol_cal;
extern platform::RadioButton rsol_elf;
extern platform::RadioButton Rsol_other;
extern platform::ComboBox Combo_static;  // CalculiX solver choice
extern platform::ComboBox C_ABAQ;        // build choices of ABAQUS, NISA, FrontISTR
extern platform::ComboBox C_NIS;
extern platform::ComboBox C_Front;

// Editor panel: a second editor for scripts and solver files.
extern platform::Panel e_panel;

// Model import: the read menu's ABAQUS / CalculiX item and the set selectors a read fills.
extern platform::MenuItem Read_Msh;     // reads a FrontISTR, ADVENTURE or CalculiX mesh
extern platform::MenuItem Read_star;    // reads a STAR-CD mesh
extern platform::MenuItem readELF_MEG;  // reads an ELF model
extern platform::MenuItem read_atlas;   // reads an Atlas file
extern platform::MenuItem Read_ABAQ;     // reads an ABAQUS or CalculiX deck
extern platform::MenuItem Read_Adv;      // reads a CalculiX deck without asking what wrote it
extern platform::MenuItem Read_Nisa;     // reads a NISA deck
extern platform::MenuItem Read_nas;      // reads a Nastran deck
extern platform::MenuItem Read_Marc;     // reads a Marc deck
extern platform::MenuItem Read_univ;     // reads an I-DEAS universal file
extern platform::Panel NodeElem_setp;    // named node and element sets
extern platform::ComboBox Combo_NE;      // their names
extern platform::Panel NE_set_byouga_but_blue, NE_set_byouga_but_Red;  // draw the chosen set in blue, red
extern platform::Panel men_setp;         // face sets
extern platform::ComboBox Combo_men;     // their names
extern platform::ComboBox combo_me;      // what a face set shows: faces, elements, nodes, "*" nothing
extern platform::Panel surface_blue;     // shows the chosen face set in blue (lowered while shown)
extern platform::Panel surface_red;      // ... in red
extern platform::RichEdit Memo_macro_2;
extern platform::Edit Edit17;          // line of the panel editor to go to
extern platform::Button read_mac_2;    // reads the panel's file again
extern platform::Button BitBtn3;       // saves the panel
extern platform::Button BitBtn8;       // disabled once the NEi Nastran ini copies are written
// The OpenFOAM panel (case folder VTK_E2, solver application Foa_sol_panel, run foam_s,
// restart toggle Retry: white text restarts from the beginning, VTK conversion VTK_S with the
// time choice vtk_tcombo, VTK reading Read_VTKG2 with vtk_combo) and its mesh panel.
extern platform::MenuItem Read_VTKG, Read_Foam, SVTK;
extern platform::RadioButton Rsol_Blue;
extern platform::Panel VTK_PANEL, Retry, Foa_sol_panel, vtks_panel, foam_mesh_panel, foam_mesh_app;
extern platform::Edit VTK_E1, VTK_E2;
extern platform::Button foam_s, DEL_VTK, Read_VTKG2, ControlDict_B, VTK_S, Foam_mesh_makeB, Foam_mesh_ReadB;
extern platform::ComboBox vtk_combo, vtk_tcombo;
extern platform::StatusBar StatusBar4; // panel 0: the panel's file
extern platform::MenuItem macro_h2;    // the editor panel is shown

// The colour dialog's entry, the launch panel's show/hide button and the editor panel's close
// button.
extern platform::MenuItem color_p;
extern platform::Button BitBtn_KHYOUJI_1;
extern platform::Button Button5;

// The register item of launch entry j (Set_kidou[j], under kidou_0) and its unregister item
// (mp[j], under mac_num); index 0 unused.
extern std::array<std::unique_ptr<platform::MenuItem>, 31> Set_kidou;
extern std::array<std::unique_ptr<platform::MenuItem>, 31> mp;

// Wires the main window's handlers; the start-up sequence calls it before the windows are
// created, resets keep them.
void wire_main_window();

}  // namespace rv::TForm1
