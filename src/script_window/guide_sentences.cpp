/*
 * Turns a command word into a one-sentence guide to its inputs and shows it in the status bar,
 * with marker labels moved to the commas, and in the help window's memo. Panel_set calls
 * Panel_set_only, which converts the CP932 word, asks guide_sentence and stores the sentence in
 * the first status panel. Panel_set then reads the text back from that panel and has
 * guide_memo_lines split it for the memo, so the two steps must run in this order. Rules and
 * sentences are UTF-8, which is why the conversion comes before the lookup.
 */
#include "script_window/guide_sentences.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"

namespace rv::TForm2 {

namespace {

// The comparison is exact, so a word that may be written with a half-width or a full-width letter
// needs both forms in the list, as Rカバー and Ｒカバー have.
bool is(const std::string& w, std::initializer_list<const char*> texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return w == t; });
}
bool starts(const std::string& w, std::initializer_list<const char*> texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return words::begins(w, t); });
}
bool ends(const std::string& w, const char* text) { return words::ends(w, text); }

// The characters of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    // The first byte tells the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
    // otherwise four. タ begins with 0xE3 and takes three. This needs well-formed UTF-8 that starts
    // on a character boundary; a text cut short gives a shorter last piece, because substr stops
    // at the end.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(text.substr(k, n));
    k += n;
  }
  return out;
}

// Kept out of the rule table because guide_sentence returns it before any rule is tried.
const char* const kParameterFile =
    " パラメータファイル名（拡張子を含め9～30文字　最初の文字は - 又は _　最後の4文字は .txt）,　。"
    "パラメータの値をファイルから読込みます。ファイルはスクリプトと同じフォルダに置きます。";

struct GuideRule {
  // w is the word as given, for exact spelling; t is the same word in lower case, so that LOOP and
  // loop meet the same rule. A test reads whichever of the two it needs.
  std::function<bool(const std::string& w, const std::string& t)> test;
  // Points to a string literal, which lives as long as the program, so nothing has to own or free
  // it.
  const char* sentence;
};

