#include "interpreter/command_translation.h"

#include <algorithm>
#include <utility>

#include "interpreter/dispatch_steps.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/encoding.h"

namespace rv {

namespace TForm16 {
std::vector<TranslationEntry> henkan;
}  // namespace TForm16

namespace {

using words::J;

constexpr int kIndentBlanks = 3;
constexpr int kEmptyScriptLast = 10;  // lines looked at when no line has text

// The table in UTF-8 source form: English word, then Japanese synonyms 1 to 3.
struct SourceEntry {
  const char* english;
  const char* japanese[3];
};

constexpr SourceEntry kTable[] = {
    {"input_file", {"ファイル入力"}},
    {"sversion", {"スクリプトバージョン"}},
    {"parameterfile", {"パラメーターファイル", "パラメータファイル名"}},
    {"tolerance", {"選択許容値", "座標許容値"}},
    {"tolerance", {"許容座標値"}},
    {"draw", {"描画"}},
    {"item", {"アイテム"}},
    {"button", {"ボタン設定", "ボタン名"}},
    {"smoozing", {"スムージング"}},
    {"para", {"パラメーター", "パラメータ"}},
    {"temp", {"変数設定", "変数"}},
    {"nodesel", {"節点選択", "節点の選択"}},
    {"elemsel", {"要素選択", "要素の選択"}},
    {"define_dimension", {"配列定義"}},
    {"para", {"定数"}},
    {"Group", {"項目設定"}},
    {"Change_File_Name", {"ファイル名変更", "ファイル名_変更"}},
    {"change_para", {"パラメーター変更", "パラメータ変更", "パラメーター変更_2"}},
    {"change_para", {"パラメーター変更", "パラメータ変更_2"}},
    {"changed", {"定数置換"}},
    {"changed_para", {"パラメーター警告", "パラメータ警告"}},
    {"spherical", {"球座標（暫定）", "球座標"}},
    {"cylind", {"円筒座標"}},
    {"cylind_coordinate", {"円筒系"}},
    {"global", {"全体座標", "全体系"}},
    {"global", {"通常座標"}},
    {"node", {"節点"}},
    {"nodecopy", {"節点のコピー", "節点コピー"}},
    {"nodefill", {"節点の補間", "節点補間"}},
    {"shapefill", {"輪郭補間"}},
    {"symmcopy", {"対称コピー"}},
    {"", {"要素属性ELF"}},
    {"moveNode", {"節点移動", "節点の移動"}},
    {"fcoordinate", {"補間座標系", "補間座標"}},
    {"rcover", {"Rカバー", "Ｒカバー"}},
    {"rcover_ij", {"Rカバー分割数", "Ｒカバー分割数"}},
    {"NodeCompress", {"節点番号圧縮"}},
    {"node_merge", {"節点マージ", "節点のマージ"}},
    {"elem_merge", {"要素マージ", "要素のマージ"}},
    {"node_delete", {"節点削除"}},
    {"elemdelete", {"要素削除"}},
    {"connect", {"接続要素作成"}},
    {"flatsurface", {"面要素作成"}},
    {"elem", {"要素"}},
    {"elem_check", {"要素角度チェック"}},
    {"elemcopy", {"要素のコピー", "要素コピー"}},
    {"real", {"要素属性番号", "属性番号"}},
    {"mat", {"要素材料番号", "材料番号"}},
    {"type", {"要素タイプ番号", "要素タイプ"}},
    {"ERROR", {"エラー表示", "エラー"}},
    {"set_solver", {"計算ソフト"}},
    {"Draw_parameter", {"パラメータ図示"}},
    {"short_cut", {"最短補間"}},
    {"format", {"桁設定"}},
    {"rapid", {"高速処理"}},
    {"output", {"出力"}},
    {"output_node", {"節点出力"}},
    {"output_elem", {"要素出力"}},
    {"output_node_card", {"節点出力カード"}},
    {"output_elem_card", {"要素出力カード"}},
    {"set_menu", {"出力メニュー表示", "出力メニュー"}},
    {"warning", {"警告表示", "エラー表示"}},
    {"DISP", {"拘束", "拘束条件"}},
};

// Japanese words whose English word runs otherwise: the Japanese word is unknown to the
// dispatchers (so the English one would turn an error into a command), or it reaches
// another routine ("パラメータ変更_2" changes table 2, "change_para" table 1; "面要素作成"
// and "flatsurface" build different faces; "円筒座標" follows the compatibility level).
constexpr const char* kNoTwin[] = {"パラメーターファイル", "定数",        "円筒座標",     "パラメーター変更_2",
                                   "パラメータ変更_2",     "接続要素作成", "面要素作成",   "要素材料番号",
                                   "補間座標"};

bool no_twin(const std::string& word) {
  return std::any_of(std::begin(kNoTwin), std::end(kNoTwin), [&](const char* w) { return word == J(w); });
}

// Length of the blank (ASCII blank, tab or ideographic blank) at s[k], or 0.
std::size_t blank_at(const std::string& s, std::size_t k) {
  if (s[k] == ' ' || s[k] == '\t') return 1;
  if (k + 1 < s.size() && static_cast<unsigned char>(s[k]) == 0x81 && static_cast<unsigned char>(s[k + 1]) == 0x40)
    return 2;
  return 0;
}

// The text after the leading blanks.
std::string without_leading_blanks(const std::string& s) {
  std::size_t k = 0;
  while (k < s.size()) {
    const std::size_t b = blank_at(s, k);
    if (b == 0) break;
    k += b;
  }
  return s.substr(k);
}

struct Span {
  std::size_t begin = 0, end = 0;
};

// Trims blanks from both ends of a span, stepping whole characters.
Span trimmed(const std::string& s, Span span) {
  while (span.begin < span.end) {
    const std::size_t b = blank_at(s, span.begin);
    if (b == 0) break;
    span.begin += b;
  }
  // Trailing blanks: walk the characters and keep the end of the last non-blank one.
  std::size_t last_end = span.begin;
  for (std::size_t k = span.begin; k < span.end;) {
    const std::size_t len = platform::cp932_char_length(s, k);
    if (blank_at(s, k) == 0) last_end = k + len;
    k += len;
  }
  span.end = last_end;
  return span;
}

// The items of a line's own text as the tokenizer splits them: commas outside quotes
// separate them, and a "!" outside quotes ends the statement.
std::vector<Span> item_spans(const std::string& line) {
  std::vector<Span> spans;
  Span cur;
  bool inside = false;
  std::size_t k = 0;
  for (; k < line.size();) {
    const char b = line[k];
    if (b == '"') {
      inside = !inside;
    } else if (!inside && b == '!') {
      break;
    } else if (!inside && b == ',') {
      cur.end = k;
      spans.push_back(trimmed(line, cur));
      cur.begin = k + 1;
    }
    k += platform::cp932_char_length(line, k);
  }
  cur.end = k;
  spans.push_back(trimmed(line, cur));
  return spans;
}

// The tokenizer's state, kept across the tokenizing a rewrite does for itself.
struct TokenizerState {
  StatementFields fields = scr_field;
  bool use_p = TForm2::use_p;
  std::array<std::int32_t, kFieldCells> len_buf = TForm2::len_buf;
  ~TokenizerState() {
    scr_field = fields;
    TForm2::use_p = use_p;
    TForm2::len_buf = len_buf;
  }
};

StatementFields tokenized(int i, const std::string& line) {
  TForm2::Define_buf2x(i, line);
  return scr_field;
}

// True when the text of a span reads, on its own, as the command word `word`.
bool span_reads_as(const std::string& line, Span span, const std::string& word) {
  if (span.end <= span.begin) return false;
  return tokenized(-1, line.substr(span.begin, span.end - span.begin))[0] == word;
}

// The entry of a Japanese word among synonyms 1 .. `synonyms`, or 0.
std::size_t entry_of(const std::string& word, int synonyms) {
  if (TForm16::henkan.empty()) TForm16::henkanh();
  for (std::size_t e = 1; e < TForm16::henkan.size(); ++e)
    for (int s = 0; s < synonyms; ++s) {
      const std::string& jp = TForm16::henkan[e].japanese[static_cast<std::size_t>(s)];
      if (!jp.empty() && jp == word) return e;
    }
  return 0;
}

// Whether the English word runs as the Japanese one with the items that follow cell k:
// some Japanese words read an item that their English word does not.
bool items_allow_twin(const std::string& word, const StatementFields& cells, int k) {
  StatementFields shifted{};
  for (int c = k; c < kFieldCells; ++c) shifted[static_cast<std::size_t>(c - k)] = cells[static_cast<std::size_t>(c)];
  const std::string item1 = words::lower(shifted[1]);
  if (word == J("節点選択") || word == J("節点コピー")) return item1 != "head";
  if (word == J("節点出力")) return item1 != "elf";
  if (word == J("要素出力")) {
    const StatementFields saved = scr_field;
    scr_field = shifted;
    const bool same = dispatch::element_output_kind(true) == dispatch::element_output_kind(false);
    scr_field = saved;
    return same;
  }
  return true;
}

// The English twin of cell k (empty when it has none).
std::string english_twin(const StatementFields& cells, int k, int synonyms) {
  const std::string& word = cells[static_cast<std::size_t>(k)];
  const std::size_t e = entry_of(word, synonyms);
  if (e == 0 || no_twin(word) || !items_allow_twin(word, cells, k)) return {};
  return TForm16::henkan[e].english;
}

// Replaces item k of the line by `text`.
void replace_item(std::string& line, const std::vector<Span>& spans, int k, const std::string& text) {
  const Span s = spans[static_cast<std::size_t>(k)];
  line.replace(s.begin, s.end - s.begin, text);
}

// The assignment form name=value of a variable statement, from the line's own items, when
// it reads back as the same statement; empty otherwise.
std::string assignment_form(const std::string& line, const std::vector<Span>& spans, const StatementFields& cells) {
  if (spans.size() < 3) return {};
  const auto text = [&](int k) { return line.substr(spans[k].begin, spans[k].end - spans[k].begin); };
  std::string out = text(1) + "=" + text(2);
  const std::size_t tail = spans.back().end;
  const std::size_t bang = line.find('!', tail);
  if (bang != std::string::npos) out += " " + line.substr(bang);
  const StatementFields back = tokenized(0, out);
  const bool variable = back[0] == "temp" || back[0] == J("変数");
  if (!variable || back[1] != cells[1] || back[2] != cells[2]) return {};
  for (int c = 3; c < kFieldCells; ++c)
    if (!back[static_cast<std::size_t>(c)].empty()) return {};
  return out;
}

}  // namespace

int TForm16::henkanh() {
  henkan.assign(1, TranslationEntry{});
  for (const SourceEntry& s : kTable) {
    TranslationEntry e;
    e.english = s.english;
    for (std::size_t k = 0; k < 3; ++k)
      if (s.japanese[k] != nullptr) e.japanese[k] = platform::sjis(s.japanese[k]);
    henkan.push_back(std::move(e));
  }
  return static_cast<int>(henkan.size()) - 1;
}

std::string TForm16::henkan_line(int i, const std::string& line) {
  const TokenizerState keep;
  const StatementFields cells = tokenized(i, line);
  if (cells[0].size() < 3) return line;
  const std::string english = english_twin(cells, 0, 2);
  if (english.empty()) return line;
  const std::vector<Span> spans = item_spans(line);
  if (!span_reads_as(line, spans[0], cells[0])) return line;
  std::string out = line;
  replace_item(out, spans, 0, english);
  return out;
}

std::string TForm4::translate_english_buf(const std::string& buf_moto) {
  if (buf_moto.size() <= 2) return buf_moto;
  const TokenizerState keep;
  const std::string line = without_leading_blanks(buf_moto);
  const StatementFields cells = tokenized(-1, line);
  const std::vector<Span> spans = item_spans(line);
  if (cells[0] == J("変数") && cells[3].empty()) {
    const std::string assignment = assignment_form(line, spans, cells);
    if (!assignment.empty()) return assignment;
  }
  // Candidates, right to left so that the spans ahead stay valid.
  std::vector<int> candidates{0};
  if (words::lower(cells[0]) == "if")
    for (int k = 1; k <= 5; ++k) {
      const std::string before = words::lower(cells[static_cast<std::size_t>(k - 1)]);
      if (before == "then" || before == "else") candidates.push_back(k);
    }
  std::string out = line;
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    const int k = *it;
    if (cells[static_cast<std::size_t>(k)].size() < 2 || static_cast<std::size_t>(k) >= spans.size()) continue;
    const std::string english = english_twin(cells, k, 3);
    if (english.empty() || !span_reads_as(line, spans[static_cast<std::size_t>(k)], cells[static_cast<std::size_t>(k)]))
      continue;
    replace_item(out, spans, k, english);
  }
  return out;
}

std::vector<std::string> TForm4::translate_english_lines(const std::vector<std::string>& lines) {
  const TokenizerState keep;
  int last = -1;
  for (int k = 0; k < static_cast<int>(lines.size()); ++k)
    if (!lines[static_cast<std::size_t>(k)].empty()) last = k;
  if (last < 0) last = kEmptyScriptLast;
  std::vector<std::string> out = lines;
  int depth = 0;
  for (int i = 0; i <= last && i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    if (line.size() <= 2) continue;
    const StatementFields cells = tokenized(-1, line);
    if (cells[0] == "!") continue;
    const std::string w = words::lower(cells[0]);
    if (words::begins(w, "loopend") || w == "endif") --depth;
    out[static_cast<std::size_t>(i)] =
        std::string(static_cast<std::size_t>(std::max(depth, 0) * kIndentBlanks), ' ') + translate_english_buf(line);
    if (words::begins(w, "loop") && !words::begins(w, "loope")) ++depth;
    if (w == "if" && words::lower(cells[3]) == "begin") ++depth;
  }
  return out;
}

}  // namespace rv
