/*
 * Scans a universal file for dataset numbers and hands the lines that follow to one method per
 * dataset, which appends nodes, elements or sets to the model. The methods share line_ and the
 * ReaderRun, so the line that ends a dataset is already used up when read() goes on scanning;
 * groups() ends the whole read instead. Groups and restraints find their elements and nodes
 * through indexes brought up to date as they start, so those must come earlier in the file. A
 * record that lacks a needed part throws LineError.
 */
#include "import/universal_file_reader.h"

#include <array>
#include <vector>

#include "import/deck_reader_run.h"
#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::import {

namespace {

using deck_text::LineError;
using words::J;
using words::num;

enum class Dataset { None, Nodes, Elements, Groups, Restraints };

std::vector<std::string_view> tokens_of(std::string_view line) { return deck_text::blank_fields(line); }

std::int32_t int32_of(std::string_view t) { return deck_text::parse_int32(t); }

bool unv_is_int(std::string_view t) {
  // One sign is dropped before the digits are tested, so "-1" and "+12" pass. groups() relies on
  // this to tell name lines from lines of numbers.
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  return deck_text::all_digits(t);
}

// The dataset a short line names, or None.
Dataset dataset_of(std::string_view line) {
  // Keeps a longer data line that happens to end in one of the numbers from starting a dataset.
  if (line.size() > 12) return Dataset::None;
  // The number may stand at the very end or have one character after it, such as a carriage
  // return: "  2411" and "2411 " both match.
  const auto ends = [&](std::string_view number) {
    if (line.size() >= number.size() && line.substr(line.size() - number.size()) == number) return true;
    return line.size() >= number.size() + 1 && line.substr(line.size() - number.size() - 1, number.size()) == number;
  };
  if (line.size() >= 3 && line.substr(line.size() - 3) == "791") return Dataset::Restraints;
  if (ends("2411")) return Dataset::Nodes;
  if (ends("2412")) return Dataset::Elements;
  if (ends("2467")) return Dataset::Groups;
  return Dataset::None;
}

// List positions (from 1) of the nodes each supported type keeps, in slot order; an empty
// list keeps every node of its line.
struct ElementType {
  int type;
  int node_lines;
  // Set where the line after record 1 is not yet the node record, so that one more line has to be
  // read.
  bool skip_record_2;
  std::vector<int> positions;
};

const ElementType* element_type(std::int64_t type) {
  // The positions put corner nodes first and midside nodes after them, and a triangle repeats its
  // third corner. For type 42 the listed nodes 10 11 12 13 14 15 fill the slots as 10 12 14 14 11
  // 13 15 15. Types 118 and 116 keep only the positions named here and drop the rest.
  static const std::vector<ElementType> kTypes = {
      {11, 1, true, {}},
      {41, 1, false, {1, 2, 3, 3}},
      {44, 1, false, {}},
      {42, 1, false, {1, 3, 5, 5, 2, 4, 6, 6}},
      {45, 1, false, {1, 3, 5, 7, 2, 4, 6, 8}},
      {111, 1, false, {1, 2, 3, 4}},
      {118, 2, false, {1, 3, 5, 10}},
      {115, 1, false, {}},
      {116, 3, false, {1, 3, 5, 7, 13, 15, 17, 19}},
  };
  for (const ElementType& t : kTypes)
    if (t.type == type) return &t;
  return nullptr;
}

class UniversalFileReader {
 public:
  explicit UniversalFileReader(ReaderRun& run) : run_(run) {}
  void read();

 private:
  bool next(std::string& line) { return run_.next(line); }
  void nodes();
  void elements();
  bool groups();
  void restraints();
  void element(std::string_view record_1);
  void group_entities(std::string_view line);