// The rules in the order they are tried; every match writes its sentence, the last one stays.
const std::vector<GuideRule>& rules() {
  // Since the last match stays, a general rule must stand above the special one that overrides it:
  // loopend passes the loop rule first and its own next, and 節点座標補間 passes the rule for words
  // ending in 補間 before its own. A later rule that must not override has to exclude the word
  // itself: the パラメ rule leaves out words ending in 告, or パラメータ警告 would lose its warning sentence.
  // The table is built on the first call and kept, so the returned reference stays valid.
  static const std::vector<GuideRule> table = {
      {[](auto& w, auto&) { return w == "描画"; },
       "1～4を入力　1=選択節点のみ描画　2=選択節点を赤で描画　3=選択要素のみ描画　4=選択要素を赤描画"},
      {[](auto& w, auto&) { return starts(w, {"!"}); },
       "!で始まる行はコメント文となります。　スクリプト実行文の後に記述し、途中からコメント文にすることも可能です"},
      {[](auto&, auto& t) { return starts(t, {"loop"}); },
       "等式１,    等式２,    ステップ数,　　loop～loopend間に記述された文を、変数をステップ値でインクリメント処理実行します。等式１,等式２は同一変数の等式となります。"},
      {[](auto&, auto& t) { return starts(t, {"loopend"}); },
       " loop～loopend間に記述された文を繰返し実行します。loopend　には入力はありません。"},
      {[](auto& w, auto&) { return starts(w, {"スクリプトバ", "データバ"}); },
       " スクリプトバージョン,　初回起動時に何番目のquitで停止するか,　画面の縦がZ軸の時 Z,　視点ボタン１の表示名,　視点ボタン２,　視点ボタン３,　視点ボタン４,　視点ボタン５,　視点ボタン６,　。スクリプトの最初に記述します。"},
      {[](auto&, auto& t) { return t == "if"; },
       " 条件式（例　a>=1）,　then,　実行文,　。条件が成り立つ時に実行します。実行文を省略すると　endif　までの文を実行します。"},
      {[](auto& w, auto&) { return starts(w, {"節点番号圧"}); },
       " 最初の番号,　（未使用）,　順序（節点番号と同じ）,　,　最初の番号を入れる変数名,　最後の番号を入れる変数名,　。節点番号を詰めて付け直します。節点セットも新しい番号になります。"},
      {[](auto& w, auto&) { return starts(w, {"選択許容", "座標許容"}); },
       " 座標による選択の許容値,　,　寸法係数,　。節点選択のnear・line等、座標による選択の判定に用います。"},
      {[](auto&, auto& t) { return t == "endif"; }, " If　文で実行する範囲の終わりを示します。入力はありません。"},
      {[](auto&, auto& t) { return t == "goto"; }, " 飛び先のラベル,　。ラベルの行へ飛び、その次の行から実行を続けます。"},
      {[](auto&, auto& t) { return t == "end"; }, " スクリプトの終わりを示します。これより後の行は実行されません。"},
      {[](auto&, auto& t) { return t == "quit"; },
       " スクリプトの実行をここで停止します。モデルを途中まで作成して確認する時に用います。"},
      {[](auto& w, auto&) { return starts(w, {"出力メ"}); },
       " メイン画面に出力メニューを表示します。入力はありません。"},
      {[](auto& w, auto&) { return starts(w, {"要素並"}); },
       " 並べ替えの方法,　最初の番号,　増分,　。要素番号を並べ替えます。"},
      {[](auto& w, auto&) { return (starts(w, {"パラ"}) && ends(w, "警告")) || w == "定数置換"; },
       " パラメータ,　作業変数,　。作業変数の値がパラメータの入力値と異なる時、メイン画面のパラメータに警告の印を付けます。"},
      {[](auto& w, auto&) { return w == "要素角度チェック"; },
       " 許容角度（又は hidari）,　最短辺長さ,　3 で続行,　。選択要素の角度と辺の長さを調べ、不適格な要素があれば警告して停止します。"},
      {[](auto& w, auto&) { return w == "定数設定"; },
       " パラメータ名,　既定値,　。メイン画面から値を変更できるパラメータを設定します。"},
      {[](auto& w, auto&) { return starts(w, {"パラメ"}) && !ends(w, "告"); },
       " パラメータ名（n,k,i,j,m で始まる時　整数）,　既定値,　。パラメータはメイン画面のパラメータ画面で値を変更できます。"},
      {[](auto& w, auto&) { return ends(w, "図示"); },
       " パラメータ,　説明文,　。パラメータの数値をクリックした時、メイン画面左上に説明を表示します。"},
      {[](auto& w, auto&) { return starts(w, {"部位"}); },
       " \"見出し\",　パラメータ１,　パラメータ２,　パラメータ３,　パラメータ４,　パラメータ５,　パラメータ６,　パラメータ７,　。見出しの下にパラメータを並べ、メイン画面から変更できるようにします。"},
      {[](auto& w, auto&) { return ends(w, "変更"); },
       " \"見出し\",　パラメータ１,　パラメータ２,　パラメータ３,　パラメータ４,　パラメータ５,　パラメータ６,　。見出しの下にパラメータを並べ、メイン画面から変更できるようにします。"},
      {[](auto& w, auto&) { return is(w, {"変数設定", "変数"}); },
       " 変数名（n,k,i,j,m で始まる時　整数）,　値,　追加入力,　。変数に値を設定します。　a=10　のように等式でも設定できます。"},
      {[](auto& w, auto&) { return is(w, {"配列定義", "配列設定"}); },
       " 配列名,　１次の大きさ,　２次の大きさ,　３次の大きさ,　。３次元までの配列を定義します。"},
      {[](auto& w, auto&) { return w == "配列並替"; },
       " 配列名,　順序（1 昇順　-1 降順）,　最初の添字,　最後の添字,　。配列の値を並べ替えます。"},
      {[](auto& w, auto&) { return w == "円筒座標"; },
       " 中心X,　中心Y,　中心Z,　軸の向きX,　軸の向きY,　軸の向きZ,　。以後の座標を　R　θ　Z　で入力します。"},
      {[](auto& w, auto&) { return w == "円筒系"; },
       " 中心X,　中心Y,　中心Z,　軸の向きX,　軸の向きY,　軸の向きZ,　。円筒座標系に切替えます。以後の座標は　R　θ（度）　Z　です。"},
      {[](auto& w, auto&) { return is(w, {"全体座標", "全体系"}); },
       " 全体座標系（X　Y　Z）に戻します。入力はありません。"},
      {[](auto& w, auto&) { return is(w, {"項目設定", "項目"}); },
       " 項目名,　値１,　値２,　値３,　。メイン画面の項目を設定します。"},
      {[](auto& w, auto&) { return w == "節点移動"; },
       " start 又は end,　。節点移動,start　から　節点移動,end　の間で選択節点を移動します。end の前の行が新しい座標（xmot ymot zmot が元の座標）です。"},
      {[](auto& w, auto&) { return w == "節点"; }, " 節点番号,        X    ,   Y   ,   Z ,　      を入力して下さい。"},
      {[](auto& w, auto&) { return is(w, {"節点のコピー", "節点コピー"}); },
       " コピー数,　節点番号増分,　コピー元の最初の節点,　コピー元の最後の節点,　刻み,　X増分,　Y増分,　Z増分,　座標間隔比,　最初の番号の変数名,　最後の番号の変数名,　要素同時作成（1～4）,　。m　は元の座標のまま　k　は最後の値です。"},
      {[](auto& w, auto&) { return ends(w, "補間"); },
       " 端の節点１,　端の節点２,　作成数,　最初の番号,　番号増分,　座標間隔比,　繰返数,　刻み,　j（円筒系でも直線）,　。２節点の間に節点を補間します。⑫に1～4でシェル要素を同時作成します。"},
      {[](auto& w, auto&) { return w == "節点座標補間"; },
       " 端の節点１,　端の節点２,　作成数,　最初の番号,　。２節点の座標の間に節点を作成します。"},
      {[](auto& w, auto&) { return w == "対称コピー"; },
       " コピー元の最初の節点（又は sall）,　コピー元の最後の節点,　番号増分,　鏡面のX,　鏡面のY,　鏡面のZ,　。X Y Z いずれかの鏡面で対称にコピーします。"},
      {[](auto& w, auto&) { return w == "最短補間"; },
       " 0 時計回り（既定）　1 最短の向き,　。円筒系で次の節点補間を行う向きを決めます。"},
      {[](auto& w, auto&) { return w == "要素属性番号"; },
       " 属性番号,　対象（sall　番号範囲　最後のN要素）,　範囲の終わり,　。以後の要素又は対象の要素に属性番号（e_real）を設定します。"},
      {[](auto& w, auto&) { return w == "材料番号"; },
       " 材料番号,　対象（sall　番号範囲　最後のN要素）,　範囲の終わり,　。以後の要素又は対象の要素に材料番号（e_mat）を設定します。"},
      {[](auto& w, auto&) { return w == "要素タイプ番号"; },
       " タイプ番号,　対象（sall　番号範囲　最後のN要素）,　範囲の終わり,　。以後の要素又は対象の要素にタイプ番号（e_type）を設定します。"},
      {[](auto& w, auto&) { return w == "補間座標系"; },
       " 軸（1 X　2 Y　3 Z）,　。次の節点補間だけに働く軸を設定します。"},
      {[](auto& w, auto&) { return w == "計算ソフト"; },
       " ソフト名,　拡張子,　バッチ編集ファイル,　２つ目の出力,　nocheck,　スクリプト数,　nyuuryoku,　。保存する計算ソフトの形式を設定します。"},
      {[](auto& w, auto&) { return w == "接続要素作成"; },
       " 節点１,　節点２,　属性番号,　。２つの節点を結ぶ要素を作成します。"},
      {[](auto& w, auto&) { return w == "面要素作成"; },
       " 面番号,　属性番号,　。選択要素の面に面要素を作成します。"},
      {[](auto& w, auto&) { return w == "桁設定"; },
       " 桁数(実数に適応) , 　　指数部桁数,　　 ,　　桁数(整数に適応) ,    n,i,j,k,m　で始まる文字は整数とみなします。要素関連値（e_num　e_matなど）整数とみなします。nで始まりますが、nodexは実数となります。整数桁数は　正：0で埋め出力　負：ブランクで埋め出力です。"},
      {[](auto& w, auto&) { return w == "出力"; },
       " 出力する文字列又は数値,　。文字列はダブルクォテーションで囲みます。出力データの中に１行を書き出します。"},
      {[](auto& w, auto&) { return w == "節点出力"; },
       " カード番号,　式,　。節点出力カードで設定した書式で節点を出力します。"},
      {[](auto& w, auto&) { return w == "節点出力"; },
       " \"①見出し\",　\"②節点番号の書式\",　\"③X座標の書式\",　\"④Y座標の書式\",　\"⑤Z座標の書式\",　。５つの部分をダブルクォテーションで囲み、節点の出力書式を設定します。"},
      {[](auto& w, auto&) { return w == "節点出力カード"; },
       " カード番号（6まで）,　n_num nodex nodey nodez n_temp 等を用いた式,　。節点を出力する１行の書式を設定します。"},
      {[](auto& w, auto&) { return w == "要素出力カード"; },
       " カード番号（4まで）,　e_num e_real e_type e_mat elm1～elm8 等を用いた式,　,　,　要素の種類,　。要素を出力する１行の書式を設定します。"},
      {[](auto& w, auto&) { return w == "要素出力"; },
       " 要素出力語,　カード番号,　。要素出力カードで設定した書式で要素を出力します。"},
      {[](auto& w, auto&) { return w == "節点選択"; },
       " n-新規　a-追加　r-選択 　d-除外　alld-全体から除外　all-全選択　seall-選択要素を構成する節点を選択 　　rev-反転　,。n-節点　xyz-座標　near-最も近い節点を選択,　最低値　, 　最大値 ,　　（中間値） ,　(2番目=nearなら3～5はx-y-z値指定)"},
      {[](auto& w, auto&) { return w == "要素選択"; },
       " n-新規　a-追加　r-選択　d-除外　all-全選択　rev-反転,　e-要素番号　real mat type-属性,　最低値,　最大値,　,　,　,　。条件に合う要素を選択します。"},
      {[](auto& w, auto&) { return w == "節点削除"; },
       " １番目を、sall　としてください　選択節点を削除します。 【事前に、節点選択コマンドで節点を選択しておく必要があります。】"},
      {[](auto& w, auto&) { return w == "要素削除"; },
       " sall,　1 選択がない時は飛ばす,　1 要素セットの要素も削除,　。選択要素を削除します。【事前に、要素選択コマンドで要素を選択しておく必要があります。】"},
      {[](auto& w, auto&) { return w == "円筒穴設定"; },
       " 穴の直径,　周方向分割数,　中心の節点,　。円筒の穴を設定します。"},
      {[](auto& w, auto&) { return w == "円筒カバー２"; },
       " 最初の節点番号,　分割数,　属性番号,　。円筒系の中心と選択節点で円のカバーを作成します。"},
      {[](auto& w, auto&) { return is(w, {"Ｒカバー", "Rカバー"}); },
       " 外側のフィレットSR,　最初の節点番号,　rev 又は x,　分割頂点,　90 180 360,　端の節点１,　端の節点２,　最初の節点を入れる変数名,　最後の節点,　最初の要素,　最後の要素,　フィレット端,　。選択節点を弧とし、円筒系の中心を中心として円・半円・扇を作成します。【事前に円筒系と節点選択が必要です】"},
      {[](auto& w, auto&) { return is(w, {"Rカバー分割数", "Ｒカバー分割数"}); },
       " フィレット分割数,　直線部分割数,　比率（0.6～2.0）,　角度,　,　90度 180度の弧の分割数をそろえる,　。次のRカバーの分割数を設定します。"},
      {[](auto& w, auto&) { return w == "円筒カバー"; },
       " 最初の節点番号,　分割数,　属性番号,　。円筒系の中心と選択節点で円のカバーを作成します。"},
      {[](auto& w, auto&) { return w == "円筒分割数"; },
       " 周方向分割数,　半径方向分割数,　,　,　。次の円筒作成の分割数を設定します。"},
      {[](auto& w, auto&) { return w == "円筒作成"; },
       " 直径,　長さ,　周方向分割数,　長さ方向分割数,　,　。円筒系の中心に円筒を作成します。"},
      {[](auto& w, auto&) { return w == "節点マージ"; },
       " 距離（ブランク:選択許容値）,　0 常に　1 保存時のみ,　。選択節点のうち距離以内の節点を一つにします。番号の小さい節点が残ります。"},
      {[](auto& w, auto&) { return w == "要素マージ"; },
       " 常にマージ=0　保存時のみマージ=1,　　属性タイプ,　重なり部番号指定（-1なら除去、正なら第1第2重なり部は指定属性になる),第2領域番号値。第2領域は複数指定可能。【事前に第１領域を選択しておく必要があります　１番目=空欄で常にマージ】"},
      {[](auto& w, auto&) { return w == "重複節点削除"; },
       " 距離（ブランク:選択許容値）,　0 常に　1 保存時のみ,　。同じ位置の節点を一つにします。"},
      {[](auto& w, auto&) { return w == "ファイル入力"; },
       " ファイル名,　,　形式（calculix abaqus frontistr marc）,　。スクリプトファイル又はメッシュデータを読込みます。"},
      {[](auto& w, auto&) { return w == "要素"; },
       " 節点番号-1，　節点番号-2, 　節点番号-3,　節点番号-4,　節点番号-5, 　節点番号-6, 　節点番号-7, 　節点番号-8。要素を構成する節点番号を順に入力します。"},
      {[](auto& w, auto&) { return is(w, {"要素コピー", "要素のコピー"}); },
       " コピー数,　節点番号増分,　最初の要素,　最後の要素,　-1 降順,　real mat type,　コピー毎の増分,　。要素をコピーします。shellsolid　等でシェルをソリッドに変換します。"},
      {[](auto& w, auto&) { return starts(w, {"エラー"}); },
       "　エラー警告文をダブルクォテーションで囲み記述します　　　【エラー警告をメイン画面に出し、スクリプト実行を停止させます】"},
      {[](auto& w, auto&) { return w == "高速処理"; },
       " 1 高速処理　0 通常,　。高速処理ではメッセージと描画を省いて実行します。"},
  };
  return table;
}

