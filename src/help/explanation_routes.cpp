/*
 * Decides which explanation belongs to a script word, by testing the word's leading and trailing
 * bytes and its full text against fixed literals. The public function runs its tests in a set
 * order and the first hit wins. Two gate functions use broad slices to hand a word to one of two
 * continuation tables, and a table's answer is final even if it finds nothing there. Literals to
 * be compared go through J() to match the word's encoding, while the entry names in the result are
 * plain literals.
 */
#include "help/explanation_routes.h"

#include <algorithm>

#include "interpreter/words.h"

namespace rv::help {

namespace {

using words::J;

// Byte slices of the word: the first or last n bytes, the whole word when it is shorter.
struct Word {
  // Holds a reference, so the word must outlive this object; explanation_route() uses it only
  // during its own call.
  const std::string& w;
  std::string first(std::size_t n) const { return w.substr(0, std::min(n, w.size())); }
  // The min keeps the subtraction from wrapping round when the word is shorter than n.
  std::string last(std::size_t n) const { return w.substr(w.size() - std::min(n, w.size())); }
  // The literal must be exactly 4 bytes after J(), two Japanese characters, or the test can't
  // succeed on a longer word. In p() the count must fit the literal in the same way, such as 8 for
  // "要素属性".
  bool p4(const char* lit) const { return first(4) == J(lit); }
  bool p(std::size_t n, const char* lit) const { return first(n) == J(lit); }
  bool t4(const char* lit) const { return last(4) == J(lit); }
  bool is(const char* lit) const { return w == J(lit); }
};

ExplanationRoute entry(RouteTable table, const char* name) { return {RouteKind::entry, table, name}; }
ExplanationRoute none() { return {}; }

// The first continuation table.
ExplanationRoute first_table(const Word& t) {
  constexpr RouteTable A = RouteTable::first;
  const std::string lw = words::lower(t.w);
  if (t.is("ファイル名変更")) return entry(A, "ファイル名変更");
  if (t.p4("スム")) return entry(A, "スムージング");
  if (t.is("パラメータ図示")) return entry(A, "パラメータ図示");
  if (t.is("要素削除")) return entry(A, "要素削除");
  if (t.is("節点番号圧縮")) return entry(A, "節点番号圧縮");
  if (t.is("節点マージ")) return entry(A, "節点マージ");
  if (t.is("節点番号")) return entry(A, "節点番号");
  if (t.is("節点削除")) return entry(A, "節点削除");
  // "要素属性ELF" ends in "elf" once lowered and gets its own entry; any other word with this
  // beginning, including the bare "要素属性", gets the number entry.
  if (t.p(8, "要素属性"))
    return words::lower(t.last(3)) == "elf" ? entry(A, "要素属性ELF") : entry(A, "要素属性番号");
  if (t.is("材料番号")) return entry(A, "材料番号");
  if (t.is("要素タイプ番号")) return entry(A, "要素タイプ番号");
  if (t.is("ファイル入力")) return entry(A, "ファイル入力");
  // "スクリプトバージョン" reaches this table by its ending "ョン", and is then recognised by its first seven
  // characters, 14 bytes.
  if (t.p(14, "スクリプトバー") || t.p(10, "データバー")) return entry(A, "スクリプトバージョン");
  if (t.p(8, "選択許容")) return entry(A, "選択許容値");
  if (t.p(10, "出力メニュ")) return entry(A, "出力メニュー表示");
  if (t.is("計算ソフト")) return entry(A, "計算ソフト");
  if (t.p(12, "パラメータフ")) return entry(A, "パラメータファイル名");
  if (t.is("要素角度チェック")) return entry(A, "要素角度チェック");
  if (t.is("桁設定")) return entry(A, "桁設定");
  if (t.is("出力")) return entry(A, "出力");
  if (t.is("節点出力")) return entry(A, "節点出力");
  if (t.is("節点出力カード")) return entry(A, "節点出力カード");
  if (t.is("要素出力カード")) return entry(A, "要素出力カード");
  if (t.is("要素出力")) return entry(A, "要素出力");
  // The block words are compared in lowered form, so "LOOP" and "Loop" both match, but the entry
  // names keep the spelling given here.
  if (lw == "loop") return entry(A, "loop");
  if (lw == "loopend") return entry(A, "loopend");
  if (lw == "if") return entry(A, "If");
  if (lw == "endif") return entry(A, "endif");
  if (lw == "goto") return entry(A, "goto");
  if (lw == "repeat") return entry(A, "repeat");
  if (t.p4("エラ")) return entry(A, "エラー表示");
  return none();
}

// The second continuation table.
ExplanationRoute second_table(const Word& t) {
  // Prefix tests here take any ending, while the exact ones don't: "配列" with another ending than
  // the two listed passes the gate and returns no route.
  constexpr RouteTable B = RouteTable::second;
  if (t.p4("項目")) return entry(B, "項目設定");
  if (t.p4("輪郭")) return entry(B, "輪郭補間");
  if (t.is("全体系")) return entry(B, "全体系");
  if (t.is("球座標")) return entry(B, "球座標");
  if (t.is("警告表示")) return entry(B, "警告表示");
  if (t.is("配列並替")) return entry(B, "配列並替");
  if (t.is("節点")) return entry(B, "節点");
  if (t.is("要素")) return entry(B, "要素");
  if (t.is("要素コピー")) return entry(B, "要素コピー");
  if (t.first(4) == "quit") return entry(B, "quit");
  if (t.p4("最短")) return entry(B, "最短補間");
  if (t.is("円筒系")) return entry(B, "円筒系");
  if (t.is("円筒座標")) return entry(B, "円筒座標");
  if (t.is("配列定義")) return entry(B, "配列定義");
  return none();
}

// "節点" and "要素" must be whole-word tests. As prefixes they would also capture "節点番号" or "要素選択",
// which are handled by later steps.
bool goes_to_second(const Word& t) {
  return t.p4("最短") || t.last(4) == "quit" || t.is("節点") || t.is("要素") || t.is("警告表示") ||
         t.is("要素コピー") || t.p4("配列") || t.p4("項目") || t.p4("円筒") || t.p4("全体") || t.is("球座標") ||
         t.is("輪郭補間");
}

// The numbers at the line ends continue the step count of explanation_route(). Endings such as
// "削除" catch whole families of words, and first_table() then picks the exact entry.
bool goes_to_first(const Word& t) {
  const std::string lw = words::lower(t.w);
  return t.t4("出力") || t.p(8, "ファイル") || t.p(8, "選択許容") || t.p4("出力") ||           // 9
         t.t4("イル") || t.t4("ョン") || t.p(8, "要素角度") || t.p4("スム") ||                // 10
         t.p(8, "データバ") || t.p(8, "計算ソフ") || t.t4("ル名") ||                          // 11
         t.p4("エラ") ||                                                                     // 12
         t.t4("削除") || t.t4("図示") || t.is("節点マージ") || t.is("節点番号圧縮") ||          // 13
         t.is("節点番号") ||                                                                  // 14
         t.p(8, "要素属性") || t.p(8, "要素タイ") || t.is("材料番号") ||                       // 15
         t.is("桁設定") || t.t4("ード");                                                      // 16
}

// Expects a lowered word and compares it whole, so "end" doesn't catch "endif".
bool block_word(const std::string& lw) {
  for (const char* b : {"if", "endif", "loopend", "loop", "repeat", "goto", "end"})
    if (lw == b) return true;
  return false;
}

}  // namespace

// The order of the steps is part of the result, so a new test must be placed with care. "ファイル名変更"
// is claimed by its beginning in step 11, or it would end up at "パラメータ変更" through its ending "変更"
// in step 21.
ExplanationRoute explanation_route(const std::string& word) {
  const Word t{word};
  constexpr RouteTable own = RouteTable::own;
  if (t.p4("描画") || words::lower(t.first(4)) == "draw" || t.p4("アイ") || t.p4("ボタ"))  // 1 to 3
    return {RouteKind::supplement, own, {}};
  if (goes_to_second(t)) return second_table(t);  // 4 to 8
  if (goes_to_first(t)) return first_table(t);    // 9 to 16
  const std::string lw = words::lower(t.w);
  if (t.is("要素選択") || words::lower(t.first(6)) == "elemse") return {RouteKind::element_page, own, {}};  // 17
  if (t.is("節点選択") || words::lower(t.first(6)) == "nodese") return {RouteKind::node_page, own, {}};     // 18
  // "end" passes this gate but has no line in first_table(), so it gets no route.
  if (block_word(lw)) return first_table(t);                                                              // 19
  if (t.p4("変数")) return entry(own, "変数");                                                            // 20
  if (t.t4("変更")) return entry(own, "パラメータ変更");                                                  // 21
  if (t.p4("パラ") && t.t4("警告")) return entry(own, "パラメータ警告");                                  // 22
  // The limit lets "パラメータ" through at 10 bytes and keeps longer words with the same beginning from
  // landing on the general entry.
  if (word.size() <= 12 && (t.p(6, "パラメ") || t.p4("定数"))) return entry(own, "パラメータ");            // 23
  if (t.is("節点移動")) return entry(own, "節点移動");                                                    // 24
  // "コピー" takes 6 bytes, so the four-byte helper t4() can't test it.
  if (t.p4("節点") && t.last(6) == J("コピー")) return entry(own, "節点コピー");                          // 25
  if (t.is("節点補間") || t.is("節点の補間")) return entry(own, "節点補間");                              // 26
  if (t.is("対称コピー")) return entry(own, "対称コピー");                                                // 27
  if (t.is("補間座標系")) return entry(own, "補間座標系");                                                // 28
  // The ASCII and the wide R are both accepted, but the entry name is spelled with the ASCII one.
  if (t.is("Rカバー") || t.is("Ｒカバー")) return entry(own, "Rカバー");                                  // 29
  if (t.is("Ｒカバー分割数") || t.is("Rカバー分割数")) return entry(own, "Rカバー分割数");                // 30
  return none();
}

}  // namespace rv::help
