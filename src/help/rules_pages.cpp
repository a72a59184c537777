// The writing-rules pages, the routine-processing pages and the batch-making-file page.
#include <algorithm>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "help/page_lines.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv::THELP {

void write_page(const PageLines& lines) {
  for (const auto& [k, text] : lines) memo_set(k, text);
}

namespace {

using words::J;

// When picture() gives null for a name, the page keeps its text and no picture is shown.
void show_rule_picture(const char* name) {
  if (platform::Image* p = picture(name)) p->Show();
}

// Returned as a std::string so that + can join it to the literals on both sides; two plain
// literals cannot be added.
std::string apostrophe() { return "'"; }

const PageLines kRules = {
    {1, "下記ルールに従い記述してください　　　　　　　　　　 　詳細は「スクリプト説明」「変数」を主として参照願います"},
    {3, "● コンマ「，」区切り　フリーフォーマットで記述します"},
    {4, "● スペースは無視されます　　"},
    {5, "● ダブルクォテーション内のスペースは有効です　　【例】 \"a　　　b\""},
    {6, "● 大文字・小文字　区別は行いません　　　　　　　　　【例】  a　と　A　は同一とみなします"},
    {7, "● ! で始まる文はコメント文となります　  途中から ! をつけることも可能です"},
    {8, "● ダブルクォテーション内の ! はコメントになりません　【例】 出力,\"!NODE\""},
    {9, "● 変数と定数は　①　数値・アルファベット・アンダーバーハイフン　が利用可能　　②半角文字のみ利用可能　です"},
    {10, "● 【整数化】　頭文字　n,k,i,j,m　で始まる変数と定数と配列の値は、整数化されます。　それ以外は実数（倍精度）となります。"},
    {11, "● 【設定例】　パラメータ,snagasa_shoki_10,30"},
    {13, "演算について"},
    {14, "● 四則演算　+-/*　　　　              【例】a=1+(2+3)*2/5 　 ! 変数,a,1+(2+3)*2/5　に同じです"},
    {15, "● べき乗　^　　　　　　              【例】a=2^3"},
    {16, "● 余り　\\　（整数に丸めて計算）       【例】k=7\\3"},
    {17, "● 切捨て　inx　　　　　              【例】a=inx(2.7)"},
    {18, "● 切上げ　inz　　　　　              【例】a=inz(2.1)"},
    {19, "● 小数部　ffn　（負の値も可）         【例】a=ffn(-2.7)"},
    {20, "● 三角関数　sin cos tan cot（度）     【例】a=sin(30)"},
    {21, "● 逆三角関数　asi aco ata（度）       【例】a=ata(1)"},
    {22, "● 値比較　>　    (IF文以外での利用)   【例】a=5>2　   　   　! aは5"},
    {23, "● 値比較　<　    (IF文以外での利用)   【例】a=5<2　   　   　! aは2"},
    {24, "● 節点座標　xxn yyn zzn（指定座標系）  【例】a=xxn(10)"},
    {25, "● 節点座標　xxj yyj zzj（常に全体系）  【例】a=xxj(10)"},
    {26, "● 要素中心座標　xxe yye zze            【例】a=xxe(5)"},
    {27, "● 節点・要素が存在しない時は　-123456789　となります"},
    {29, "● 座標の代入　　　　　　              【例】xxn( 10)=a"},
    {37, "● 配列　 　　　　                     【例】a[1][1]=3 　     ! 配列定義参照"},
    {38, "● 選択節点の座標を順に配列へ          【例】b[nsel]=x"},
    {40, "● snearx　座標に最も近い選択節点（移動も可）"},
    {41, "● menseki　選択要素の面積"},
    {42, "● taiseki　選択要素の体積"},
    {44, "● window_x　window_y　メイン画面の大きさ"},
    {48, "● 要素番号はスクリプトで設定しません"},
    {49, "● 要素番号は作成順に割当てられます"},
    {52, "● 関数やべき乗を含む式の優先順位は通常の計算と異なる事があります　２行に分けて記述して下さい"},
    {53, "  a=1.0+cos(30)"},
    {54, "  a=a^0.5               　　　　　　　 ! a=(1.0+(cos(30))^0.5　 と一行記述と同じ "},
    {55, "  a=array[jarray[1]]              　　 ! 配列は、左記記述不可で注意願います。 　　n=jarray[1]　a=array[n]　と2行で記述します"},
};

// Both settings describe the same kind of steel in two force units, with 1 kgf = 9.81 N. The
// density 7.65E-10 times 9.81 gives 7.50E-09, and 21000 times 9.81 is about 206000, close to the
// 205000 shown. A figure changed in one setting therefore needs its partner changed as well, and
// units_english repeats the same numbers.
const PageLines kUnitsJapanese = {
    {1, "● 座標をmmとする時　重力・固有値計算で単位をそろえる例"},
    {3, "● 設定例１ ●"},
    {4, " ヤング率　 　21000　 kgf/mm^2　       （鉄系）"},
    {5, " 重力加速度 　 9810　 mm/sec"},
    {6, " 密度　　  7.65E-10   kgf・sec2/mm^4　 （鉄系 密度/重力加速度）"},
    {8, "● 設定例２ ●"},
    {9, " ヤング率　　205000　 N/mm2 (MPa)　   （鉄系）"},
    {10, " 重力加速度　　9810　 mm/sec"},
    {11, " 密度　　　7.50E-09   N・sec2/mm^4　　 （鉄系 密度/重力加速度）"},
    {13, "● CalculiX　Y方向の重力の例"},
    {14, "出力,\"*ELSET,ELSET=E_ALL,GENERATE\""},
    {15, "出力,\"1,\"+elemmax+\",1\""},
    {16, "出力,\"*MATERIAL,NAME=MAT1\""},
    {17, "出力,\"*ELASTIC\""},
    {18, "出力,[Young]+\",\"+[Poaso]"},
    {19, "出力,\"*DENSITY\""},
    {20, "出力,[Denst]"},
    {21, "出力,\"*DLOAD\""},
    {22, "出力,\"E_ALL,GRAV,9810,0,-1,0\""},
    {24, "● Nastran　の例"},
    {25, "出力,\"MAT1,1,\"+[Young]+\",,\"+[Poaso]+\",\"+[Denst]"},
    {26, "出力,\"GRAV,1,,9810,0.0,-1.0,0.0\""},
    {41, "● 単位をそろえないと、結果が1000倍などになります"},
};

// Built at each call because the quote marks are joined in at run time. The figures are those of
// kUnitsJapanese, so the two pages have to be changed together.
void units_english() {
  const std::string q = apostrophe();
  write_page({{1, "Using Both S.I. Unit and " + q + "mm" + q + " bring trouble and confusion of unit."},
              {2, "In order to avoid trouble, If User use " + q + "mm" + q +
                      " length then Use of N/mm^2 or Kgf/mm^2 is Reasonable not to use S.I."},
              {3, " *Example of Setting of Young Modure and Gravity and Density*"},
              {4, " (1) kgf/mm^2"},
              {5, "  Young modulus  21000     kgf/mm^2   (steel)"},
              {6, "  Gravity         9810     mm/sec^2"},
              {7, "  Density      7.65E-10    kgf sec^2/mm^4"},
              {9, " (2) N/mm^2"},
              {10, "  Young modulus  205000    N/mm^2 (MPa)   (steel)"},
              {11, "  Gravity         9810     mm/sec^2"},
              {12, "  Density      7.50E-09    N sec^2/mm^4"}});
}

// Looks for the literal at the first, second or third byte of the item, so that an indented entry
// still matches. For " Unit" position 1 compares " U" and fails, and position 2 compares "Un" and
// succeeds. A full-width space takes two bytes in CP932, which is why position 3 is tried too. The
// size test comes first and keeps compare() from starting beyond the end of a short item.
bool un_at(const std::string& b, const char* lit) {
  const std::string& l = J(lit);
  for (std::size_t at = 1; at <= 3; ++at)
    if (b.size() >= at + l.size() - 1 && b.compare(at - 1, l.size(), l) == 0) return true;
  return false;
}

// The table of the writing-rules items; every matching row applies.
void rule_items(const std::string& b) {
  // The lowered copy serves the prefix test for "how". The other tests use the text as it is, so
  // leading spaces, capitals and odd spellings in the literals are part of the key and must equal
  // the list entry byte for byte.
  const std::string lw = words::lower(b);
  const auto is = [&](const char* lit) { return b == J(lit); };
  if (is(" Auto Indent")) {
    write_page({{3, "　If sentence is wrong Auto indent does not work."},
                {4, "　So User can check the Script seeing whether Auto indent works or not."},
                {6, "  Blank of 3(2-Byte) words are used for one indenting."}});
    show_rule_picture("auto_indent");
    return;
  }
  // Needs the memo height that Panel_set_3 has set just before the call. With a tab control 600
  // high and a memo of 150, the guide picture gets 600 - 150 - 12 = 438 px.
  const int guide_height = TabControl1.Height - list_top.Height - 12;
  if (is("記述方法"))
    write_page({{1, "●メイン画面　【表示項目】→【スクリプト表示】　にてスクリプト表示画面が出ます　"},
                {3, "エディターで直接記述　　ガイドを利用して記述"},
                {4, "２つ方法があります"}});
  if (is(" オートインデント")) {
    write_page({{1, " 【スクリプト表示画面】　→【オートインデント】　　で実行"},
                {4, "●　記述ミスの確認になります"},
                {5, "●　IF　文　Loop文　節点移動　でインデントします"},
                {6, "●　IF文などに記述ミスがある場合は、インデントされません"},
                {7, "●　半角スペース３つ分　インデントされます"}});
    // The same picture serves the Japanese and the English entry, so its name appears in both
    // branches.
    show_rule_picture("auto_indent");
  }
  if (is(" 直接記述"))
    write_page({{1, "●　エディターに直接記述します"},
                {4, "①　メイン画面　【表示項目】→【スクリプト表示】"},
                {6, "②　エディターに記述します"},
                {7, "③　保存して実行します"}});
  if (is(" ガイドを利用")) {
    write_page({{1, "●　スクリプトガイドを利用して記述します"},
                {3, " ①   上部の、スクリプトガイド　リスト一覧から、記述したいスクリプトを選択  "},
                {5, " ②   表示された入力欄に値を入れます"},
                {6, " ③   書込む行をクリックすると　書込　ボタンが表示されます"},
                {7, " ④   書込ボタンを押します"},
                {8, "●　スクリプトが記述されます"}});
    // Dereferenced without a null test, unlike in show_rule_picture, because the height must be
    // set before the picture is shown. The name scripw_1 must therefore stay known to picture().
    platform::Image& p = *picture("scripw_1");
    p.Height = guide_height;
    p.Show();
  }
  if (is(" ガイドを利用_2")) {
    write_page({{1, "●　短縮２文字を利用して記述します"}, {3, "●　短縮２文字"}});
    write_page(guide_shortcut_lines());
    write_page({{18, ""},
                {20, " ①-1 上部、スクリプトガイドにて、半角アルファベットで、スクリプトの短縮２文字を入力"},
                {21, " ②   入力欄に値を入れ、書込む行をクリックします"},
                {22, " ③   書込ボタンを押します　　スクリプトが記述されます"}});
    platform::Image& p = *picture("scripw_1");
    p.Height = guide_height;
    p.Show();
  }
  // Tested before クリック, because ダブルクリック contains that word as well and would otherwise get the
  // single-click page. Both are searched anywhere in the item, so leading spaces do not matter
  // here.
  if (b.find(J("ダブルクリ")) != std::string::npos) {
    write_page({{4, "●　エディターの行をダブルクリックすると、上部の入力欄に値が入ります"},
                {5, "●　値を変更します"},
                {6, "●　書込ボタンで書込みます"}});
    show_rule_picture("Image_click_e2");
  } else if (b.find(J("クリック")) != std::string::npos) {
    write_page({{3, "●　エディターの行をクリックすると、エディター下の入力欄に値が表示されます"},
                {4, "●　記述内容の確認に利用します"}});
    show_rule_picture("Image_click_e");
  }
  // A prefix test on the lowered text, so any item beginning with "how" in capitals or small
  // letters gets this summary of both ways of writing.
  if (lw.rfind("how", 0) == 0) {
    write_page({{1, "From the main window  Crick as follows.  Script --> ShowScript  then Script Window appears."},
                {3, "There are two method"},
                {5, "(1) Write down directly"},
                {6, "   1. Write the script in the editor."},
                {7, "   2. Save it and push the start button."},
                {9, "(2) Write down using the guide"},
                {10, "   1. Choose a command in the guide list."},
                {11, "   2. Fill the text boxes."},
                {12, "   3. Click the line to write."},
                {13, "   4. Push the write button."},
                {14, "   5. The script line is written."}});
    show_rule_picture("Image_click_e");
  }
  // Compares the whole item, so " Double Click" does not match here and is left to its own row
  // below.
  if (is(" Click")) {
    write_page({{1, "Click Script then text box located at buttom of the editor will be filed."},
                {2, "Use it to check the script line."}});
    show_rule_picture("Image_click_e");
  }
  if (is(" Double Click")) {
    write_page({{1, "Double Click Script then text box located at top of the editor will be filed."},
                {2, "Change the figures and write the line again."},
                {6, "1. Double click the line."},
                {7, "2. Change the text boxes."},
                {8, "3. Push the write button."}});
    show_rule_picture("Image_dclick_e");
  }
  // The literal keeps the spelling of the item text. Correcting it here alone would leave the
  // entry with a title and no page.
  if (is(" Write down Directry")) {
    write_page({{1, "Write down directly in the editor."},
                {3, "From the main window: Script --> ShowScript."},
                {5, "1. Write the script in the editor."},
                {6, "2. Save it."},
                {7, "3. Push the start button."}});
    show_rule_picture("Image_click_e");
  }
  if (is(" Write down Using Guid")) {
    write_page({{1, "Write down using the guide."},
                {3, "Steps:"},
                {5, "1. Choose a command in the guide list."},
                {6, "2. Fill the text boxes."},
                {7, "3. Click the line to write."},
                {8, "4. The write button appears."},
                {9, "5. Push the write button."},
                {10, "The script line is written."}});
    show_rule_picture("Image_click_e2");
  }
}

}  // namespace