void set_memo_line(std::vector<std::string>& lines, std::size_t k, const std::string& text) {
  // Writes only into lines the memo already has; a piece beyond its last line is dropped and the
  // memo does not grow.
  if (k < lines.size()) lines[k] = text;
}

}  // namespace

std::string guide_sentence(const std::string& w) {
  const std::vector<std::string> ch = characters(w);
  // パラメータファイル has タ, フ and ァ as characters 4 to 6, counted from 0, and is recognised by these
  // alone. The return has to come before the rules, because the word also begins with パラメ and
  // would get the sentence for a plain parameter. The size test keeps the three indexes in range.
  if (ch.size() >= 7 && ch[4] + ch[5] + ch[6] == "タファ") return kParameterFile;
  const std::string t = words::lower(w);
  std::string sentence;
  // The loop does not stop at a match, which is what lets a later rule win. With no match the
  // sentence stays empty, and Panel_set_only takes that as an unknown word.
  for (const GuideRule& r : rules())
    if (r.test(w, t)) sentence = r.sentence;
  return sentence;
}

std::vector<int> guide_dot_places(const std::string& sentence, int limit) {
  std::vector<int> places;
  const std::vector<std::string> ch = characters(sentence);
  // Places count characters, not bytes, so a Japanese letter and a Latin one both move the dot by
  // 10. A comma as the tenth character gives 10 * 10 - 26 = 74, or the limit if that is smaller. A
  // full-width comma is not counted. The stop at eight places matches the eight labels that
  // Panel_set_only indexes with the result.
  for (std::size_t p = 0; p < ch.size() && places.size() < 8; ++p)
    if (ch[p] == ",") places.push_back(std::min(static_cast<int>(p + 1) * 10 - 26, limit));
  return places;
}