  ReaderRun& run_;
  std::string line_;
  int d_exponents_ = -1;  // -1 not known yet, 0 no, 1 yes
  // Counts over all node datasets of the file; it serves only to settle d_exponents_.
  std::int32_t nodes_read_ = 0;
  bool set_limit_said_ = false;
  // The set that entity lines go to, 0 until the first name line.
  int group_ = 0;
  bool skipped_ = false;  // the last element was of a type not read
  std::string pending_;   // the last entity line, not yet known not to be a group header
};

void UniversalFileReader::read() {
  while (next(line_)) {
    switch (dataset_of(line_)) {
      case Dataset::Nodes: nodes(); break;
      case Dataset::Elements: elements(); break;
      case Dataset::Groups:
        if (!groups()) return;
        break;
      case Dataset::Restraints: restraints(); break;
      case Dataset::None: break;
    }
    // The methods return quietly when an append is refused, so the stop flag and the failure are
    // looked at here before the scan goes on.
    if (ui_stop || run_.failed()) return;
  }
}

void UniversalFileReader::nodes() {
  std::string coords;
  // A line under 20 characters ends the dataset, which covers the closing "-1".
  while (next(line_) && line_.size() >= 20) {
    const auto record = tokens_of(line_);
    const std::int64_t label = deck_text::parse_int(record.at(0));
    if (!next(coords)) throw LineError("The coordinate line of node " + num(label) + " is missing", J("節点 ") + num(label) + J(" の座標行がありません"));
    ++nodes_read_;
    const bool d = coords.find_first_of("dD") != std::string::npos;
    // Settled once for the file. This test comes before the one for ten nodes, so a D on the tenth
    // coordinate line still gives 1; ten lines without one give 0.
    if (d_exponents_ < 0 && d) d_exponents_ = 1;
    if (d_exponents_ < 0 && nodes_read_ >= 10) d_exponents_ = 0;
    const auto t = tokens_of(coords);
    if (t.size() < 3) throw LineError("A node's coordinate line holds x, y and z: " + coords, J("節点の座標行には x, y, z が必要です: ") + coords);
    double xyz[3];
    for (int k = 0; k < 3; ++k)
      xyz[k] = deck_text::parse_real(d_exponents_ == 1 ? TForm4::buf_to_bufed(t[static_cast<std::size_t>(k)]) : std::string(t[static_cast<std::size_t>(k)]));
    if (!append_node(label, xyz[0], xyz[1], xyz[2])) return;
  }
}

void UniversalFileReader::elements() {
  if (!next(line_) || line_.size() < 20) return;
  // The length of the first record 1 is the pattern by which the next one is found after an
  // element that was not read.
  const std::size_t record_1_length = line_.size();
  std::string record_1 = line_;
  for (;;) {
    element(record_1);
    if (ui_stop || run_.failed()) return;
    // The next record 1; after an element of an unsupported type up to five lines are looked at.
    bool found = false;
    // How many node lines an unsupported type has is not known, so a line as long as the first
    // record 1 is taken for the next element. With records of 60 characters, node lines of 80 and
    // 40 are passed over and the following line of 60 is taken. After a supported type the next
    // line is taken as it is.
    for (int k = 0; k < (skipped_ ? 5 : 1); ++k) {
      if (!next(line_) || line_.size() < 20) return;
      if (!skipped_ || line_.size() == record_1_length) {
        found = true;
        break;
      }
    }
    if (!found) return;
    record_1 = line_;
  }
}

void UniversalFileReader::element(std::string_view record_1) {
  const auto r = tokens_of(record_1);
  if (r.size() < 2)
    throw LineError("An element record holds its label and type: " + std::string(record_1),
                    J("要素レコードには要素番号とタイプが必要です: ") + std::string(record_1));
  const std::int64_t label = deck_text::parse_int(r[0]);
  const std::int64_t type = deck_text::parse_int(r[1]);
  std::string record;
  // Read before the type is looked up, so that for an unsupported type the search in elements()
  // starts after this line.
  if (!next(record)) return;
  const ElementType* t = element_type(type);
  skipped_ = t == nullptr;
  if (!t) return;
  std::vector<std::int32_t> listed;
  if (t->skip_record_2 && !next(record))
    throw LineError("The node record of element " + num(label) + " is missing", J("要素 ") + num(label) + J(" の節点レコードがありません"));
  // Starts at 1 because the first node line is already in record.
  for (int line = 1; line <= t->node_lines; ++line) {
    if (line > 1 && !next(record))
      throw LineError("The node records of element " + num(label) + " are missing", J("要素 ") + num(label) + J(" の節点レコードが足りません"));
    for (const std::string_view n : tokens_of(record)) listed.push_back(int32_of(n));
  }
  std::vector<std::int32_t> slots;
  if (t->positions.empty()) {
    // Without a position list the nodes stay in the order listed, and at most the first ten are
    // kept.
    slots.assign(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(listed.size(), 10)));
  } else {
    for (const int p : t->positions) {
      if (static_cast<std::size_t>(p) > listed.size())
        throw LineError("Element " + num(label) + " of type " + num(type) + " lists too few nodes",
                        J("要素 ") + num(label) + J(" (タイプ ") + num(type) + J(") の節点が足りません"));
      slots.push_back(listed[static_cast<std::size_t>(p - 1)]);
    }
  }
  const std::int32_t e = append_element(label, slots);
  if (e == 0) return;
  ElemRecord& rec = elem_rec[e];
  rec.property = static_cast<std::int32_t>(type);
  // The sign sets these four-node elements apart from the four-node types 41 and 44: type 111 is
  // stored as -111, type 44 as 44.
  if (type == 111 || type == 118) rec.property = -rec.property;
  // Marks the two types with midside nodes; abs first makes the result negative whatever sign the
  // type had.
  if (type == 42 || type == 45) rec.type = -std::abs(rec.type);
}

