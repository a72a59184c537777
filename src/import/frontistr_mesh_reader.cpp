/*
 * Reads a FrontISTR mesh file into the model tables, block by block. FrontistrMeshReader::read
 * feeds keyword lines to dispatch, and each block method takes its own data through next_data_line
 * until the next keyword, which is left pending for dispatch. A block method returns false to end
 * the whole read and true to go on. Header facts must be taken from line_ and raw_ before the
 * first data line replaces them. Groups refer to elements by label, so the label index is brought
 * up to date before their members are read. Section data lands in section_list and work_value
 * under one shared section number.
 */
#include "import/frontistr_mesh_reader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "decks/card_template.h"
#include "import/deck_lines.h"
#include "import/deck_reader_run.h"
#include "import/deck_records.h"
#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/element_order.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "selection/named_sets.h"
#include "shell/file_names.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "platform/letter_case.h"
#include "view/set_draw_buttons.h"

namespace rv {

std::int32_t section_count = 0;
// Entry 0 is a filler, so section s stands at index s; each push_back has to go with one step of
// section_count to keep it so.
std::vector<std::array<std::int32_t, 2>> section_list(1);
std::vector<float> work_value(2001);

namespace {

// Defined after the three variables because objects in one source file are initialised in order of
// definition, so they hold their start values by then.
const StartValues kFrontistrSectionsStart(section_count, section_list, work_value);

}  // namespace

void reset_frontistr_sections() { kFrontistrSectionsStart.restore(); }

namespace import {

namespace {

using words::begins;
using words::J;
using words::num;

constexpr int kSectionLimit = 999;  // work_value holds thicknesses up to entry 999 and solid marks from 1001

DeckReadResult last_mesh_result;

// How the program holds the elements of a FrontISTR type.
enum class Form { AsRead, Line, Triangle, Quad, Triangle6, Quad8, Tetra4, Tetra10, Wedge, Hexa8, Hexa20 };

// The node count is what the file supplies, not what the model keeps: type 352 is read with 15
// nodes and then held as a six-corner wedge, and type 641 is read with 4 and held as a two-node
// line.
struct FrontType {
  int type;
  int nodes;  // nodes on the element's line(s)
  Form form;
};

constexpr FrontType kTypes[] = {
    {111, 2, Form::Line},      {112, 3, Form::Line},      {301, 2, Form::Line},      {611, 2, Form::Line},
    {612, 3, Form::Line},      {641, 4, Form::Line},      {231, 3, Form::Triangle},  {232, 6, Form::Triangle6},
    {241, 4, Form::Quad},      {242, 8, Form::Quad8},     {341, 4, Form::Tetra4},    {342, 10, Form::Tetra10},
    {351, 6, Form::Wedge},     {352, 15, Form::Wedge},    {361, 8, Form::Hexa8},     {362, 20, Form::Hexa20},
    {731, 3, Form::Triangle},  {732, 6, Form::Triangle6}, {741, 4, Form::Quad},      {743, 9, Form::Quad8},
    {761, 6, Form::Triangle},  {781, 8, Form::Quad},
};

// Expects the compressed lower-case header and reads at most four digits after "type=". A header
// without a known type gives 0 nodes, so add_element looks for no continuation lines and leaves
// the row as read.
FrontType type_of_header(std::string_view header) {
  const std::size_t at = header.find("type=");
  if (at != std::string_view::npos) {
    int type = 0;
    std::size_t p = at + 5;
    for (; p < header.size() && p < at + 9 && header[p] >= '0' && header[p] <= '9'; ++p) type = type * 10 + (header[p] - '0');
    for (const FrontType& t : kTypes)
      if (t.type == type) return t;
  }
  return {0, 0, Form::AsRead};
}

// The element row in the program's form: corner nodes only, the third node repeated for a
// triangle, wedges in the eight-slot form 1 2 3 3 4 5 6 6, the signs of tetrahedra and
// quadratic shells.
void shape_element(std::int32_t e, Form form) {
  const auto slot = [&](int c) -> std::int32_t& { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)); };
  const auto keep = [&](int n) {
    // Clears the slots after n up to 10, so that midside nodes of the file do not linger in a
    // corner-only row.
    for (int c = n + 1; c <= 10; ++c) slot(c) = 0;
  };
  const auto wedge_form = [&] {
    deck_records::wedge_to_eight_slots(e);
    keep(8);
  };
  ElemRecord& rec = elem_rec[static_cast<std::size_t>(e)];
  switch (form) {
    case Form::AsRead: break;
    case Form::Line: keep(2); break;
    case Form::Triangle:
      keep(3);
      // The copy has to follow keep(3), which has just cleared slot 4.
      slot(4) = slot(3);
      break;
    case Form::Quad: keep(4); break;
    case Form::Triangle6:
      wedge_form();
      // Taking the absolute value first makes the result negative even if the type already was; a
      // negative type is how an eight-slot shell is told from a solid elsewhere, for instance in
      // the face-set display.
      rec.type = -std::abs(rec.type);
      break;
    case Form::Quad8:
      keep(8);
      rec.type = -std::abs(rec.type);
      break;
    case Form::Tetra4:
      keep(4);
      // The negative property marks a tetrahedron; without it four filled slots would pass for a
      // quadrilateral shell.
      rec.property = -std::abs(rec.property);
      break;
    case Form::Tetra10: rec.property = -std::abs(rec.property); break;
    case Form::Wedge: wedge_form(); break;
    case Form::Hexa8:
      keep(8);
      rec.type = 2;
      break;
    case Form::Hexa20: keep(8); break;
  }
}

// A data line written with blanks between its values, as a line with commas.
void fistr_blanks_to_commas(std::string_view raw, std::string& out) {
  out.clear();
  // A gap is remembered only after the first value and written out only before the next one, so
  // outer blanks leave no commas: "  12  1.0 2.0 " becomes "12,1.0,2.0".
  bool gap = false;
  for (char c : raw) {
    if (c == ' ' || c == '\t' || c == '\r') {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ',';
    gap = false;
    out += platform::lower_letter(c);
  }
}

class FrontistrMeshReader {
 public:
  FrontistrMeshReader(std::string path, bool node_only) : deck_(std::move(path)), node_only_(node_only) {}
  DeckReadResult run();

 private:
  void read();
  bool read_line() { return run_.next(raw_); }
  bool next_data_line();
  bool dispatch();
  bool node_block();
  bool element_block();
  bool group_block();
  bool face_group_block();
  bool section_line();
  bool open_include(const std::string& name);
  void add_element(const FrontType& type, int set, bool first_line_only);
  int open_set(int kind);
  void ensure_elem_index();

  ReaderRun run_;
  std::string deck_;
  bool node_only_;
  std::string_view raw_;
  std::string line_;  // compressed form of raw_
  bool pending_ = false;
  std::int32_t face_pos_ = 0;
};

bool comment_line(std::string_view raw) {
  std::size_t p = 0;
  while (p < raw.size() && raw[p] == ' ') ++p;
  // Callers test this before they look for keywords, since "!!" would otherwise count as one.
  return (p < raw.size() && raw[p] == '#') || raw.substr(p, 2) == "!!";
}

// The next data line of a block, compressed (a line written with blanks only between its
// values gets commas): false at a keyword line (left to dispatch) or at the end of the file.
bool FrontistrMeshReader::next_data_line() {
  while (read_line()) {
    if (comment_line(raw_)) continue;
    deck_text::compress_into(raw_, line_);
    if (!line_.empty() && line_.front() == '!') {
      if (run_.depth() > 1) continue;  // keywords inside an include file are not read
      pending_ = true;
      return false;
    }
    // The conversion starts again from raw_, where the blanks that separate the values still
    // stand.
    if (raw_.find(',') == std::string_view::npos) fistr_blanks_to_commas(raw_, line_);
    if (line_.empty()) continue;  // blanks only (a tab is one): no data
    return true;
  }
  return false;
}

DeckReadResult FrontistrMeshReader::run() {
  // No element count equals -1, so the first group of this file rebuilds the label index even if
  // an earlier read left the same number of elements.
  deck_sets::elem_index_built_for = -1;
  deck_sets::face_entries_full = false;
  reset_frontistr_sections();
  run_.attempt([this] { read(); });
  if (elem_count >= 1) TForm5::rv_group_to_real_msh();
  return run_.finish();
}

void FrontistrMeshReader::read() {
  if (!run_.open(deck_, "mesh file")) return;
  mesh::refresh_node_index();
  // New face entries go behind those already stored, so sets from earlier reads keep their places.
  face_pos_ = deck_sets::face_entries_stored();
  keyword_lines(run_, raw_, line_, pending_, comment_line, [this] { return dispatch(); });
}

bool FrontistrMeshReader::dispatch() {
  const std::string_view l = line_;
  // This also passes over the data lines of keywords that are not handled below, as they reach
  // dispatch one at a time.
  if (l.empty() || l.front() != '!') return true;  // text outside a block (the header's title) is not read
  if (begins(l, "!node")) return node_block();
  if (begins(l, "!element")) return element_block();
  if (begins(l, "!sgroup")) return face_group_block();
  if (begins(l, "!sectio")) return section_line();
  if (begins(l, "!egroup") || begins(l, "!ngroup")) return group_block();
  return true;
}

// Opens the include file a header names (the data of its block); a missing file ends the
// read. False when the read ends.
bool FrontistrMeshReader::open_include(const std::string& name) {
  const std::string found = find_file_any_case(name);
  if (found.empty()) {
    TForm4::keikoku_file(name);
    run_.end_reported();
    return false;
  }
  // An include file holds the data of one block: its end ends the block.
  return run_.include(found, true);
}

bool FrontistrMeshReader::node_block() {
  // The answer "*" stands for a header that names no include file; the other blocks use the same
  // sign.
  const std::string name = TForm3::Input_file_front_check(deck_, raw_);
  const bool included = name != "*";
  if (included && !open_include(name)) return false;
  status_text(TForm1::StatusBar3, 1, J("　節点データ　読み込み中"));
  while (next_data_line()) {
    TForm3::set_nodex(line_);
    if (ui_stop) return false;
  }
  // Recorded only when the block was read through. A nodes-only read ends here with the first node
  // block, before any later elements or groups.
  run_deck_node_count = node_count;
  return !node_only_;
}

int FrontistrMeshReader::open_set(int kind) {
  const std::string name = deck_sets::last_header_name();
  // A name already in use for this kind is continued, so two headers with the same group name fill
  // one set. The header has to be parsed before this call, because the name comes from that parse.
  if (const int s = named_set_of(name, kind)) return s;
  return new_named_set(name, kind);
}

// One element from line_ (and its continuation lines), in the program's form, marked in set.
void FrontistrMeshReader::add_element(const FrontType& type, int set, bool first_line_only) {
  const std::int32_t before = elem_count;
  // A comma at the end of a line announces a continuation. A 20-node element with 10 nodes on its
  // first line is read on from position 10 and stops at 20, even if that last line ends with a
  // comma too.
  bool open = line_.back() == ',';
  int filled = TForm3::set_elemx(line_);
  // An unchanged element count means that the line added nothing, so there is no new row to
  // complete or shape.
  if (ui_stop || elem_count == before) return;
  while (!first_line_only && open && filled >= 1 && filled < type.nodes && next_data_line()) {
    open = line_.back() == ',';
    filled += TForm3::set_elem2x(line_, filled);
  }
  // The count is checked before shape_element drops the nodes that the model does not keep.
  if (!first_line_only) require_element_nodes(elem_rec[elem_count].label, filled, type.nodes, type.type ? num(type.type) : "");
  shape_element(elem_count, type.form);
  if (set > 0) add_member(set, elem_count);
}

bool FrontistrMeshReader::element_block() {
  const std::string header = line_;
  const FrontType type = type_of_header(header);
  const int k = TForm3::define_nesett_fromb(header);
  // Code 2, of either sign, means that the header also names an element group; otherwise s is 0
  // and the elements join no set.
  const int s = std::abs(k) == 2 ? open_set(2) : 0;
  const std::string name = TForm3::Input_file_front_check(deck_, raw_);
  if (name != "*" && !open_include(name)) return false;
  while (next_data_line()) {
    add_element(type, s, false);
    if (ui_stop) return false;
  }
  status_text(TForm1::StatusBar3, 1, J("　要素データ　読み込み中"));
  return true;
}

// The element-label index for the elements read so far; rebuilt whenever elements were added
// since it was built.
void FrontistrMeshReader::ensure_elem_index() {
  if (deck_sets::elem_index_built_for == elem_count) return;
  TForm2::elem_reorder();
  deck_sets::build_elem_label_index();
}

bool FrontistrMeshReader::group_block() {
  // Done before the header is used, so that elements read since the last group can be found by
  // label.
  ensure_elem_index();
  const bool nodes = begins(line_, "!n");
  const int code = TForm3::define_nesett_fromb(line_);
  const std::string include = TForm3::Input_file_front_check(deck_, raw_);
  // A group header that names no group, or a group the set table has no room for: its
  // member lines are not read.
  int s = 0;
  if (code != 0) {
    s = open_set(std::abs(code));
    if (s == 0)
      limit_message("ERROR EXCEED LIMITATION LIMITATIO=" + num(set_count),
                    J("エラー　FrontISTR 節点・要素セットが　上限を超えています  上限=") + num(set_count));
  }
  if (s > 0 && include != "*" && !open_include(include)) return false;
  // A negative code asks for generated members, but only for lines in the mesh file itself;
  // members from an include file are taken as listed.
  const bool generate = code < 0 && include == "*";
  while (next_data_line()) {
    // The lines are still consumed, so the next keyword is found in its proper place.
    if (s == 0) continue;
    if (nodes) TForm5::set_nsetx(0, s, line_, generate);
    else TForm5::set_esetx(0, s, line_, generate);
  }
  return true;
}

bool FrontistrMeshReader::face_group_block() {
  // A full face-set table ends the whole read, unlike a full node or element set table, which only
  // costs the group its members.
  if (face_set_count >= cap_set + 1) {
    limit_message("ERROR EXCEED LIMITATION LIMITATION=" + num(cap_set), J("要素面セット　総数が　上限を超えています  上限=") + num(cap_set));
    run_.end_reported();
    return false;
  }
  TForm3::define_faceset_fromb(line_);
  const std::string name = deck_sets::last_header_name();
  // Each header opens a new set, even when its name repeats an earlier one.
  const int f = ++face_set_count;
  face_set_name[static_cast<std::size_t>(f)] = name;
  face_set_size[static_cast<std::size_t>(f)] = 0;
  TForm1::refill_face_set_list(f);
  ensure_elem_index();
  const std::string include = TForm3::Input_file_front_check(deck_, raw_);
  if (include != "*" && !open_include(include)) return false;
  while (next_data_line()) {
    const int added = TForm3::set_men_front(face_pos_, line_);
    face_pos_ += added;
    // The 0 behind the last entry ends the list for code that scans it without a count. With 10
    // entries stored and 2 added, face_pos_ is 12 and entry 13 becomes 0.
    if (static_cast<std::size_t>(face_pos_ + 1) < face_set_entry.size()) face_set_entry[static_cast<std::size_t>(face_pos_ + 1)] = 0.0;
    // Positions are later rebuilt by summing these sizes, so entries must stay contiguous and in
    // set order, and each one stored must be counted here.
    face_set_size[static_cast<std::size_t>(f)] += added;
    if (f + 1 < static_cast<int>(face_set_size.size())) face_set_size[static_cast<std::size_t>(f + 1)] = 0;
    if (deck_sets::face_entries_full) {
      limit_message("ERROR EXCEED LIMITATION LIMITATION of Surface Set   Max total Num. =" + num(cap_count),
                    J("要素表面セットが　上限を超えています  上限総数=") + num(cap_count));
      run_.end_reported();
      return false;
    }
  }
  return true;
}

bool FrontistrMeshReader::section_line() {
  const int p = TForm4::shell_section(raw_, 1);
  // A header with no numbered "shell_" or "solid_" name is not counted as a section at all.
  if (p == 0) return true;
  if (section_count >= kSectionLimit) return true;
  const std::int32_t s = ++section_count;
  const std::int32_t m = std::abs(p);
  // Numbers are gathered into classes: 5 and 105 give 5, 100 and 101 give 100, 201 and 202 give
  // 201, 6 stays 6 and the rest give 1. A header with shell_105 as the third section stores {105,
  // 5} at index 3.
  const std::int32_t cls = (m == 5 || m == 105) ? 5 : m == 6 ? 6 : (m == 100 || m == 101) ? 100 : (m == 201 || m == 202) ? 201 : 1;
  section_list.push_back({m, cls});
  if (p < 0) {
    // Solid sections take no thickness line; their mark sits 1000 above the section number, clear
    // of the thicknesses.
    work_value[static_cast<std::size_t>(1000 + s)] = 1.0f;
    return true;
  }
  // If a keyword follows at once, the section stays registered without a thickness and the keyword
  // is left for dispatch.
  if (!next_data_line()) return true;
  const std::string text = TForm2::blunk(std::string(raw_));
  const std::size_t comma = text.find(',');
  // The thickness is the first value, up to the comma; a line without a comma leaves the entry
  // untouched.
  if (comma != std::string::npos)
    work_value[static_cast<std::size_t>(s)] = static_cast<float>(deck_text::parse_real(std::string_view(text).substr(0, comma)));
  return true;
}

}  // namespace

DeckReadResult read_frontistr_mesh(const std::string& path, bool node_only) {
  FrontistrMeshReader reader(path, node_only);
  last_mesh_result = reader.run();
  return last_mesh_result;
}

// Gives the number of nodes written in the file, so 352 answers 15 although fewer are kept; an
// unknown type answers 0.
int frontistr_type_nodes(int type) {
  for (const FrontType& t : kTypes)
    if (t.type == type) return t.nodes;
  return 0;
}

}  // namespace import