std::vector<std::string> guide_memo_lines(const std::string& word, const std::string& sentence) {
  std::vector<std::string> lines{word};
  std::string s = sentence;
  // The closing remark is taken off before the split at "。", as it may hold a "。" of its own: the
  // one for 要素削除 does and would otherwise be cut in two. Only a remark at the very end of the
  // sentence is moved.
  if (words::ends(s, "】")) {
    const std::size_t open = s.find("【");
    if (open != std::string::npos) {
      lines[0] += "    " + s.substr(open);
      s.erase(open);
    }
  }
  // At most one half-width blank and then one ideographic blank are taken off the front; further
  // blanks stay.
  if (words::begins(s, " ")) s.erase(0, 1);
  if (words::begins(s, "　")) s.erase(0, std::string("　").size());
  const std::string stop = "。";
  std::size_t from = 0;
  // Each piece is stored without its "。" and the search goes on behind it. The text "a。b。" gives
  // a, b and, from the push after the loop, an empty last piece, which blanks the memo line it
  // lands on.
  for (std::size_t at; (at = s.find(stop, from)) != std::string::npos; from = at + stop.size())
    lines.push_back(s.substr(from, at - from));
  // from is still 0 only when no "。" was found, since a stop moves it on by its own length. An
  // empty sentence comes here too and yields one empty line, so the result has at least two lines.
  if (from == 0) lines.push_back(s);
  else lines.push_back(s.substr(from));
  if (word == "要素出力カード" || word == "節点出力カード" || word == "節点出力")
    lines[0] += "　　　　　　【数値は桁設定に従い出力されます】";
  if (word == "変数設定" || word == "変数" || word == "定数設定" || word == "外部変数")
    lines[0] += "　　　　　　【記号や全角文字を利用しないで下さい。大文字小文字区別は行いません】";
  return lines;
}

