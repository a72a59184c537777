// The example scripts of the help window's examples list. The plate examples are given line
// by line; the others are written once with the English command words and shown in the
// Japanese list with the Japanese words (parameters as "パラメータ,name,value").
#include <map>
#include <sstream>

#include "help/example_bodies.h"
#include "help/help_examples.h"

namespace rv::help {

namespace {

const std::vector<std::string> kPlate = {
    " ",
    "パラメータ,haba_input,20 　　          ! haba_input==20 でも同じ",
    "パラメータ,Lnaga_input,200",
    "パラメータ,NW_input,8",
    "パラメータ,NL_input,20",
    " ",
    "パラメータ変更,\"幅×長さ                      \",haba_input,Lnaga_input ,    ! メイン画面から  設定可能になります",
    "パラメータ変更,\"分割数　（ 幅方向×長さ方向 ）\",NW_input,NL_input           ! メイン画面から  設定可能になります",
    " ",
    "haba=haba_input>0.1                    ! 幅　がゼロ以下になる事を防止    a=b>C  は b c 大きい方を aに代入",
    "Lnaga=Lnaga_input>0.1                  ! 長さがゼロ以下になる事を防止",
    "NW=NW_input>1                          ! 分割数が１以下になる事を防止",
    "NL=NL_input>1 ",
    " ",
    "パラメータ警告,haba_input,haba         ! haba_Input ≠haba  の時  ** を表示（メイン画面左上）     haba_input>>haba も同じ",
    "パラメータ警告,Lnaga_input,Lnaga       ! Lnaga_Input≠Lnaga の時  ** を表示（メイン画面左上） ",
    "AD=(NW+1)-1+1                          ! AD（増分）＝　最後の点－最初の点＋１　＝　(NW+1)-(1)+1 ",
    "節点,1,0,0,0, NW+1,0,0,Haba,,          ! 節点１(0,0,0)～NW+1(0,0,Haba)を作成",
    "節点コピー,NL+1,AD,1,NW+1,,LNAGA,m,m   ! 節点１～NW+1 を 節点増分(ADD) 座標増分(LNAGA,m,m)　(m=そのまま)でコピー",
    " ",
    "要素, 1,2,2+AD,1+AD,                   ! 要素（1,2,2+AD,1+AD）　を１つ作成",
    "要素コピー,NW, 1, -1,,,                ! 最後に作成された要素１個を、　節点増分１で 、NW個コピー",
    "要素コピー,NL,AD,-NW,,, 　             ! 最後に作成された要素NW個を、　節点増分ADで 、NL個コピー",
    " ",
    "!★ 最後の3行を、節点コピー⑫で設定した事例が、平板その２",
    " ",
    "end",
};

// plane_plate_2() and plane_plate_3() patch this list by position. Two extra remark lines after
// the node copy at index 18 push the element lines to 22 to 24, two further than in kPlate, so the
// indices of the two families can't be interchanged.
const std::vector<std::string> kPlanePlate1 = {
    "",
    "haba_input==20                          ! Para,haba_input,20  also O.K.",
    "Lnaga_input==200",
    "NW_input==8",
    "NL_input==20",
    " ",
    "change_para,\"Width-Length               \",haba_input,Lnaga_input ,    ! Parametor can be changed from Main window",
    "change_para,\"Num. of Grid   Width-Length\",NW_input,NL_input           ! Parametor can be changed from Main window",
    " ",
    "haba=haba_input>0.1                     ! a=b>C means that if b is greater than c then a is set to b oterwise set to c    ",
    "Lnaga=Lnaga_input>0.1                   ! Example  a=1>2      a is 2",
    "NW=NW_input>1                           ! Example  a=1<2+0.5  a is 1.5      Example  a=1<(2+0.5)  a is 1",
    "NL=NL_input>1 ",
    " ",
    "changed_para,haba_input,haba            ! Show Warnig Marc at Parametor input place of Main window if  haba_input not equal to  haba",
    "changed_para,Lnaga_input,Lnaga          ! Show Warnig Marc at Parametor input place of Main window if lnaga_input not equal to Lnaga",
    "AD=(NW+1)-1+1                           ! AD equal to the Maximum node number - Minumim node Numver +1",
    "node,1,0,0,0, NW+1,0,0,Haba,,           ! Make Straight node line. Node Numbers are  1 to NW+1.",
    "nodecopy,NL+1,AD,1,NW+1,,LNAGA,m,m      ! Copy Nodes (NL Times) 1 to NW1 By Node adding AD.  Location (x,y,z) of Last copied Nodes are (Lnaga,original,original)",
    "                       ! At nodecopy m means coordinate value of the original nodes.  m must be located  at from 7th to 9th input Place ",
    "                       ! If 2nd input charactor is auto in stead of AD Node number will be automatically decided from Maximum and minimum original node number. at that case result become same.",
    " ",
    "elem, 1,2,2+AD,1+AD,                    ! Make One Shell Element (1)-(2)-(2+AD)-(1+AD)",
    "elemcopy,NW, 1, -1,,,,,                 ! Copy Last  1 generated Element NW times node addition is  1",
    "elemcopy,NL,AD,-NW,,,,,                 ! Copy Last NW generated Element NL times node addition is AD",
    " ",
    " ",
    " ",
    " ",
    "! Example of Plate 2 does not need last 3 lines Because of automatic element generation at nodecopy process. ",
    " ",
    "end",
};

// "Plane Plate 2": the node copy makes the elements in mode 1.
std::vector<std::string> plane_plate_2() {
  // Works on a copy, so the shared list stays as it is for "Plane Plate 1".
  std::vector<std::string> l = kPlanePlate1;
  // Index 18 is the node copy. The new text adds fields at its end, the last of them the mode 1
  // that makes the elements along with the nodes.
  l[18] =
      "nodecopy,NL+1,AD,1,NW+1,,LNAGA,m,m,,NC1,NC2,1 ! Copy Nodes (NL Times) 1 to NW1 By Node adding AD.  Location "
      "(x,y,z) of Last copied Nodes are (Lnaga,original,original)";
  // These positions count from 1, unlike the index above: 23 to 25 are the element commands, now
  // not needed, and 30 is the remark on their removal. They are blanked instead of erased so that
  // the later indices, which plane_plate_3() relies on, don't move.
  for (int k : {23, 24, 25, 26, 30}) l[static_cast<std::size_t>(k - 1)] = " ";
  return l;
}

// "Plane Plate 3": the element-making mode is the parameter j.
std::vector<std::string> plane_plate_3() {
  // Starts from the second plate, so the element commands are already blank and only the mode has
  // to become variable.
  std::vector<std::string> l = plane_plate_2();
  // Fills the blank line after the other parameters. With the start value 1 the node copy gets the
  // same mode as in "Plane Plate 2".
  l[5] = "j==1";
  l[8] = "change_para,\"Set Sence of Elem. Gereration\",j ";
  l[18] =
      "nodecopy,NL+1,AD,1,NW+1,,LNAGA,m,m,,NC1,NC2,j ! Copy Nodes (NL Times) 1 to NW1 By Node adding AD.  Location "
      "(x,y,z) of Last copied Nodes are (Lnaga,original,original)";
  return l;
}

// "平板その２": the Japanese plate whose node copy makes the elements in mode j.
std::vector<std::string> plate_2() {
  // Same idea as plane_plate_3(), but on the Japanese list and in a single step, because no
  // fixed-mode variant lies between them.
  std::vector<std::string> l = kPlate;
  l[4] = "パラメータ,NL_input,20";
  // Indices 5 and 8 are blank separators in kPlate, so the parameter and its change line fit in
  // without shifting anything.
  l[5] = "パラメータ,j,1";
  l[8] = "パラメータ変更,\"要素作成の向き（1～4）\",j";
  l[18] = "節点コピー,NL+1,AD,1,NW+1,,LNAGA,m,m,,NC1,NC2,j   ! ⑫=j で要素を同時に作成";
  // Counted from 1: the three element commands and the remark about this variant.
  for (int k : {21, 22, 23, 25}) l[static_cast<std::size_t>(k - 1)] = " ";
  return l;
}

// "平板その３": the first row selected and copied with the selection form of the node copy.
std::vector<std::string> plate_3() {
  std::vector<std::string> l = kPlate;
  // The node line moves up into the place of the AD= line. AD can go because the node copy below
  // takes "auto" instead, and the element lines that used it are blanked.
  l[16] = "節点,1,0,0,0, NW+1,0,0,Haba,,          ! 節点１(0,0,0)～NW+1(0,0,Haba)を作成";
  l[17] = "節点選択,n,x,0,0                       ! 最初の節点列（x=0 の節点全て）を選択";
  // Must come after the selection on the line above, because "sall" copies the selected nodes.
  l[18] = "節点コピー,NL+1,auto,sall,z,,LNAGA,m,m,,,,1  ! 選択節点をz座標順にコピーし　要素を同時作成";
  l[19] = "                                       ! auto：節点番号増分を選択節点の最大・最小番号から決める";
  for (int k : {21, 22, 23, 25}) l[static_cast<std::size_t>(k - 1)] = " ";
  return l;
}

// The Japanese command words of the English words the example bodies use.
const std::map<std::string, std::string>& japanese_words() {
  // Keys are matched exactly, in lower case and without blanks. A command word absent from this
  // table, such as "end", stays in English in the Japanese list, so a new example body may need a
  // new pair here.
  static const std::map<std::string, std::string> words = {
      {"node", "節点"},           {"nodecopy", "節点コピー"},   {"nodefill", "節点補間"},
      {"elem", "要素"},           {"elemcopy", "要素コピー"},   {"cylind_coordinate", "円筒系"},
      {"global", "全体系"},       {"rcover", "Ｒカバー"},       {"rcover_ij", "Ｒカバー分割数"},
      {"nodesel", "節点選択"},    {"elemsel", "要素選択"},      {"node_merge", "節点マージ"},
      {"symmcopy", "対称コピー"}, {"real", "要素属性番号"},     {"mat", "材料番号"},
      {"change_para", "パラメータ変更"},                        {"changed_para", "パラメータ警告"},
      {"shapefill", "輪郭補間"},  {"elemdelete", "要素削除"},   {"node_delete", "節点削除"},
  };
  return words;
}

// One body line in the Japanese list: the command word in Japanese, "name==value" as a
// parameter statement, the comment's Japanese half (after " | ") or none.
std::string japanese_line(const std::string& line) {
  // Works in a fixed order: split off the comment, trim the code, turn "==" into a parameter
  // statement, translate the command word, then join both again. For example, "node,1,0,0,0 !
  // first | X" becomes "節点,1,0,0,0", padding and "! X".
  std::string code = line, comment;
  const std::size_t bang = line.find('!');
  // A line with a double quote is not split, since its "!" could belong to the quoted text. Its
  // command word is still translated below.
  if (bang != std::string::npos && line.find('"') == std::string::npos) {
    code = line.substr(0, bang);
    comment = line.substr(bang);
    const std::size_t bar = comment.find(" | ");
    // The 3 is the length of " | ". A comment without that divider has no Japanese half and is
    // dropped.
    comment = bar == std::string::npos ? std::string() : "! " + comment.substr(bar + 3);
  }
  while (!code.empty() && code.back() == ' ') code.pop_back();
  // "NW_input==8" becomes "パラメータ,NW_input,8". A comma marks a command with its own fields, which
  // is left alone.
  const std::size_t eq = code.find("==");
  if (eq != std::string::npos && code.find(',') == std::string::npos)
    code = "パラメータ," + code.substr(0, eq) + "," + code.substr(eq + 2);
  // Without a comma, end is npos and the whole code is the command word, as in a bare "global";
  // the npos test below then keeps substr from being called past the end.
  const std::size_t end = code.find(',');
  const std::string head = code.substr(0, end);
  const auto it = japanese_words().find(head);
  if (it != japanese_words().end()) code = it->second + (end == std::string::npos ? "" : code.substr(end));
  if (comment.empty()) return code;
  // A pure comment line starts at the left edge, without padding.
  if (code.empty()) return comment;
  // Pads the code to 40 bytes so that comments start at a common position, or adds one blank if
  // the code is already that long. Bytes are counted, not screen columns.
  return code + std::string(code.size() < 40 ? 40 - code.size() : 1, ' ') + comment;
}

// The lines of an English body, the Japanese halves of its comments dropped.
std::string english_line(const std::string& line) {
  // Cuts at the first " | " anywhere in the line, so a body may use that sequence only as the
  // divider between the two comment halves.
  const std::size_t bar = line.find(" | ");
  return bar == std::string::npos ? line : line.substr(0, bar);
}

// Turns one body, which must not be null, into list lines. Empty lines inside it are kept, while a
// final line break adds no extra line.
std::vector<std::string> body_lines(const char* body, bool japanese) {
  std::vector<std::string> lines{" "};
  std::istringstream in(body);
  std::string line;
  while (std::getline(in, line)) lines.push_back(japanese ? japanese_line(line) : english_line(line));
  return lines;
}

// The entry is both the text in the examples list and the lookup key.
struct Entry {
  std::string entry;
  ExampleText text;
};

// Scripts keep the "!  " title, and a note, if given, is appended to that title when the example
// is shown.
ExampleText script(std::vector<std::string> lines, std::string note = {}) {
  return {ExampleKind::script, false, std::move(note), std::move(lines)};
}

// Begins with a wide space, which separates it from the title it is appended to.
constexpr const char* kElementsByCopyNote = "　★本例では、節点コピー 入力⑫で（要素コピー等を使わず） 要素を同時作成します";

// Builds the whole table for one interface language. The flag changes only the command words of
// the key and shaft pair; the other entries are the same in both tables. The order matters twice:
// example_text() takes the first match, and example_script_entries() returns names in this order.
std::vector<Entry> make_entries(bool english_words) {
  std::vector<Entry> e;
  // Makes a Japanese and an English entry from one body. A null title leaves that side out, and
  // the note goes to the Japanese entry only.
  auto both = [&](const char* ja, const char* en, const char* body, bool ja_note = false) {
    if (ja) e.push_back({ja, script(body_lines(body, true), ja_note ? kElementsByCopyNote : "")});
    if (en) e.push_back({en, script(body_lines(body, false))});
  };
  // The plate lists go in as they are, without body_lines(), because each is already written in
  // the words of its own list.
  e.push_back({"平板", script(kPlate)});
  e.push_back({"Plane Plate 1", script(kPlanePlate1)});
  e.push_back({"Plane Plate 2", script(plane_plate_2())});
  e.push_back({"Plane Plate 3", script(plane_plate_3())});
  e.push_back({"平板その２", script(plate_2(), kElementsByCopyNote)});
  e.push_back({"平板その３", script(plate_3(), std::string(kElementsByCopyNote) + "  （sallでの例）")});
  both("四角ソリッド", "Plane Hexa Solid 1", kHexaSolid1);
  both("四角ソリッドその２", "Plane Hexa Solid 2", kHexaSolid2, true);
  both("シェルパイプ", "Shell Pipe 1", kShellPipe1);
  both("シェルパイプその２", "Shell Pipe 2", kShellPipe2, true);
  both("ソリッドパイプ", "Solid Pipe 1", kSolidPipe1);
  both("ソリッドパイプその２", "Solid Pipe 2", kSolidPipe2, true);
  both("円柱", "Solid Shaft", kSolidShaft);
  both("ヘアピンパイプ", "Hear Pin Shell Pipe 1", kHairpin1);
  both("ヘアピンパイプその２", "Hear Pin Shell Pipe 2", kHairpin2, true);
  both("ソリッドヘアピン", "Hear Pin Solid Pipe", kSolidHairpin);
  // Here either title may be null, which skips that entry, and a null note becomes an empty one.
  // The English entry gets no note.
  for (const ExtraExample& x : extra_examples()) {
    if (x.japanese) e.push_back({x.japanese, script(body_lines(x.body, true), x.note ? x.note : "")});
    if (x.english) e.push_back({x.english, script(body_lines(x.body, false))});
  }
  // One text for both lists, in the command words of the interface language.
  e.push_back({"キー付シャフト", script(body_lines(kKeyShaft, !english_words))});
  e.push_back({"Key & Shaft", script(body_lines(kKeyShaft, !english_words))});
  for (ExplanationPage& p : explanation_pages()) e.push_back({p.entry, p.text});
  return e;
}

}  // namespace

// Returns the text for an exact entry, or null if the entry is blank or unknown. Both tables are
// built on the first call and never changed, so the pointer stays valid for later calls. The
// comparison is case-sensitive and expects the same encoding as the literals here, which is why
// callers convert to UTF-8 first.
const ExampleText* example_text(const std::string& entry, bool english_words) {
  static const std::vector<Entry> japanese = make_entries(false), english = make_entries(true);
  const std::vector<Entry>& table = english_words ? english : japanese;
  if (entry.empty() || entry.find_first_not_of(' ') == std::string::npos) return nullptr;
  for (const Entry& x : table)
    if (x.entry == entry) return &x.text;
  return nullptr;
}

// Rebuilds the table on each call and returns copies of the names. Passing false is enough,
// because the entry names don't depend on the language flag.
std::vector<std::string> example_script_entries() {
  std::vector<std::string> names;
  for (const Entry& x : make_entries(false))
    if (x.text.kind == ExampleKind::script) names.push_back(x.entry);
  return names;
}

}  // namespace rv::help
