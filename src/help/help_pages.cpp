// The pages of the main-operation list and their pictures.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "help/page_lines.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv::THELP {

// Turns the item chosen in the main-operation list, given as CP932 bytes, into a help page.
// Panel_set_1 clears the memo and the pictures, writes the item as title, runs it through an
// ordered table of tests and rows, and places the picture area. panel_set_1p writes no text: it
// chooses pictures by its own chain of tests on the same bytes. Both work on the shared widgets of
// the help window, and panel_set_1p hides no earlier picture itself, so it counts on the clearing
// done by Panel_set_1. The tables are built once and not changed afterwards.
void show_panel_idou();

namespace {

using words::J;

// The tests compare CP932 bytes, so Japanese literals go through J first. Mixing in UTF-8 text
// here would make a test fail without any error.
struct Item {
  // Only a reference is kept: the string must outlive the Item. Both entry points wrap their own
  // parameter, which lasts for the whole call.
  const std::string& b;  // CP932
  bool is(const char* lit) const { return b == J(lit); }
  bool begins(const char* lit) const { return words::begins(b, J(lit)); }
  // Compares exactly the last four bytes, so the literal must be four bytes long in CP932, that is
  // two double-byte characters such as 共有 or 拡大. A longer or shorter literal never matches. The
  // size test comes first because substr would throw on an item of fewer than four bytes.
  bool ends(const char* lit) const { return b.size() >= 4 && b.substr(b.size() - 4) == J(lit); }
  // Both sides are lowered, so "Task" in an item is found by the literal "task".
  bool contains(const char* lit) const {
    return words::lower(b).find(words::lower(J(lit))) != std::string::npos;
  }
  // Only the item is lowered and the literal is used as it stands, so it must be lower-case ASCII.
  // rfind with position 0 looks at the start alone, which makes it a prefix test.
  bool lower_begins(const char* lit) const { return words::lower(b).rfind(lit, 0) == 0; }
};

// A name that picture() does not know is skipped, so a wrong name in a page row shows up only as a
// picture that stays away.
void show(const char* name) {
  if (platform::Image* p = picture(name)) p->Show();
}

// Reached both from the page table and from panel_set_1p for items ending in 拡大. It sets fixed
// values, so a second run changes nothing, but a value typed into Edit21 before is replaced.
void show_panel18() {
  Edit46.Hide();
  Edit21.Text = "188";
  Edit20.Color = Edit21.Color = platform::rgb(255, 205, 200);
  Panel18.Show();
  show("kakudai");
}

// Puts the menu's bottom edge 3 above the bottom of Panel1, but its top no lower than 328. With
// Panel1.Height 400 and a menu 100 high, Top is 297; with Panel1.Height 500 it would be 397 and is
// held at 328. The panel height is read at the moment of the call, so a later change of Panel1
// does not move the menu.
void axis_menu() {
  platform::Image& menu = *picture("zahyou_menu");
  menu.Left = 1;
  menu.Top = std::min(Panel1.Height - 3 - menu.Height, 328);
  menu.Show();
}

// Step 2: independent tests; true when the page ends at once.
// ---- how a page is found: tests of the chosen item (CP932) ----
using Test = std::function<bool(const Item&)>;

// Compares without conversion, so it suits plain ASCII titles, whose bytes are the same in UTF-8
// and CP932. Case and spelling must agree with the list entry exactly, including the odd spellings
// in the table. Like the makers below, it captures the bare pointer, so the text must be a literal
// or live as long as the table.
Test key_same(const char* text) {
  return [text](const Item& t) { return t.b == text; };
}
// The literal is converted on every test rather than when the table is built; use this form for
// Japanese titles that must match in full.
Test key_is(const char* text) {
  return [text](const Item& t) { return t.is(text); };
}
Test key_begins(const char* text) {
  return [text](const Item& t) { return t.begins(text); };
}
// Takes over the four-byte rule of Item::ends.
Test key_ends(const char* text) {
  return [text](const Item& t) { return t.ends(text); };
}
Test key_contains(const char* text) {
  return [text](const Item& t) { return t.contains(text); };
}
Test key_lower_begins(const char* text) {
  return [text](const Item& t) { return t.lower_begins(text); };
}
// The text must already be in lower case, because only the item is lowered: "Debug" and "DEBUG"
// both match "debug", while a text of "Debug" would match nothing.
Test key_lower_is(const char* text) {
  return [text](const Item& t) { return words::lower(t.b) == text; };
}
// Tests run in the given order and stop at the first hit. An empty list gives false, so such a row
// would never match.
Test key_any(std::vector<Test> tests) {
  return [tests = std::move(tests)](const Item& t) {
    return std::any_of(tests.begin(), tests.end(), [&t](const Test& test) { return test(t); });
  };
}
// The second test runs only when the first holds. With the "execute" and "temp" pair, "Execute
// Solver" passes the first and fails the second, so it goes on to its own row further down.
Test key_both(Test a, Test b) {
  return [a = std::move(a), b = std::move(b)](const Item& t) { return a(t) && b(t); };
}
// Begins with "モデル(抽出)" and is longer than the bare words.
bool extraction_page_item(const Item& t) { return t.begins("モデル(抽出)") && t.b.size() > 17; }

// ---- what a page does besides its lines and pictures ----
void touroku_mis2() {
  // The same colour and Show are repeated in panel_set_1p for the Japanese registration item.
  // Picture_del hides the widget again when the next page is opened.
  image_touroku_mis2.Color = platform::rgb(255, 200, 130);
  image_touroku_mis2.Show();
}
// Runs before the row's pictures are shown, so the picture appears at its final place. The name
// must be known to picture(), as the result is used without a test.
void border_picture_top() { picture("mesh_kyoukai_batu")->Top = 5; }
// Replaces the 200 limit that Panel_set_1 has just set, because the size pages are long. A window
// 600 high gives a memo of 400, one 450 high gives 350. It has to run before place_picture_area,
// which derives the picture panel's top from this height.
void size_page_height() { list_top.Height = std::min(Form.Height - 100, 400); }
// A short memo leaves more room below it, since the picture area starts 3 under the memo's bottom
// edge.
void extraction_page_height() { list_top.Height = 115; }
// The panel is hidden again by Picture_del when the next page is opened.
void solver_panel() {
  Panel10.Left = 800;
  Panel10.Show();
}

// A page of the main-operation list. "{item}" in a line stands for the chosen item's text.
struct Page {
  // Gets the item in CP932, whereas the lines below are UTF-8; the two must not be compared with
  // each other directly.
  Test matches;
  // Pairs of memo line number and text. Numbers may have gaps, and the skipped lines keep the
  // blank left by the clearing. Number 0 is the title line, so a row that has it replaces the
  // plain item text there.
  PageLines lines;
  // Names for show(), shown after the lines are written.
  std::vector<const char*> pictures;
  // Runs before the row's lines and pictures; null when there is nothing more to do.
  void (*more)() = nullptr;  // what else the page shows
  // A row with false here lets the search go on, so a later matching row can add lines to the same
  // memo and overwrite those with the same number.
  bool last = true;          // the search ends with this page
};

// Puts the parts one after another without sorting or checking the numbers. If two parts hold the
// same line number, the later one wins, because the lines are written to the memo in this order.
PageLines joined(std::initializer_list<PageLines> parts) {
  PageLines all;
  for (const PageLines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const PageLines kSizeJapanese = {
    {1, "●　起動時に、モデル規模（節点数・要素数などの上限）を選択します"},
    {3, "Node_ele_max=モデル節点数・要素数　　　上限"},
    {4, "Node_Num_max=モデル節点番号　　　　　　上限"},
    {5, "Node_ele_dat=計算データ節点数・要素数　上限"},
    {6, "Node_ele_set=節点・要素 セット数　 　　上限"},
    {7, "Node_ele_out=節点・要素 出力回数　　 　上限"},
    {9, "設定１は固定です"},
    {10,
     "　 節点・要素数：1,000,000　節点番号：3,000,000　節点・要素セット：200　節点・要素出力回数：200"},
    {14, "●　起動時のモデル規模の切替え　（起動ファイルに記述します）"},
    {16, "Parametric_size       !記述場所はどこでもOKです　選択用ダイアログ表示となります"},
    {18, "設定２　設定３　の例"},
    {21, "Node_ele_max=2000000"},
    {22, "Node_Num_max=4500000"},
    {23, "Node_ele_dat=2000000"},
    {24, "Node_ele_set=200　  "},
    {25, "Node_ele_out=300　　　!設定２となる"},
    {27, "Node_ele_max=3000000"},
    {28, "Node_Num_max=6000000"},
    {29, "Node_ele_dat=3000000"},
    {30, "Node_ele_set=200　  "},
    {31, "Node_ele_out=200　　　!設定３となる"},
    {33, "end"},
    {36, "● メモリー不足で、初期起動が遅くなります。 ２百万節点要素規模で、主記憶16ギガ推奨"},
    {43, "●　設定は起動時のみ有効です"},
};

// Has its own line numbers, up to 24, independent of the Japanese table; changing one does not
// shift the other.
const PageLines kSizeEnglish = {
    {1, "Limitation of the model size is chosen at start."},
    {4, "Node_ele_max=Number of Element and Nodes　Limitation."},
    {5, "Node_Num_max=Node Number Limitation."},
    {6, "Node_ele_dat=Number of Result Nodes and elements Limitation."},
    {7, "Node_ele_set=Number of Element and Node sets Limitation."},
    {8, "Node_ele_out=Number of Output Limitation."},
    {10, "Write Parametric_size in the start-up file, then a dialog asks the size at start."},
    {12, "Node_ele_max=1200000"},
    {13, "Node_Num_max=1800000"},
    {14, "Node_ele_dat=1200000"},
    {15, "Node_ele_set=300　  "},
    {16, "Node_ele_out=200　　　!Setting of 2"},
    {18, "Node_ele_max=1800000"},
    {19, "Node_Num_max=2500000"},
    {20, "Node_ele_dat=1800000"},
    {21, "Node_ele_set=300　  "},
    {22, "Node_ele_out=400　　　!Setting of 3"},
    {24, "end"},
};

// The pages in the order they are tried. Every matching page is written; the search ends
// after the first matching page marked last. The pages at the head that are not last are
// tested independently of each other.
const std::vector<Page>& main_pages() {
  // Built on the first call and kept for the life of the program. Row order decides overlaps: an
  // item that begins with 要素 and ends with 共有 gets the shared-node page, because that test stands
  // before the 要素 prefix. Put a narrow test above a broader one that would end the search. A row
  // that must let the search go on has to name all five fields, with nullptr for no extra action
  // and false at the end; leaving the last one out makes the row final.
  static const std::vector<Page> pages = {
      // ---- independent tests ----
      {key_same("Execute Script"),
       {{2,
         "Put the Figure and push Button. Then automatically model will be rearrange nd constructed"},
        {3, "There are 3 buttons"},
        {5, "Left button   : set the figures only"},
        {6, "Centre button : make the model up to the line quit"},
        {7, "Right button  : make the whole model"}},
       {"Main_Top"},
       nullptr,
       false},
      {key_both(key_lower_begins("execute"), key_contains("temp")),
       {{2, "Using Main Window Gui."}, {4, "File --> Read_Script_File."}},
       {},
       nullptr,
       true},
      {key_is("スクリプト記述"),
       joined(
           {{{1, "スクリプトの記述方法は２つあります"},
             {2,
              "１）エディターで直接記述する　　２）ガイド（スクリプト一覧　又は　短縮２文字）を利用する"},
             {4, "●　短縮２文字　（スクリプトガイドに半角で入力）"}},
            guide_shortcut_lines(),
            {{19, "●　スクリプトガイドで選ぶと、入力欄が表示されます"},
             {20, "●　入力欄に値を入れ、書込む行をクリックして　書込ボタンを押します"},
             {22, "●　詳細は「記述ルール 記述方法」を参照して下さい"}}}),
       {},
       nullptr,
       false},
      {key_is("スクリプト表示"),
       {{2, "●メイン画面→【表示項目】→【スクリプト表示】にて、スクリプトを表示します。"}},
       {},
       nullptr,
       false},
      {key_same("Show Script"),
       {{2, "Script can be seen  by clicking GUI at main window"},
        {3, "View --> Show Script  then the editor of the Script Window opens."}},
       {"debag_1"},
       nullptr,
       false},
      {key_lower_is("setting script"),
       {{2,
         "Setting --> Set Script --> 1 to 10 registers a script as a button of the main window."},
        {3,
         "After registering script 1 the application ends once; at the next start script 1 is read."}},
       {"Image_touroku", "Image_touroku_mis"},
       touroku_mis2,
       false},
      {key_lower_is("debug"),
       {{2, "Write quit and Push start button then script start. "},
        {3, "Script stops if it reaches to line write down quit."},
        {4, "Check nodes, elements and cylindrical axes at that point."},
        {7, "Grow the script little by little, moving quit down."},
        {8, "The trial build button of the main window also stops at quit."},
        {10, "Lower Picture shows that Scrpit stopped after 25 times appear of quit. "},
        {11, "The numbers of quit to pass are set at the script window."}},
       {"Image_Debug_2", "Image_Debug_3", "zahyou_jiku"},
       nullptr,
       false},
      {key_begins("デバ"),
       {{2, "quitを記述して、（フロッピーマークを押し保存）実行を行います　"},
        {3, "quit記述箇所で停止します。"},
        {4, "停止した状態で、節点・要素・円筒座標軸を確認します"},
        {7, "quitを少しずつ下へ移動し、スクリプトを完成させます"},
        {8, "何番目のquitで停止させるかは、スクリプト画面で設定します"},
        {9, "実行履歴に、処理内容が表示されます"},
        {10, "メイン画面「仮作成」ボタンを押した時も　quit　記述箇所まで実行して停止します"},
        {12, "左下例は　quit　25個目 quit 記述箇所で、途中停止した例"},
        {13, "右下は　円筒座標軸の表示例"}},
       {"Image_Debug_2", "Image_Debug_3", "zahyou_jiku"},
       nullptr,
       false},
      {key_is("起動スクリプト登録"),
       {{2, "●メイン画面→【設定】→【スクリプト登録】→【1～10】にて、起動スクリプトを登録します。"},
        {3,
         "●スクリプト１を登録すると、自動で一旦アプリケーション終了となります。 起動時は、スクリプト１を読みます。"},
        {6, "●登録に失敗した時は、次の３つの方法で取消します"},
        {7, "　終了する前に　*　を入力します"},
        {9, "①　視点の入力欄に　*"},
        {10, "②　視点の横のパラメータに　*"},
        {11, "③　パラメータ画面のパラメータに　*"}},
       {},
       nullptr,
       false},
      {key_same("Draw Elemets border-2"),
       {{1, "Show how meny of Elements are acrossing at each 1 node"},
        {3, "use at shell elements"},
        {4, "Each node is coloured by the number of elements that share it."},
        {6, "Left picture: the region is divided (before the node merge)."},
        {7, "Right picture: the region is one (after the node merge)."}},
       {"mesh_kyoukai_setten"},
       nullptr,
       false},
      // ---- the first match among the rest ends the search, unless it is not last ----
      {key_same("Draw Elemets border"),
       {{1, "(Border of Mesh main Window Top Right Side)"},
        {3, "Show border of mesh"},
        {4, "Use for checking Solid Mesh"},
        {7, "Upper Picture shows that model is divided and not correct."},
        {8, "Lower Picture shows that model is correct. "}},
       {"mesh_kyoukai_batu"},
       border_picture_top},
      {key_begins("Set Size"), kSizeEnglish, {"Image_start"}, size_page_height},
      {key_begins("モデル規模"), kSizeJapanese, {"Image_start"}, size_page_height},
      {key_begins("連続保存"),
       {{1, "●いくつかパラメータ数値を変化させて、初期値　増分　繰返数などを決めて"},
        {2, "●パラメータを可変させ、得た入力データを、連続保存させることが可能です"},
        {4, "●メイン画面　【データ出力】　→　【連続保存】"}}},
      {key_any({key_is("スクリプトの起動"), key_begins("仮作成")}),
       {{2, "●メイン画面左下にスクリプトボタンが並んで表示されます"},
        {3,
         "●スクリプトボタンをダブルクリックすると、ボタンに割当てられたスクリプトを読込みます。"},
        {4, "●スクリプトボタンは、登録されたスクリプトのみ表示されます"},
        {5, "●登録は　【設定】→【スクリプト登録】"},
        {7, "●「{item}」 は、スクリプトウィンドウからも可能です"},
        {8,
         "●メイン画面の仮作成ボタンを押す＝スクリプトにおいて　「quit」が記述された箇所で停止します"}}},
      {key_begins("メッシュ境"),
       {{1,
         "●モデルにおける境界面を表示します　　　内部に不整合・不連続箇所がないか、確認のため利用します"},
        {3, "●ソリッド要素で利用します　シェル要素は　節点要素共有　を利用して下さい"},
        {4, "●メイン画面右上の　メッシュ境界　ボタンを押します"},
        {5, "●上図は不整合がある例（モデルが分断されている）"},
        {8, "●下図は正しい例"}},
       {"mesh_kyoukai_batu"},
       border_picture_top},
      {key_ends("共有"),
       {{1, "●節点がいくつの要素と共有するか可視化します"},
        {3, "●シェル要素で利用します"},
        {4, "●共有する要素数で節点を色分けします"},
        {5, "●領域が分断されていないか確認できます"},
        {8, "●左図は領域分断されている(節点マージ前)　右図は分断されていない節点マージ後)"}},
       {"mesh_kyoukai_setten"}},
      {key_any({key_begins("スクリプトウ"), key_begins("スクリプト読")}),
       {{2, "quitを記述して、実行を行います　"},
        {3, "quit記述箇所で停止します。"},
        {4, "実行履歴とメイン画面に、停止した状態が表示されます"},
        {5, "●メイン画面の仮作成ボタンを押す＝スクリプトで「quit」が記述された箇所で停止します"}},
       {"debag_1"}},
      {key_lower_begins("image"),
       {{2, "FEA Models are consists of nodes and Elements"},
        {3, "Select what to draw by the selection panels."},
        {4, "2 bttons are for draw Nodes. 2 buttons are for drawing Elements"},
        {6, "Red  bttons : draw whole model and color sellected area red."},
        {8, "Blue bttons : draw only selected area."},
        {9, "Zoom, move and rotate by the panel below."}},
       {},
       nullptr,
       false},
      {key_any(
           {key_lower_is("draw model"), key_lower_is("draw nodes"), key_lower_is("draw elements")}),
       {{1, "A mesh is made of nodes and elements."},
        {3, "Node and element numbers matter for boundary conditions."},
        {4, "RodarUvur draws the selected nodes and elements."},
        {5, "Select by numbers or coordinates in the selection panels,"},
        {6, "then push the draw buttons."}},
       {"setten_sel_1"},
       show_panel_idou},
      {key_is("スクリプトの一時的な実行"),
       {{2, "●メイン画面左上"},
        {3, "●【ファイル】→【スクリプト読込み】　にて、一時的にスクリプトを読込み実行します"}}},
      {key_any({key_contains("タスク"), key_contains("task")}),
       {{1, "●設定により、同時に２つのタスクを起動することが可能です"},
        {3, "同時２タスク起動のため　必要な設定の詳細は、問合せ願います"}}},
      {key_ends("拡大"),
       {{1, "●　　節点・要素表示パネルなど、各種寸法を拡大・縮小することが可能です"},
        {3, "●　　【設定】→【パネル幅の設定】で、パネル幅を設定します"},
        {4, "●　　下図の入力欄の値を変えて　設定　を押します"}},
       {},
       show_panel18},
      {extraction_page_item,
       {{1, "●　何を（節点・要素）抽出するか"},
        {2, "●　何で（番号・座標・属性・材料・タイプ）抽出するか"},
        {3, "●　どこから（全体・選択中）抽出するか"},
        {4, "●　どのように（新規・追加・除外）抽出するか"},
        {6, "●　節点の描画ボタン２つ"},
        {7, "●　要素の描画ボタン２つ"}},
       {},
       extraction_page_height},
      {key_is("モデル表示"),
       {{1, "●　　モデルは、節点と要素により構成されます"},
        {2, "●　　選択単位は、どれも同じ操作です"},
        {3, "●　　中間増分値が*の時、選択範囲の最小と最大値（整数）を選択します"},
        {5, "●　　左２つは節点、右２つは要素を描画します"},
        {10, "●　　円筒系表示では「座標で選択」は円筒座標で選択します"}},
       {},
       show_panel_idou},
      {key_is("節点表示"),
       {{1, "●　　選択パネルの各選択単位の下の４つのボタンのうち、左２つで節点を描画します"},
        {2, "●　　左は全体を描画し選択部を赤く、右は選択部のみを描画します"},
        {4, "●　　節点の座標は、節点情報ウィンドウで確認できます"},
        {5, "●　　節点をクリックすると、番号と座標が表示されます"},
        {6, "●　　中間増分値が*の時、選択範囲の最小と最大値（整数）を選択します"},
        {8, "●　　円筒系表示では「座標で選択」は円筒座標で選択します"},
        {9, "●　　拡大・移動・回転は下のパネルで行います"},
        {10, "●　　描画の向きは　表示向設定　で登録できます"},
        {12, "●　　節点番号の表示は、節点ボタンを２回押します"},
        {14, "●　　詳細は　スクリプト説明　節点選択　を参照して下さい"}},
       {},
       show_panel_idou},
      {key_is("節点番号表示"),
       {{1, "●　選択パネル左の節点ボタンを押します"},
        {4, "●　１回目は節点番号を表示します"},
        {5, "●　２回目は節点を点で表示します"},
        {8, "●　番号が重なる時は拡大して下さい"}},
       {"Image_setten_1"}},
      {key_lower_is("draw node number"),
       {{2, "Once you click the node number button node numbers are drawed."},
        {3, "Click it again then nodes are drawn as points."}},
       {"Image_setten_1"}},
      {key_is("座標軸表示"),
       {{0, "{item}"},
        {1, "●　座標軸の表示は２つの方法があります"},
        {3, "①　選択パネルの　円筒系　/　全体系　ボタン"},
        {4, "②　【View】メニュー　→　【座標軸表示】"},
        {5, "●　円筒系は定義した順に番号が付きます"},
        {7, "●　座標軸は各座標系の原点に表示されます"},
        {8, "●　Xは赤　Yは緑　Zは青"},
        {10, "●　下図を参照して下さい"},
        {11, "●　全体系ボタンで全体座標系に戻ります"},
        {13, "●　表示を消すには、もう一度ボタンを押します"}},
       {"Image_setten_1"},
       axis_menu},
      {key_any(
           {key_lower_is("grobal local coordinate"), key_lower_is("grobal and local coordinate")}),
       {{0, "{item}"},
        {1, "There are 2 methods"},
        {3, "(1) Cord. button of the selection panel"},
        {4, "    Cord. button has three states: none, global, cylindrical."},
        {5, "    Cylindrical systems are numbered in order of definition."},
        {6, "(2) Menu  View --> Show_coordinate"},
        {8, "The axes are drawn at the origin of each system."},
        {9, "Red X, green Y, blue Z."},
        {10, "See the picture below."}},
       {"Image_setten_1"},
       axis_menu},
      {key_begins("表示向登"),
       {{2, "●　表示向きは、30個まで登録可能です"},
        {4, "①　　１～５を選択"},
        {5, "②　　View登録をクリック（水色になります）"},
        {6, "③　　登録ボタンをクリック"}}},
      {key_begins("Set(Define)"),
       {{2, "You can define as many as 30 views."},
        {4, "Sellect Figure Panle from 1 to 5"},
        {5, "click view button."},
        {6, "click view button you want to set."}},
       {"Image8"}},
      {key_begins("表示向設"),
       {{2, "●　表示向きは、30個まで登録可能です"}},
       {"Image3"},
       show_panel_idou},
      {key_lower_begins("draw from"),
       {{2, "You can define  as many as 30 views."},
        {3, "Sellect figure from 1 to 5(If cheked then button colored blue."},
        {4, "Then click the view button."},
        {5, "The model is drawn from the registered view."}},
       {"Image3"}},
      {key_begins("要素"),
       {{1, "●　　選択パネルの各選択単位の右２つのボタンで要素を描画します"},
        {2, "●　　左は全体を描画し選択部を赤く、右は選択部のみを描画します"},
        {4, "●　　要素の情報は、節点情報ウィンドウで確認できます"},
        {5, "●　　属性・材料・要素タイプで色分けできます"},
        {6, "●　　中間増分値が*の時、選択範囲の最小と最大値（整数）を選択します"},
        {8, "●　　円筒系表示では「座標で選択」は円筒座標で選択します"},
        {9, "●　　拡大・移動・回転は下のパネルで行います"},
        {10, "●　　描画の向きは　表示向設定　で登録できます"},
        {12, "●　　要素番号の表示は、要素ボタンを２回押します"},
        {14, "●　　詳細は　スクリプト説明　要素選択　を参照して下さい"}},
       {},
       show_panel_idou},
      {key_is("パラメータ設定（数値設定）"),
       {{1, "●　パラメータ一覧をクリックし、入力欄で値を変更します"},
        {2, "●　左のボタンで値のみ設定します"}}},
      {key_is("パラメータ設定（モデル作成）"),
       {{0, "{item}"},
        {1, "●　メイン画面の３つのボタン"},
        {3, "  【 値設定 】　値のみ設定で処理は行わない"},
        {4, "  【 仮作成 】　途中までモデルを作成　　　　スクリプトを途中まで実行"},
        {5, "  【形状作成】　全て作成　　　　　　　　　　スクリプトを最後まで実行"}}},
      {key_begins("パラメータ比"),
       {{0, "{item}"},
        {1, "●　保存データとパラメータを比較します"},
        {4, "①　比較ウィンドウを開きます"},
        {6, "②　比較する保存データを選びます"},
        {7, "③　値が異なるパラメータは赤く表示されます"},
        {8, "④　異なる箇所には　*　が付きます"},
        {9, "●　モデル別の差異を確認できます"},
        {10, "●　下図を参照して下さい"}}},
      {key_any({key_begins("パラメータ復"), key_begins("パラメータ読")}),
       {{0, "{item}"},
        {1, "●　保存データからパラメータを復元します"},
        {3, "①　スクリプトで　パラメータファイル名　を設定します"},
        {5, "②　入力データを保存すると、パラメータファイルも保存されます"},
        {6, "③　【ファイル】→【パラメータファイル読込】"},
        {7, "④　保存データを選ぶと、パラメータが復元されます"},
        {8, "●　下図を参照して下さい"}},
       {"yomikomi", "yomikomi_2"},
       nullptr,
       false},
      {key_begins("オートイン"),
       {{1, "if　loop　文　記述時　必ずオートインデントを実行して下さい"},
        {4, "IF　文　Loop文　節点移動　でインデントします"},
        {5, "IF文などに記述ミスがある場合は、インデントされません"},
        {6, "半角スペース３つ分　インデントされます"},
        {7, "【スクリプト表示画面】　→【編集】→【オートインデント】"}}},
      {key_lower_begins("auto"),
       {{3, "　If sentence is wrong Auto indent does not work."},
        {4, "　So User can check the Script seeing whether Auto indent works or not."},
        {6, "  Blank of 3(2-Byte) words are used for eatch indenting."}}},
      {key_same("Set Parametor from data"),
       {{2, "Set the parameter file name by the script, then save the model."},
        {3, "File --> Read Parameter File, and choose the saved data."},
        {4, "Finally Parametor will set according to saved data"}},
       {"yomikomi", "yomikomi_2"}},
      {key_begins("Compare"),
       {{2, "Compare the parameters with saved data."},
        {3, "Open the comparison window and choose the saved data."},
        {4, "If parametor is not same then Marcking appear."},
        {6, "See the picture below."}}},
      {key_any({key_same("Set Parameter"), key_same("Set Parameter & Make Model")}),
       {{2, "Click parameter list and Change then figure in Textbox."},
        {3, "Click the left Button then just Figure input are attached."}},
       {"Main_Top"}},
      {key_same("Make Model"),
       {{2, "Centre button: the model is made up to the line quit."},
        {3, "Right button: the whole model is made."}},
       {"Main_Top"}},
      {key_is("保存"),
       {{0, "{item}　　　　　　　　　NASTRANなど、ソルバー入力ファイルとして保存します"},
        {2, "●メイン画面　【データ出力】"},
        {3, "【出力】→【名前をつけて保存】"},
        {4, "●保存するとバッチパネルに登録されます"},
        {7,
         "●保存メニューは、計算ソフト・出力・節点出力・要素出力　を設定したスクリプトの時のみ表示されます"}}},
      {key_same("Save Data"),
       {{2, "(1) Save Model Data.   Click the floppy marc on the main window GUI. See bellow."}},
       {"Image7"}},
      {key_is("計算の実行"),
       {{0, "{item}　　　　　　　　NISAII 　または　NEiNASTRAN　を　実行することが可能です"},
        {2, "①　入力データを保存し、バッチパネルに登録します"},
        {3, "②　スタートボタンで計算を実行します"},
        {5, "●　登録ファイル８個までの連続実行　【バッチ処理】　が可能です"},
        {6, "●　ファイルの登録は２つの方法があります"},
        {8, "（１）　入力データ保存時に自動で登録"},
        {9, "（２）　バッチパネルの入力欄をダブルクリックして選択"},
        {10, "●　計算ソフトの設定が必要です　（ソルバーの設定　参照）"},
        {13, "●　計算後、結果ファイルの容量が表示されます"}}},
      {key_same("Execute Solver"),
       {{0, "{item}   RodarUvur can run CalculiX, FrontISTR, Abaqus, NISA and NEi Nastran."},
        {2, "Save the model, then it is set in the batch panel."},
        {3, "Push the start button of the batch panel."},
        {4, "As many as 8 files run one after another."}},
       {"Image7"}},
      {key_begins("計算結果"),
       {{0, "{item}"},
        {1, "●　計算結果の読込みは２つの方法があります"},
        {4, "(1)【メイン画面】 → 【ファイル】 → 【計算結果読込】　にて読込みます。"},
        {5,
         "(2) 計算後、バッチパネルにおいて　【容量が記載されたテキストボックス】　ダブルクリックにて、読込みます。"}},
       {"Image7"}},
      {key_begins("Read Res"),
       {{0, "{item}"},
        {1, "* Reading calculated data. 2 method"},
        {4, "(1) Main Window     File --> Read Result File    See Bellow"},
        {5, "(2) Otherwise just double click the figure of file size. Text box must be Blue."}},
       {"Image7"}},
      {key_same("Set Solver"),
       {{0, "{item}"},
        {2, "FrontISTR set Full Path fistr1.exe to the text box."},
        {4, "CalculiX requie setting of Full Path ccx.exe to the text box. "},
        {5, "Using  CalculiX at 32bit PC requie setting of Full Path ccx.bat."},
        {7, "A CalculiX installed in the Program files (x86) folder is found without setting."},
        {8, "Abaqus: abq682se or abq684."},
        {9, "NEi Nastran: the folder NASTRAN_V100 or NAS_V94 and NSTRAN.EXE."},
        {10, "Otherwise use a Batch Making File. See Batch Script."},
        {12, "After the run double click the file size in the batch panel to read results."},
        {13, "Static results of quadrilateral and hexahedral elements are read."}},
       {"solver_j"},
       solver_panel},
      {key_begins("ソルバ"),
       {{0, "{item}"},
        {2, "●　【設定】→【計算ソフト設定】で、計算ソフトのフルパスを設定します"},
        {3, "　FrontISTR　fistr1.exe　　CalculiX　ccx.bat 又は ccx_2.8_mt.exe"},
        {4, "　Abaqus　abq682se 又は abq684"},
        {6, "　NEi Nastran　NASTRAN_V100　NAS_V94　のフォルダと NSTRAN.EXE"},
        {7, "●　バッチ編集ファイルを用いる方法もあります（バッチ編集ファイル参照）"},
        {8, "●　計算後、バッチパネルの容量表示をダブルクリックすると結果を読込みます"},
        {9, "●　読込める結果は　NISA　NEi Nastran　Marc　の"},
        {10, "　　四辺形要素と六面体要素の静解析結果のみです"},
        {12, "●　CalculiX　FrontISTR　の結果も読込めます"},
        {13, "●　設定は最初の１回のみです"},
        {14, "●　下図を参照して下さい"},
        {17, "●　RodarUvur は設定を保存します"}},
       {"solver_j"},
       solver_panel},
      {key_begins("画像の"),
       {{2, "メイン画面　　　　 【View/View登録】　→　【　画像のコピー保存】　　　"},
        {3, "又は　選択リストウィンドウの画像ボタン"}}},
      {key_same("Copy and Paste (Graphic)"),
       {{2, "Main Window   (View/View) -->  (Graphic Copy)"},
        {3, "Otherwise use Copy and Paste Parrate.  See Bellow."}},
       {"copy_paste"}},
  };
  return pages;
}

// The line with "{item}" replaced by the chosen item's text.
std::string with_item(const std::string& line, const std::string& item_utf8) {
  // The mark has to be spelled exactly as in the table rows; a line without it is returned
  // unchanged.
  static const std::string mark = "{item}";
  const std::size_t at = line.find(mark);
  // Only the first mark in a line is replaced, and the inserted text is not searched again. For
  // the item 仮作成, "●「{item}」 は" becomes "●「仮作成」 は". The item must be UTF-8 here, as the
  // surrounding text is.
  return at == std::string::npos ? line
                                 : line.substr(0, at) + item_utf8 + line.substr(at + mark.size());
}

// Clears nothing, so several rows can build one page together. The extra action comes first, so
// that a picture it moves is already in place when it is shown.
void write_main_page(const Page& page, const std::string& item_utf8) {
  if (page.more) page.more();
  for (const auto& [k, text] : page.lines) memo_set(k, with_item(text, item_utf8));
  for (const char* name : page.pictures) show(name);
}

// Takes the item twice: the CP932 bytes for the tests and the UTF-8 text for the lines. "Execute
// Script" matches the first row, which is not last, so the remaining rows are still tried. When no
// row matches, the memo keeps just the title written by the caller.
void main_operation_page(const Item& t, const std::string& item_utf8) {
  for (const Page& page : main_pages()) {
    if (!page.matches(t)) continue;
    write_main_page(page, item_utf8);
    if (page.last) return;
  }
}
}  // namespace

// Declared at the top because the page table inside the unnamed namespace needs its address; the
// definition stands outside so that the function keeps external linkage.
void show_panel_idou() { image_idou.Show(); }

void Panel_set_1(const std::string& buf) {
  // The usual height is set before the row is looked up, so that a page with its own height can
  // override it. A window 250 high gives a memo of 150, and from 300 upwards it stays at 200.
  list_top.Height = std::min(Form.Height - 100, 200);
  // Must come before any writing: it blanks all existing lines and hides the pictures and panels
  // of the page before. Without it, the gaps between line numbers would show old text.
  List_top_shokika();
  // buf is CP932, while the memo and the page texts are UTF-8.
  const std::string item = platform::cp932_to_utf8(buf);
  memo_set(0, item);
  main_operation_page(Item{buf}, item);
  // Has to be last, as it starts the picture panel 3 below the memo, whose height the page may
  // have changed.
  place_picture_area();
}

// Adds the pictures for an item whose text is written elsewhere. It shows and never hides, so what
// Panel_set_1 showed for the item stays visible and showing the same picture again does no harm.
void panel_set_1p(const std::string& buf) {
  const Item t{buf};
  // Undoes the shift to 320 made below for the extraction pages; otherwise the picture would stay
  // low for the next item.
  picture("setten_sel_1")->Top = 3;
  // The tests sit in a lambda called on the spot, so that each early return ends only the choice
  // and the two closing lines after it still run.
  [&] {
    if (t.begins("スクリプト読") || t.begins("スクリプト表") || t.begins("スクリプトウ")) {
      Panel16.Show();
      return;
    }
    // Main_Top is shared by several items, so its bounds are set each time before it can be shown:
    // 470 by 276 for 仮作成, 708 by 410 for the others. Setting the bounds does not show it.
    picture("Main_Top")
        ->SetBounds(10, 5, t.begins("仮作成") ? 470 : 708, t.begins("仮作成") ? 276 : 410);
    if (t.begins("スクリプト記")) {
      show("scripw_1");
      return;
    }
    // There is no return here, so the tests below still run for this item.
    if (t.begins("パラメータ設")) show("Main_Top");
    if (t.begins("パラメータ比") || t.begins("Compare")) {
      show("sansho_para_panel");
      return;
    }
    if (t.begins("パラメータ復")) {
      show("yomikomi");
      show("yomikomi_2");
      return;
    }
    if (t.begins("Auto") || t.begins("オートイン")) {
      show("auto_indent");
      return;
    }
    // Must stay in step with the 拡大 row of the page table, which calls the same function.
    if (t.ends("拡大")) {
      show_panel18();
      return;
    }
    // Both items share one picture; only the axis item adds the menu. Here axis_menu reads the
    // panel height anew, so a menu placed earlier for the same item moves to fit the current
    // height.
    if (t.is("節点番号表示") || t.is("座標軸表示")) {
      show("Image_setten_1");
      if (t.is("座標軸表示")) axis_menu();
      return;
    }
    if (t.begins("ファイル")) {
      show("double_click");
      return;
    }
    // The English title is ASCII, so it is compared directly, without conversion.
    if (t.is("モデル表示") || t.is("節点表示") || t.is("要素表示") || t.b == "Draw Elements") {
      show("zokusei_1");
      show("setten_sel_1");
      return;
    }
    if (t.is("スクリプトの起動") || t.begins("仮作成")) {
      show("Main_Top");
      return;
    }
    if (t.is("起動スクリプト登録")) {
      show("Image_touroku_mis");
      show("Image_touroku");
      image_touroku_mis2.Color = platform::rgb(255, 200, 130);
      image_touroku_mis2.Show();
      return;
    }
    // These two tests exclude each other, as the fourth character differs, and neither returns.
    if (t.begins("表示向設")) show("Image3");
    if (t.begins("表示向登")) show("Image8");
    // The item must begin with モデル, six bytes, followed by one separating character and 抽出. A
    // one-byte separator such as "(" puts 抽出 at offset 7, a double-byte one at offset 8, so both
    // are tried. The length test has to come before them, because compare throws when the offset
    // lies beyond the end of the string.
    const bool extraction =
        t.begins("モデル") && t.b.size() > 19 &&
        (t.b.compare(7, 4, J("抽出")) == 0 || t.b.compare(8, 4, J("抽出")) == 0);
    if (extraction || t.lower_begins("image")) {
      show("Image_NodeSEL_Image");
      // Moves the picture down for this page only; the first lines of the function put it back on
      // the next call.
      picture("setten_sel_1")->Top = 320;
      show("setten_sel_1");
      return;
    }
    // The prefix 計算 covers both running a calculation and reading its results.
    if (t.begins("保存") || t.begins("計算") || t.b == "Execute Solver" || t.begins("Read Res"))
      show("Image7");
    if (t.begins("画像の") || t.b == "Copy and Paste (Graphic)") show("copy_paste");
  }();
  // zokusei_2 follows the visibility of the zokusei_1 picture. It is set after the lambda so that
  // it is right on each path, including those that returned early.
  zokusei_2.Visible = picture("zokusei_1")->Visible;
  // Handles waiting messages so the new pictures can be painted at once. Other event handlers may
  // run inside this call, so it stays last, when the page is complete.
  platform::ProcessMessages();
}

const PageLines& guide_shortcut_lines() {
  static const PageLines lines = {
      {5,
       "節点　　：[se][no]　　      節点補間：[sh][hk]　          　節点コピー：[sc][nc][sp][np]"},
      {6, "節点選択：[ss][ns]          節点削除：[sd][nd]　  　        節点マージ：[sm][nm]"},
      {7, "最短補間：[ot][rt][ht][ut]  輪郭補間：[rk][rh][ri]        スムージング：[mz]"},
      {8, "全体系　：[ze][gl]　　        円筒系：[en][cy][et]"},
      {9, "ファイル入力：[fa][fi][fl]"},
      {10, "桁設定  ：[kt]            選択許容値：[ky][tl][to][tr]    節点番号圧縮：[co][at]"},
      {11, "要素　　：[yo][ys][el]    要素コピー：[yc][ec][yp][ep]        要素選択：[ys][es]"},
      {12, "要素削除：[yd][ed]"},
      {13, "材料番号：[zr][ma]    要素属性番号：[zk][re]          要素タイプ番号：[yt][ty]"},
      {14, "Ｒカバー：[rc][ca]    Ｒカバー分割数：[rb][rj]    パラメータファイル名：[pf]"},
      {15, "節点出力：[so]        節点出力カード：[sa][na]          パラメータ警告：[pk]"},
      {16, "要素出力：[yo][eo]    要素出力カード：[ya][ea]   　     パラメータ図示：[pz][zc]"},
      {17, "出力    ：[sy][ou][op]                                      パラメータ：[pa]  "},
  };
  return lines;
}

}  // namespace rv::THELP