// Chooses between the long pages, which take the full memo height, and the short item pages, which
// leave room for a picture. listbox1_set calls it too, so it must not rely on the rules tab being
// the current one.
void Panel_set_3(const std::string& buf) {
  List_top_shokika();
  // Written after the blanking, which would wipe it, and converted because buf is CP932 while the
  // memo holds UTF-8.
  memo_set(0, platform::cp932_to_utf8(buf));
  if (un_at(buf, "Un")) {
    list_top.Height = full_list_height();
    units_english();
  } else if (un_at(buf, "単")) {
    list_top.Height = full_list_height();
    write_page(kUnitsJapanese);
  } else if (buf == J("スクリプト記述ルール")) {
    list_top.Height = full_list_height();
    write_page(kRules);
  } else if (words::lower(buf).rfind("rule", 0) == 0) {
    // The memo height is not set in this branch; it stays as the caller left it, which is the full
    // height after HELP_SET for the rules tab.
    TForm14::reidai_3(buf);
  } else {
    // Must come before rule_items, which works out its picture height from it. A window 220 high
    // gives 120, and from 250 up the memo stays at 150.
    list_top.Height = std::min(Form.Height - 100, 150);
    rule_items(buf);
  }
  list_top.Show();
  // Repeated by listbox3_set, which also needs it when no page was written; here it serves callers
  // such as listbox1_set.
  place_picture_area();
}

