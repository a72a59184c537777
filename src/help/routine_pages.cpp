// The routine-processing pages, the supplement for the item, button-name and draw commands,
// and the batch-making-file page.
#include <algorithm>
#include <utility>
#include <vector>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv::THELP {

namespace {

using words::J;
using Lines = std::vector<std::pair<int, const char*>>;

void write(const Lines& lines) {
  for (const auto& [k, text] : lines) memo_set(k, text);
}

const Lines kColourNote = {
    {40, "●　ボタンの色"},
    {41, "Ⅰ） 表示項目 → カラーパレット　"},
    {42, "Ⅱ） ボタン４が　定型処理ボタン色　ボタン５がアイテム色です。 　(登録19～24　登録25～30のボタン色と共用)"},
};

const Lines kItemSupplement = {
    {1, "定型処理パネルにおいて　選択項目　又は　テキストボックス　を表示入力させる"},
    {2, "①　ブランク　又は　数値(1か2)　又は　1-num　2-num　の時　選択項目を設定する"},
    {3, "①　1-text 2-text の時　テキストボックスを設定する　"},
    {4, "k1=e_item_x1  k2=e_item_x2 　等で　設定項目を変数化する。 c=e_text_x1 d=e_text_x2 でテキストボックス数値を利用する"},
    {7, "●選択項目　①　ブランク又は1　１つ目の選択項目　　2　２つ目の選択項目　　Num　数値の選択項目"},
    {8, "②以降　選択項目を　ダブルクオテーションで囲い設定する"},
    {12, "●テキストボックス"},
    {13, "① text　又は　2-text　とする"},
    {14, "② 初期値を、ダブルクオテーションで囲い設定する"},
    {15, "【例１】"},
    {16, "ボタン名,\"座標で選択\"            !ボタンの表示"},
    {17, "アイテム,,\"x\",\"y\",\"z\"           !１つ目の選択項目　x y z （アイテム,1,… と同じ）"},
    {18, "アイテム,2,\"A\",\"B\",\"C\",\"D\"      !２つ目の選択項目　A B C D"},
    {19, "アイテム,text,\"20\"              !１つ目のテキストボックス　初期値20　（1-text と同じ）"},
    {20, "アイテム,2-text,\"1\"             !２つ目のテキストボックス（１つ目の右）初期値1"},
    {21, "j=e_item_x1                      !１つ目の選択項目の番号（1番目の項目で1）"},
    {22, "k=e_item_x2                      !２つ目の選択項目の番号"},
    {23, "n=e_item_n1                      !１つ目の選択項目の項目数"},
    {24, "S=e_text_x1                      !１つ目のテキストボックスの値"},
    {25, "T=e_text_x2                      !２つ目のテキストボックスの値"},
    {26, "If,j=1,then,要素選択,n,x,0,s,"},
    {27, "If,j=2,then,要素選択,n,y,0,s,"},
    {28, "If,j=3,then,要素選択,n,z,0,s,"},
    {29, "描画,3,"},
    {32, "【例２　数値の選択項目】"},
    {33, "アイテム,Num,1,7,1                 !●1,2,3,4,5,6,7    　    が選択項目となる"},
    {34, "アイテム,Num,1,6,1,\"0\",\"A\",\"B\"     !●1～6　0 A B が選択項目となる"},
    {35, "アイテム,Num,1,7,2,20,22,1,\"A\",\"B\" !●1,3,5,7,20,21,22,A,B が選択項目となる"},
    {36, "d=e_item_d1　                      !●選択項目数値が、dとなる　（選択項目が　文字でなく数値となるように注意)"},
};

const Lines kButtonSupplement = {
    {1, "定型処理パネルにおいて、　ボタン表示する文字(ボタン名称)を、設定します"},
    {2, "スクリプト　Prepost_1～Prepost_15　で利用　　『描画』と、セットで利用"},
    {3, "①　ボタン名を、ダブルクォテーションで囲って記述"},
    {4, "【例】 ボタン名,\"座標で選択\""},
    {9, "●　ボタンの色"},
    {10, "Ⅰ） 表示項目 → カラーパレット　"},
    {11, "Ⅱ） ボタン４が　定型処理ボタン色　ボタン５がアイテム色です。 　(登録19～24　登録25～30のボタン色と共用)"},
};

const Lines kDrawSupplement = {
    {0, "描画, パターン１(①=1～4を設定)　　パターン２（①=Scale）　　パターン３（①=focus）　パターン４（①=angle）"},
    {2, "①　１～4を設定します　1,2は節点描画　3,4は要素描画"},
    {3, "②　RealまたはTYPE　またはMATを指定　選択要素が色分け表示されます　未指定では全色同じカラー"},
    {4, "③　JPEGファイル名を指定すると画像ファイルを作成します（フルパスでない時はワークフォルダ C:\\VEVUDUVID）"},
    {5, "　　拡張子は .jpg 又は .jpeg　　主にバッチでのモデル作成に利用します"},
    {8, "描画,1　 !　選択節点のみ　　　を描画"},
    {9, "描画,2　 !　選択要素を赤とし色分描画"},
    {10, "描画,3　 !　選択要素のみ　　　を描画"},
    {11, "描画,4　 !　選択要素を赤とし色分描画"},
    {13, "描画,3,real,Elempic_1.jpeg　 !　選択要素のみ描画　REAL値で色分け"},
    {14, "描画,4,mat ,Elempic_2.jpeg 　!　選択要素をMATで色分描画　それ以外はカラーパレットでの指定色で描画"},
    {21, "描画,scale,3　 　  ! 拡大率を３に設定"},
    {22, "描画,scale,auto,1　! 拡大率を、描画対象域に対し自動設定　　　（描画,scale,auto,2 なら全体域に対し自動設定）"},
    {23, "描画,focus,auto,1　! フォーカスを、描画対象域に対し自動設定  （描画,scale,auto,2 なら全体域に対し自動設定）"},
    {24, "描画,Angle,0,90,0  ! 角度（視点）を設定(0,90,0)"},
};

}  // namespace

void Set_byouga_help() {
  // In CP932 each of these characters takes two bytes, so four bytes are the first two characters:
  // アイテム is cut to アイ. The same cut in UTF-8 would split a character. An empty title matches no
  // table.
  const std::string head = platform::utf8_to_cp932(memo_line(0)).substr(0, 4);
  if (head == J("アイ")) {
    write(kItemSupplement);
    write(kColourNote);
  } else if (head == J("ボタ")) {
    write(kButtonSupplement);
  } else if (head == J("描画")) {
    write(kDrawSupplement);
  }
}

}  // namespace rv::THELP