// Element groups: a header line, a name line and entity lines per group. A line that does
// not begin with a number is a name line; the entity line before a name line is the next
// group's header. False at the end of the group dataset: the read ends there.
bool UniversalFileReader::groups() {
  // Built once, on entry: group_entities() looks up the labels of elements through this index.
  deck_sets::build_elem_label_index();
  if (!next(line_)) return false;  // the first group's header line
  group_ = 0;
  pending_.clear();
  while (next(line_)) {
    const auto t = tokens_of(line_);
    const bool name_line = !t.empty() && !unv_is_int(t.front()) ;
    // The set name is the line without its blanks and tabs: "Part A 1" becomes "PartA1".
    const std::string compact = [&] {
      std::string c;
      for (const char ch : line_)
        if (ch != ' ' && ch != '\t') c += ch;
      return c;
    }();
    // Has to come before the test for a name line, which would take the single short token "-1" as
    // the name of a group.
    if (line_.size() <= 20 && compact == "-1") {
      group_entities(pending_);
      return false;
    }
    // A single token on a short line is a name even if it is a number, so a group may be called
    // 12.
    if (name_line || (line_.size() <= 20 && !compact.empty() && t.size() == 1)) {
      pending_.clear();  // the header of this group
      group_ = append_named_set(compact, 2);
      if (group_ == 0) return false;
      continue;
    }
    if (line_.size() < 40) continue;
    // Entity lines are added one line late. For the lines e1, e2, header, name: e1 is added when
    // e2 arrives and e2 when the header arrives, and the name then drops the waiting header.
    group_entities(pending_);
    pending_ = line_;
  }
  return false;
}

// Entities of four integers each: type code 8 names an element of the group.
void UniversalFileReader::group_entities(std::string_view line) {
  if (line.empty() || group_ == 0) return;
  const auto t = tokens_of(line);
  // The line "8 101 0 0 8 102 0 0" adds the elements labelled 101 and 102, whereas "7 5 0 0" adds
  // nothing.
  for (std::size_t k = 0; k + 1 < t.size(); k += 4) {
    if (deck_text::parse_int(t[k]) != 8) continue;
    add_member(group_, deck_sets::elem_index(deck_text::parse_int(t[k + 1])));
  }
}

// A restraint set: node sets of its name and of each combination of restrained directions.
void UniversalFileReader::restraints() {
  // One dataset can make eight sets, so room for them is tested beforehand. With a capacity of 100
  // the dataset is left out from 91 sets on, and read() scans past its lines.
  if (set_count >= cap_set - 9) {
    if (!set_limit_said_)
      report("Error Exceed limitation od set number. Limit=" + num(cap_set),
             J("エラー　セット数が上限を超えています。上限=") + num(cap_set));
    set_limit_said_ = true;
    return;
  }
  std::string name;
  // Two lines precede the data; the second overwrites the first and gives the name.
  if (!next(name) || !next(name)) return;
  // node_slot() below depends on this index, which has to know the nodes appended so far.
  mesh::refresh_node_index();
  static const char* kSuffix[] = {"", "_111", "_110", "_011", "_101", "_100", "_010", "_001"};
  std::array<std::vector<std::int32_t>, 8> members;
  std::string skipped;
  while (next(line_) && line_.size() >= 20) {
    const auto t = tokens_of(line_);
    if (t.size() < 4) throw LineError("A restraint line holds a node and three switches: " + line_, J("拘束行には節点と 3 つのスイッチが必要です: ") + line_);
    const std::int32_t node = mesh::node_slot(deck_text::parse_int(t[0]));
    // The switches 1 1 0 join to "110", which equals "_110" without its underscore: the node goes
    // into members[0] and members[2]. A node with 0 0 0 goes into members[0] only.
    const std::string code = std::string(t[1]) + std::string(t[2]) + std::string(t[3]);
    if (node > 0) {
      members[0].push_back(node);
      for (int k = 1; k < 8; ++k)
        if (code == kSuffix[k] + 1) members[static_cast<std::size_t>(k)].push_back(node);
    }
    // Each node has three more lines, which are not used.
    for (int k = 0; k < 3; ++k) next(skipped);
  }
  // Sets are made after the last line, so a combination that no node has leaves no empty set. A
  // set named BC with nodes of 111 and 110 gives BC, BC_111 and BC_110.
  for (int k = 0; k < 8; ++k) {
    if (members[static_cast<std::size_t>(k)].empty()) continue;
    const int s = append_named_set(name + kSuffix[k], 1);
    if (s == 0) return;
    for (const std::int32_t node : members[static_cast<std::size_t>(k)]) add_member(s, node);
  }
}

}  // namespace

DeckReadResult read_universal_file(const std::string& path) {
  ReaderRun run(J("Ideas UniversalFile 　"));
  return run.run([&] {
    if (!run.open(path)) return;
    UniversalFileReader reader(run);
    reader.read();
  });
}

}  // namespace rv::import

namespace rv {

void TForm3::Read_Univ_file(const std::string& path) { import::read_universal_file(path); }

}  // namespace rv