void Panel_set_5(const std::string& buf) {
  List_top_shokika();
  memo_set(0, platform::cp932_to_utf8(buf));
  Panel12.Show();
  show_routine_pictures();
  // Both pictures are dereferenced at once, so teikei_1 and teikei_2 must exist for every routine
  // page, including those without a picture of their own.
  platform::Image& t1 = *picture("teikei_1");
  platform::Image& t2 = *picture("teikei_2");
  list_top.Height = std::min(Form.Height - 100, 350);
  Panel1.Show();
  const std::string lw = words::lower(buf);
  const auto is = [&](const char* lit) { return buf == J(lit); };
  // Swaps the second routine picture for kakudai, which goes to the left edge level with the first
  // one. The first is then moved beside it with a gap of 2 px: a kakudai 200 wide at 3 puts it at
  // 205. It must run after show_routine_pictures, which shows the picture hidden here.
  const auto panel_position = [&] {
    t2.Hide();
    platform::Image& k = *picture("kakudai");
    k.Top = t1.Top;
    k.Left = 3;
    k.Show();
    t1.Left = k.Left + k.Width + 2;
  };
  if (is("定型処理ファイル名称"))
    write_page({{1, "●ファイル名　PrePost_1 ～ PrePost_15　のスクリプトがフォルダ内に存在すると、自動的にボタン出現します。"},
                {3, "１） ファイル名が、PrePost_+半角数値ならば、プリポスト定型処理用スクリプトとみなします"},
                {4, "２） PrePost_1 ～ PrePost_15　 まで設定できます"},
                {5, "３） 形状作成スクリプトが存在するフォルダ内に作成して下さい　"},
                {8, "４） 拡張子は .kva です"},
                {10, "５） 「ボタン名」「アイテム」「節点選択」「要素選択」「描画」 を記述します"},
                {11, "６） 選択項目に応じた、抽出描画を行う場合、「アイテム」　if文 を記述します"},
                {12, "●編集"},
                {13, "Ａ） スクリプト編集画面で、「スクリプト登録-6」　にて読込実施します　"},
                {16, "Ｂ） スクリプト編集画面で、右部　「6を実行」（下図右部赤線）を有効化、編集作業を行います"},
                {18, "Ｃ） 保存してボタンを押すと実行します"},
                {19, "●ボタンの色"},
                {22, "Ⅰ） 表示項目 → カラーパレット　"},
                {24, "Ⅱ） ボタン４が　定型処理ボタン色　ボタン５がアイテム色です。 　(登録19～24　登録25～30のボタン色と共用)"},
                {25, ""}});
  if (is("定型処理処理スクリプト記述方法"))
    write_page({{2, "ボタン名  アイテム  節点選択  要素選択  全体系  円筒系"},
                {3, "if   loop　　変数（等式記述）　　 描画"},
                {4, "が利用できます"}});
  if (is("定型処理パネルの位置")) {
    write_page({{1, "　（トップ右下　または　トップ左）"},
                {3, "定型処理パネルをマウス移動させ、画面左上　または　右に設置可能です"}});
    panel_position();
  }
  if (lw.rfind("name", 0) == 0) {
    const std::string q = apostrophe();
    write_page({{2, "Name of Prepost Script file must be " + q + "Prepost_" + q +
                        "+Number.  Such as Prepost_1 Prepost_2 Prepost_3"},
                {3, "Such as Prepost_1 Prepost_2 Prepost_3 are O.K.  Number must be less than 18."}});
  }
  if (lw.rfind("butt", 0) == 0)
    write_page({{2, "Button name is as much as you like.  Please use double quotation"},
                {3, "Buttonname,\"Sellect 0 to 10\""},
                {5, "Without double quotation blunk may elminated."}});
  // These lines come from english_draw_lines(), which is declared in page_lines.h for other pages
  // too, so an edit there changes each page that uses it.
  if (lw == "draw") write_page(english_draw_lines());
  if (lw.rfind("how", 0) == 0)
    write_page({{2, "Use Gui of Script Window Menu."},
                {3, "Script File --> Make New Script --> PrePost Button Custmize"},
                {4, "Otherwise Rename Prepost script file that already exist."}});
  if (lw.rfind("folda", 0) == 0)
    write_page({{2, "Prepost Script file must be located at same folda which Script for Modeling are located."}});
  // The last letter narrows the prefix test: "Location of Panel" ends in l and matches, while
  // "Location of Script" does not.
  if (lw.rfind("location", 0) == 0 && !lw.empty() && lw.back() == 'l') {
    write_page({{2, "Left side otherwise Rightside"},
                {3, "Location can be changed by Clicking and moving PrepostButtonPanel"},
                {5, "On a wide screen the panel may stay at the right of the main window."}});
    panel_position();
  }
  // Hands over the original text and not the lowered copy, so the command explanation gets the
  // word as the list spells it.
  if (lw == "if") show_setumei_text(buf);
  if (is("描画") || words::begins(buf, J("アイ")) || words::begins(buf, J("ボタ"))) Set_byouga_help();
  if (is("要素選択") || lw.rfind("elemse", 0) == 0) TForm14::youso_sentaku();
  if (is("節点選択") || lw.rfind("nodese", 0) == 0) TForm14::setten_sentaku();
  if (is("変数") || lw.rfind("temp", 0) == 0) show_setumei_text(buf);
  place_picture_area();
}