void Panel_set_only(const std::string& buf) {
  if (StatusBar1.Panels.empty()) StatusBar1.Panels.push_back({});
  // Cleared before the lookup, so that an unknown word does not leave the previous word's sentence
  // standing.
  StatusBar1.Panels[0].Text.clear();
  const std::string sentence = guide_sentence(platform::cp932_to_utf8(buf));
  if (sentence.empty()) return;
  StatusBar1.Panels[0].Text = sentence;
  // The labels stand in comma order: dots[k] marks comma k + 1. Only as many are moved as there
  // are places.
  platform::Label* dots[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  // In a narrow window the later dots gather at one place: with a width of 650 the limit is 600,
  // and a comma at character 70, which would give 674, is set to 600.
  const std::vector<int> places = guide_dot_places(sentence, Form.Width - 50);
  for (std::size_t k = 0; k < places.size(); ++k) dots[k]->Left = places[k];
}

void Panel_set(const std::string& buf) {
  Panel_set_only(buf);
  // The status bar is already written at this point; these tests hold back only the help memo.
  if (buf.empty() || ui_busy || !HELP1.Checked) return;
  THELP::List_top_shokika();
  const std::string word = platform::cp932_to_utf8(buf);
  const std::vector<std::string> lines = guide_memo_lines(word, StatusBar1.Panels[0].Text);
  std::vector<std::string>& memo = THELP::list_top.Lines;
  for (std::size_t k = 0; k < lines.size(); ++k) set_memo_line(memo, k, lines[k]);
  if (word == "節点出力カード" && memo.size() > 4) memo[4] += "文字列はダブルクォテーションで囲み、設定します";
}

}  // namespace rv::TForm2