void TForm4::Read_frontistr_inFile(const std::string& MshFile, bool node_only) { import::read_frontistr_mesh(MshFile, node_only); }

// Reads numbers out of names in a section header, in any letter case. With kx 1, "shell_105_mat3"
// gives 105 and "solid_2" gives -2, the sign telling solids from shells; with kx 2 the first name
// gives 3, its material number. A result of 0 means that nothing was found.
int TForm4::shell_section(std::string_view buf, int kx) {
  if (kx != 1 && kx != 2) return 0;
  const std::string line = words::lower(buf);
  // The number after a prefix: its leading digits, at most three.
  const auto number_after = [&](std::size_t at) {
    int n = 0, digits = 0;
    for (std::size_t p = at; p < line.size() && digits < 3 && line[p] >= '0' && line[p] <= '9'; ++p, ++digits) n = n * 10 + (line[p] - '0');
    return digits > 0 ? n : 0;
  };
  int result = 0;
  std::size_t last = std::string::npos;
  const auto scan = [&](std::string_view prefix, int sign) {
    for (std::size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix, at + 1)) {
      // Both scans share the last position, so whichever prefix stands furthest to the right
      // decides, not the one scanned last.
      if (last != std::string::npos && at < last) continue;
      last = at;
      result = sign * number_after(at + prefix.size());
    }
  };
  if (kx == 1) {
    scan("shell_", 1);
    scan("solid_", -1);
  } else {
    for (std::size_t at = line.find("mat"); at != std::string::npos; at = line.find("mat", at + 1)) {
      // The underscore is optional, so "mat3" and "mat_3" both give 3. Matches without a digit, as
      // in "material=", are ignored, and the last numbered one wins.
      const std::size_t from = at + 3 < line.size() && line[at + 3] == '_' ? at + 4 : at + 3;
      if (from < line.size() && line[from] >= '0' && line[from] <= '9') result = number_after(from);
    }
  }
  return result;
}

void TForm4::keikoku_file(const std::string& bt_file) {
  import::report("File " + bt_file + " does not exiist.", words::J("ファイル ") + bt_file + words::J(" が、存在しません"), true);
}

}  // namespace rv