const PageLines& english_draw_lines() {
  static const PageLines lines{
      {2, "User can set Draw node otherwise Draw element setting Number from 1 to 4."},
      {4, "Draw,1  Draw only sellected nodes."},
      {5, "Draw,2  Draw both unsellected Black colored nodes and selleted Red colored nodes."},
      {6, "Draw,3  Draw only sellected elements."},
      {7, "Draw,4  Draw both unsellected Black colored elements and selleted Red colored elements."}};
  return lines;
}

void Panel_set_6(const std::string&) {
  List_top_shokika();
  if (ui_english)
    write_page({{0, "Batch Making File: the user controls batch jobs through this file."},
                {1, "In case of ABAQUS　NEINASTRAN　NISA  user dont have to use Batch making File."},
                {3, "*** Setting  Batch Making File."},
                {4, " Name of Batch Making File. Latter 4 words must be (.txt).  So such as batch_make_marc.txt is OK. "},
                {5, " Name of Batch Making File must be swritten at Item-3"},
                {6, " Slover,marc,.dat,batch_make_marc.txt,  (Example)"},
                {8, " Batch Making File must be located in C:\\VEVUDUVID\\RODARUVUR"},
                {10, "1st Line  brunk"},
                {11, "2nd Line  write down the name of Batch File. run_h.bat (latter 4 words must be bat)"},
                {12, "3rd Line  brunk"},
                {13, "from 4th Line  write down Batch Making Script"},
                {15, "aat_1   transport to solver input file(with    later 4 words ) (made from script)."},
                {16, "aat_2   transport to solver input file(without later 4 words ) (made from script)."},
                {17, "aat_3   transport to solver input file(with    later 4 words ) (Full path) (made from script)."},
                {18, "aat_4   transport to solver input file(without later 4 words ) (Full path) (made from script)."},
                {19, "dname   the folder of the solver input file without the last backslash."},
                {20, "dnamy   the folder of the solver input file with the last backslash."},
                {22, "The last line of the batch must write the size of the results:"},
                {23, "dir \"result file\" > \"C:\\VEVUDUVID\\ktdir.out\""},
                {24, "When C:\\VEVUDUVID\\ktdir.out exists the run is taken as finished."},
                {26, "end  at the last line of the Batch Making File."},
                {30, "*** Example for Marc"},
                {31, ""},
                {32, "run_h.bat"},
                {33, ""},
                {34, "call run_marc -j aat_4 -b n"},
                {35, "dir \"aat_2.t19\" > \"C:\\VEVUDUVID\\ktdir.out\""},
                {36, "end"},
                {38, ""}});
  else
    write_page({{0, "バッチ編集ファイル　：　ANSYS　NASTRAN　などのソルバーを、ユーザーが記述したバッチにより本プログラムから実行します"},
                {1, "★　ABAQUS　NEINASTRAN　NISA　の場合は本設定は不要です"},
                {4, "バッチ編集ファイル名は、スクリプトの「計算ソフト設定」③で設定します。"},
                {5, "【例】"},
                {6, "計算ソフト,marc,.dat,batch_make_marc.txt,"},
                {8, "ファイル名の最後４文字は　.txt　とします"},
                {11, "【４】バッチ編集ファイルは フルパスで　 C:\\VEVUDUVID\\RODARUVUR\\batch_make_marc.txt  　などとなります"},
                {13, "ワークフォルダ下の\\RODARUVUR　に置きます。　（ C:\\VEVUDUVID\\RODARUVUR がデフォルト）"},
                {14, "●　バッチ編集ファイルの記述"},
                {17, "１行目：空欄　又は　nyuuryoku　又は　ワークフォルダ（フルパス）を記述　　(nyuuryokuと記述　かつ　２行目フルパス指定しない時、入力ファイル保存フォルダにバッチファイル作成)"},
                {18, "２行目：バッチファイル名を書きます（最後は.bat　フルパスも可　フルパスでない場合はワークフォルダにバッチファイル作成)"},
                {19, "３行目：空欄"},
                {20, "４行目以降にバッチ内容を記載"},
                {24, "【１】 end　を最後に記述します"},
                {25, "【２】 下記スペルは計算入力ファイルやフォルダ名に置き換えられます"},
                {26, "aat_1  計算入力ファイル（フルパス拡張子つき）"},
                {27, "aat_2  計算入力ファイル（フルパス拡張子なし）"},
                {28, "aat2h  計算入力ファイル（フルパス拡張子なし ファイル名最後一文字をh に置き換える）"},
                {29, "aat2s  計算入力ファイル（フルパス拡張子なし ファイル名最後一文字をs に置き換える）"},
                {30, "aat_3　計算入力ファイル（ファイル名のみ拡張子つき）"},
                {31, "aat_4　計算入力ファイル（ファイル名のみ拡張子なし）"},
                {32, "aat4h  計算入力ファイル（ファイル名のみ拡張子なし ファイル名最後一文字をh に置き換える）"},
                {33, "aat4s  計算入力ファイル（ファイル名のみ拡張子なし ファイル名最後一文字をs に置き換える）"},
                {34, "                       （★ aat を　bbt  とすると　一つ前の計算入力ファイルに対し　置換えを行います。★）"},
                {35, "dname　計算入力ファイルのフォルダ名（フルパス最後\\なし）"},
                {36, "dnamy　計算入力ファイルのフォルダ名（フルパス最後\\あり）"},
                {40, "バッチファイル最終行は　dir * > C:\\VEVUDUVID\\ktdir.out として ワーク（C:\\VEVUDUVID）内 ktdir.out に生成データ容量を記述させる必要あり"},
                {41, "             　  　 　　　　*　は計算結果　（datファイルなど）"},
                {42, "計算開始時に　C:\\VEVUDUVID\\ktdir.out　があれば削除します"},
                {44, "C:\\VEVUDUVID\\ktdir.out　が存在 → バッチ計算終了とみなし、次の処理に移ります"},
                {46, "●　MARCの場合のバッチ編集ファイル例"},
                {47, "  　(例では run_h.batはワークフォルダ　C:\\VEVUDUVID　に作成されます)"},
                {48, ""},
                {49, "run_h.bat"},
                {50, ""},
                {51, "call run_marc -j aat_4 -b n"},
                {52, "dir \"aat_2.t19\" > \"C:\\VEVUDUVID\\ktdir.out\"             !バッチ最終行は生成データ容量をC:\\VEVUDUVID\\ktdir.outに記述"},
                {53, "end"}});
  // Runs for both languages, since each branch above is a single statement.
  place_picture_area();
}

}  // namespace rv::THELP
