/*
 * Builds the help window's widgets as global objects and gives access to them by tab number or
 * picture name. Objects are constructed in the order they stand here, so a parent must come before
 * its children: the form first, then the bars and panels, then the pictures made from a table
 * inside Panel1. The sizes given are starting values; the window's create and resize handlers move
 * and stretch many of them. The accessor functions hand out plain pointers, while the widgets stay
 * owned here until the program ends.
 */
#include "help/help_window.h"

#include <memory>

#include "help/help_window_ops.h"

namespace rv::THELP {

using namespace platform;

namespace {
constexpr TColor kWhite = rgb(255, 255, 255);
// Kept apart from kWhite although the value is the same: this one is for text on the dark info
// boxes, the other for page backgrounds.
constexpr TColor kInfoText = rgb(255, 255, 255);
}  // namespace

// A client area of 1084 x 651.
platform::Form Form{"HELP", {.Caption = "HELP", .Font = {.Name = "Tahoma", .Size = 11}, .Visible = false,
                             .Width = 1084, .Height = 651 + platform::Form::kFrameHeight}};
platform::Panel KI_panel_1{Form, "KI_panel_1", {.Visible = false, .Width = 112, .Height = 69}};

// The bar carries the tab buttons, so their Left and Top count from its corner. Each tab button is
// 100 wide with a gap of 1, which puts button k at 101 * k: 0, 101, 202 and so on to 505.
Panel top_bpanel{Form, "top_bpanel", {.BevelOuter = Bevel::None, .Left = 0, .Top = 0, .Width = 1084, .Height = 20}};
Panel BP_1{Form, "BP_1", {.Caption = "メイン操作", .BevelWidth = 2, .Left = 0, .Top = 0, .Width = 100, .Height = 20},
           &top_bpanel};
Panel BP_2{Form, "BP_2", {.Caption = "スクリプト説明", .BevelWidth = 2, .Left = 101, .Top = 0, .Width = 100,
                          .Height = 20}, &top_bpanel};
Panel BP_3{Form, "BP_3", {.Caption = "記述ルール 記述方法", .BevelWidth = 2, .Left = 202, .Top = 0, .Width = 100,
                          .Height = 20}, &top_bpanel};
Panel BP_4{Form, "BP_4", {.Caption = "簡単な例題", .BevelWidth = 2, .Left = 303, .Top = 0, .Width = 100, .Height = 20},
           &top_bpanel};
Panel BP_5{Form, "BP_5", {.Caption = "スクリプト定型処理", .BevelWidth = 2, .Left = 404, .Top = 0, .Width = 100,
                          .Height = 20}, &top_bpanel};
Panel BP_6{Form, "BP_6", {.Caption = "バッチ編集ファイル", .BevelWidth = 2, .Left = 505, .Top = 0, .Width = 100,
                          .Height = 20}, &top_bpanel};
// Starts raised, which means not linked; the click handler swaps the bevel. 994 + 90 = 1084 puts
// it flush with the bar's right end until FormResize places it again.
Panel BP_R{Form, "BP_R", {.Caption = "連動させない", .BevelOuter = Bevel::Raised, .BevelWidth = 2, .Left = 994,
                          .Top = 0, .Width = 90, .Height = 20}, &top_bpanel};

// Starts 2 below the 20 high bar. The height follows the same sum as FormResize: 651 - 22 - 2 =
// 627.
TabControl TabControl1{Form, "TabControl1", {.Left = 0, .Top = 22, .Width = 1083, .Height = 627}};
// The six lists lie on the same spot inside the tab control, and only this one starts visible.
// Empty strings are spacer rows. Row order matters, because the English texts replace rows by
// index and the creation handler opens the page of row 0.
ListBox ListBox1{Form, "ListBox1", {.Color = rgb(255, 210, 210), .Left = 3, .Top = 3, .Width = 170, .Height = 620,
                                    .Items = {"スクリプトの起動", "起動スクリプト登録", "スクリプト表示",
                                              "スクリプトウインドウ", "スクリプト記述", "オートインデント",
                                              "スクリプト読込", "デバッグ", "スクリプト記述ルール",
                                              "スクリプトの一時的な実行", "", "モデル(抽出)表示(理解のイメ-ジ図)",
                                              "モデル表示", "節点表示", "節点番号表示", "要素表示",
                                              "モデル表示パネル拡大", "座標軸表示", "メッシュ境界表示", "節点要素共有",
                                              "", "表示向設定（登録視点で描画）", "表示向登録", "",
                                              "パラメータ設定（数値設定）", "パラメータ設定（モデル作成）",
                                              "パラメータ復元（保存データから）",
                                              "パラメータ比較（モデル別の差異確認機能）", "", "仮作成・作成", "保存",
                                              "計算の実行", "計算結果読込み", "ソルバーの設定（初期のみ）", "",
                                              "画像のコピー＆ペースト", "", "連続保存機能", "モデル規模の設定",
                                              "２タスク目の起動"}}, &TabControl1};
// Starts without rows, unlike the other five lists.
ListBox ListBox2{Form, "ListBox2", {.Color = rgb(210, 210, 255), .Visible = false, .Left = 3, .Top = 3, .Width = 170,
                                    .Height = 620}, &TabControl1};
ListBox ListBox3{Form, "ListBox3", {.Color = rgb(210, 255, 210), .Visible = false, .Left = 3, .Top = 3, .Width = 170,
                                    .Height = 620,
                                    .Items = {"スクリプト記述ルール", "記述方法", " 直接記述", " ガイドを利用",
                                              " ガイドを利用_2", "", " クリック", " ダブルクリック",
                                              " オートインデント", " 単位"}}, &TabControl1};
// Rows here are more than page titles: a click can also run the example, see ListBox4Click.
// Changing a text therefore changes what that handler works with.
ListBox ListBox4{Form, "ListBox4", {.Color = rgb(215, 215, 215), .Font = {.Name = "IPAGothic", .Size = 9},
                                    .Visible = false, .Left = 3, .Top = 3, .Width = 170, .Height = 620,
                                    .Items = {"平板", "平板その２", "平板その３", "四角ソリッド", "四角ソリッドその２",
                                              "シェルパイプ", "シェルパイプその２", "ソリッドパイプ",
                                              "ソリッドパイプその２", "円柱", "円筒接触", "輪", "輪郭補間_使用例",
                                              "ヘアピンパイプ", "ヘアピンパイプその２", "ソリッドヘアピン", "分轄領域",
                                              "キー付シャフト", "", "R付き四角", "円孔板", "コア磁石", "パイプ＆フィン",
                                              "パイプ＆フィンその２", "", "例題の簡易実行について",
                                              "モデル構築のコツ"}}, &TabControl1};
ListBox ListBox5{Form, "ListBox5", {.Color = rgb(255, 255, 215), .Visible = false, .Left = 3, .Top = 3, .Width = 170,
                                    .Height = 620,
                                    .Items = {"定型処理ファイル名称", "", "定型処理処理スクリプト記述方法", "ボタン名",
                                              "アイテム", "節点選択", "要素選択", "変数", "if", "描画", "",
                                              "定型処理パネルの位置"}}, &TabControl1};
// The rows form one running text broken over several lines, so a row is not a topic of its own.
ListBox ListBox6{Form, "ListBox6", {.Color = rgb(255, 225, 255), .Visible = false, .Left = 3, .Top = 3, .Width = 170,
                                    .Height = 620,
                                    .Items = {"バッチ編集ファイルを用い　", "任意にバッチ計算を", "行うことが可能です", "",
                                              "FrontISTR", "CalculiX", "Abaqus", "NEiNastran", "NISA　　の場合", "",
                                              "本設定を用いず", "設定することも可能です", "（HELPメイン操作",
                                              "　ソルバーの設定参照）"}}, &TabControl1};

// Left 176 is the list's right edge plus a margin, 3 + 170 + 3, the same sum FormCreate makes. The
// fixed-pitch font keeps columns of text aligned from line to line.
Memo list_top{Form, "list_top", {.Color = kWhite, .Font = {.Name = "IPAGothic", .Size = 12}, .ReadOnly = true,
                                 .Left = 176, .Top = 25, .Width = 800, .Height = 200}};
// Lies 3 below the memo: 25 + 200 + 3 = 228. This gap is repeated wherever the memo height
// changes, so a new gap has to be set in list_idou and FormResize too.
Panel Panel1{Form, "Panel1", {.Color = kWhite, .BevelOuter = Bevel::None, .Left = 176, .Top = 228, .Width = 800,
                              .Height = 390}};

// Sits in the tab control over the lower part of the list: 10 to 160 across, inside the list's 3
// to 173.
Panel click_setumei{Form, "click_setumei", {.Caption = "「 平版 」　など\nクリックで実行します",
                                            .Font = {.Size = 12, .Color = kInfoText}, .Visible = false, .Left = 10,
                                            .Top = 400, .Width = 150, .Height = 50}, &TabControl1};
// A frame for the three boxes below. Only the frame is marked hidden, so showing or hiding it
// brings the boxes along. They are 60 high in steps of 65: 5, 70 and 135, ending at 195 of 200.
Panel Panel7{Form, "Panel7", {.Color = rgb(80, 0, 0), .Font = {.Size = 12, .Color = kInfoText}, .Visible = false,
                              .Left = 10, .Top = 250, .Width = 150, .Height = 200}, &TabControl1};
Panel Panel8{Form, "Panel8", {.Caption = "ボタン一押しで計算\nバッチ処理を\n各種設定できます",
                              .Color = rgb(50, 0, 0), .Font = {.Size = 12, .Color = kInfoText}, .Left = 5, .Top = 5,
                              .Width = 140, .Height = 60}, &Panel7};
Panel Panel9{Form, "Panel9", {.Caption = "スクリプト説明\n計算ソフト  参照", .Color = rgb(50, 0, 0),
                              .Font = {.Size = 12, .Color = kInfoText}, .Left = 5, .Top = 70, .Width = 140,
                              .Height = 60}, &Panel7};
Panel Panel15{Form, "Panel15", {.Caption = "ABAQUS や NISA は\nメイン操作\nソルバーの設定 参照",
                                .Color = rgb(36, 36, 0), .Font = {.Size = 12, .Color = kInfoText}, .Left = 5,
                                .Top = 135, .Width = 140, .Height = 60}, &Panel7};
// Begins at the same place as Panel7, so the two would overlap if both were shown.
Panel Panel12{Form, "Panel12", {.Color = rgb(0, 50, 50), .Font = {.Size = 12, .Color = kInfoText}, .Visible = false,
                                .Left = 10, .Top = 250, .Width = 150, .Height = 140}, &TabControl1};
Panel Panel13{Form, "Panel13", {.Caption = "抽出処理など\n頻繁に行う作業を\nボタン登録可能です",
                                .Color = rgb(0, 30, 30), .Font = {.Size = 12, .Color = kInfoText}, .Left = 5, .Top = 5,
                                .Width = 140, .Height = 60}, &Panel12};
Panel Panel14{Form, "Panel14", {.Caption = "PrePost_1～15 の\nスクリプトが存在すると\nボタンが出現します",
                                .Color = rgb(20, 50, 20), .Font = {.Size = 12, .Color = kInfoText}, .Left = 5,
                                .Top = 70, .Width = 140, .Height = 60}, &Panel12};
// Has no parent but the form, so its position counts from the form and it can lie over the page
// memo instead of the list. The inner box leaves a margin of 5 on each side.
Panel Panel10{Form, "Panel10", {.Color = rgb(0, 0, 60), .Font = {.Size = 12, .Color = kInfoText}, .Visible = false,
                                .Left = 800, .Top = 30, .Width = 200, .Height = 90}};
Panel Panel11{Form, "Panel11",
              {.Caption = "別途で、バッチファイル\nを、任意に作成\nすることも可能です\nバッチ編集ファイル参照",
               .Color = rgb(0, 30, 40), .Font = {.Size = 12, .Color = kInfoText}, .Left = 5, .Top = 5, .Width = 190,
               .Height = 80}, &Panel10};
Panel Panel16{Form, "Panel16", {.Color = rgb(0, 30, 30), .Font = {.Size = 12, .Color = kInfoText}, .Visible = false,
                                .Left = 700, .Top = 30, .Width = 260, .Height = 100}};
Panel Panel17{Form, "Panel17", {.Caption = "スクリプト記述方法は、3つ\n1-直接記述\n2-ガイド利用　一覧から選択\n"
                                           "3-ガイド利用　2文字で設定",
                                .Color = rgb(20, 20, 20), .Font = {.Size = 12, .Color = kInfoText}, .Left = 5,
                                .Top = 5, .Width = 250, .Height = 90}, &Panel16};

// The edits inside follow its visibility, as they are not marked hidden themselves. Each is 60
// wide with a gap of 10, hence 10, 80 and 150.
Panel Panel18{Form, "Panel18", {.Caption = "パネル幅・クリックモード・互換レベル", .Color = rgb(45, 20, 10),
                                .Font = {.Color = kInfoText}, .Visible = false, .Left = 10, .Top = 120, .Width = 400,
                                .Height = 120}, &Panel1};
Edit Edit20{Form, "Edit20", {.Text = "150", .Left = 10, .Top = 30, .Width = 60, .Height = 21}, &Panel18};
Edit Edit21{Form, "Edit21", {.Text = "188", .Left = 80, .Top = 30, .Width = 60, .Height = 21}, &Panel18};
Edit Edit46{Form, "Edit46", {.Text = "0", .Left = 150, .Top = 30, .Width = 60, .Height = 21}, &Panel18};
// Disabled as well as hidden, so it takes no input even while it is shown.
Panel image_idou{Form, "image_idou", {.Caption = "拡大　移動　回転", .Visible = false, .Enabled = false, .Left = 410,
                                      .Top = 220, .Width = 300, .Height = 112}, &Panel1};
Edit Edit_box{Form, "Edit_box", {.Text = "補助入力", .Visible = false, .Left = 10, .Top = 215, .Width = 200,
                                 .Height = 21}, &Panel1};
// Stands just right of the picture "zokusei_1", which ends at 5 + 370 = 375.
Label zokusei_2{Form, "zokusei_2", {.Caption = "属性・材料･要素タイプ色分可能です", .Visible = false, .Left = 381,
                                    .Top = 343, .Width = 300, .Height = 14}, &Panel1};
// One label serves as heading for several pictures side by side; the blanks in the caption space
// the parts. rcover_pictures sets both the text and Left before showing it, so the values here are
// only a start.
Label Rcover_kakuL{Form, "Rcover_kakuL", {.Caption = "Rカバー    　       　　Rカバー分割数 平面作成時 入力①②の設定",
                                          .Visible = false, .Left = 350, .Top = 2, .Width = 500, .Height = 14},
                   &Panel1};
// Has the left edge and width of "Image_touroku_mis" and starts at 130, so it covers that
// picture's lower edge, which lies at 5 + 150 = 155.
Panel image_touroku_mis2{Form, "image_touroku_mis2", {.Caption = "登録失敗時は、上記状態で終了させます",
                                                      .Color = rgb(255, 200, 130), .Visible = false, .Left = 440,
                                                      .Top = 130, .Width = 330, .Height = 40}, &Panel1};

// Not a constant: FormCreate sets it again, and both list_idou and FormResize subtract it, so a
// change takes effect at their next run.
int hh = 5;

namespace {

// A picture of the picture area: its name and its place and size at creation (a size of 0
// keeps the design size of 300 × 200).
struct PictureDesign {
  // Serves as lookup key, widget name and, with ".png" added, file name. Upper and lower case
  // count in the lookup.
  const char* name;
  // Left and top count from the corner of Panel1, not from the form.
  int left, top, width, height;
};

// The row order becomes the order of pictures(). Names must be unique, since picture() stops at
// the first match and the bitmap map holds one entry per name. Rows may share a place, as
// "Image_click_e" and "Image_click_e2" do; these cover each other if shown together.
constexpr PictureDesign kPictures[] = {
    {"Rcover", 1, 15, 0, 300},          {"Rcover_iRA", 1, 35, 270, 300},     {"Rcover_H", 730, 18, 0, 350},
    {"Rcover_Rkaku", 320, 20, 0, 0},    {"Image_elem", 0, 1, 0, 0},          {"yomikomi", 25, 30, 441, 100},
    {"yomikomi_2", 25, 125, 441, 120},  {"double_click", 5, 10, 680, 162},   {"auto_indent", 5, 5, 672, 231},
    {"Image_hyoujikanren_1", 5, 5, 330, 120},                                {"Image_Debug_2", 290, 5, 280, 200},
    {"Image_Debug_3", 5, 5, 300, 400},  {"zahyou_jiku", 325, 215, 220, 250}, {"mesh_kyoukai_setten", 1, 3, 850, 0},
    {"mesh_kyoukai_batu", 20, 3, 750, 0},                                    {"teikei_1", 5, 3, 0, 0},
    {"teikei_2", 5, 3, 415, 256},       {"Image_nodecopy", 2, 2, 1000, 430}, {"image_nodefill", 2, 1, 1000, 360},
    {"Image_shortcut", 13, 2, 900, 430},                                     {"Main_Top", 10, 5, 708, 410},
    {"Image_touroku", 5, 5, 428, 450},  {"Image_touroku_mis", 440, 5, 330, 150},
    {"debag_1", 5, 5, 750, 400},        {"scripw_1", 5, 1, 750, 447},        {"zokusei_1", 5, 205, 370, 150},
    {"setten_sel_1", 5, 5, 750, 190},   {"Image_setten_1", 1, 1, 750, 345},  {"zahyou_menu", 1, 3, 0, 0},
    {"Image_NodeSEL_Image", 2, 1, 1000, 290},                                {"kakudai", 10, 15, 0, 0},
    {"Image3", 10, 5, 600, 200},        {"Image8", 10, 5, 708, 200},         {"Image7", 10, 5, 708, 370},
    {"copy_paste", 5, 5, 750, 400},     {"solver_j", 5, 5, 750, 400},        {"sansho_para_panel", 25, 70, 570, 200},
    {"Image_start", 1, 1, 700, 190},    {"Image_click_e", 10, 10, 880, 280}, {"Image_click_e2", 10, 10, 880, 280},
    {"Image_dclick_e", 10, 10, 880, 280},                                    {"Dos", 2, 5, 0, 0},
    {"touroku_3", 5, 5, 0, 0},
};

// Each widget is allocated on its own, so its address holds while the vector grows and after the
// vector is returned. All are made hidden and become visible only when both they and Panel1 are
// shown.
std::vector<std::unique_ptr<Image>> make_pictures() {
  std::vector<std::unique_ptr<Image>> made;
  // Width and height fall back separately: "Rcover" has width 0 and height 300 and so becomes 300
  // x 300, while "Dos" with two zeros becomes 300 x 200.
  for (const PictureDesign& p : kPictures)
    made.push_back(std::make_unique<Image>(Form, p.name,
                                           WidgetState{.Visible = false, .Left = p.left, .Top = p.top,
                                                       .Width = p.width > 0 ? p.width : 300,
                                                       .Height = p.height > 0 ? p.height : 200},
                                           &Panel1));
  return made;
}

// Must stay below Form and Panel1: globals of one source file are constructed from top to bottom,
// and make_pictures uses both. They are destroyed in reverse, so the pictures go before their
// parent.
const std::vector<std::unique_ptr<Image>> kPictureWidgets = make_pictures();

}  // namespace

// The index is the tab number, 0 to 5, and must match tab_lists(). The link button BP_R is left
// out because it selects no tab.
const std::vector<Panel*>& tab_buttons() {
  static const std::vector<Panel*> buttons{&BP_1, &BP_2, &BP_3, &BP_4, &BP_5, &BP_6};
  return buttons;
}

const std::vector<ListBox*>& tab_lists() {
  static const std::vector<ListBox*> lists{&ListBox1, &ListBox2, &ListBox3, &ListBox4, &ListBox5, &ListBox6};
  return lists;
}

// Filled on the first call and kept, so that call has to come after kPictureWidgets is built. The
// pointers are borrowed; callers must not delete them.
const std::vector<Image*>& pictures() {
  static const std::vector<Image*> all = [] {
    std::vector<Image*> v;
    for (const auto& p : kPictureWidgets) v.push_back(p.get());
    return v;
  }();
  return all;
}

// A plain search through the list, exact in case: "Image_nodefill" finds nothing, because the
// table has "image_nodefill".
Image* picture(const std::string& name) {
  for (Image* p : pictures())
    if (p->name() == name) return p;
  return nullptr;
}

}  // namespace rv::THELP
