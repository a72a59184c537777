/*
 * Loads a mesh from three files that share a base name into the global model tables. The order is
 * vertices, cells, boundaries, because cells and boundary faces turn the node numbers of their
 * lines into model nodes through node_number. A stage that returns false keeps the later ones from
 * running, and its message is already in the ReaderRun, which opens the files, hands out their
 * lines and gives the result. One StarCdReader serves one read.
 */
#include "import/star_cd_reader.h"

#include <array>
#include <vector>

#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "import/deck_reader_run.h"
#include "interpreter/words.h"
#include "platform/files.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;
using words::num;

class StarCdReader {
 public:
  // The base is the path without its last four characters, whatever they are: "C:\m\car.cel" gives
  // "C:\m\car". A path of under four characters gives an empty base.
  explicit StarCdReader(std::string cel) : cel_(std::move(cel)), base_(cel_.substr(0, cel_.size() >= 4 ? cel_.size() - 4 : 0)) {}
  import::DeckReadResult run() {
    return read_.run([this] { read(); });
  }

 private:
  void read();
  bool vertices();
  bool cells();
  void boundaries();
  bool element_room();
  int boundary_set(const std::string& name);

  // cel_ must stay declared before base_: members are initialised in the order of declaration, and
  // base_ is cut from cel_.
  std::string cel_, base_;
  import::ReaderRun read_;
  std::vector<std::string_view> tokens_;
  // The set of the last boundary line, 0 before the first one.
  int set_ = 0;
};

void StarCdReader::read() {
  if (vertices() && cells()) boundaries();
}

// Node lines in the columns of the first line: each column ends where a value of the first
// line ends.
bool StarCdReader::vertices() {
  const std::string vrt = base_ + ".vrt";
  if (!platform::file_exists(vrt)) {
    read_.fail("Node File " + vrt + " Does not Exist", J("節点データ ") + vrt + J(" が存在しません"));
    return false;
  }
  if (!read_.open(vrt)) return false;
  std::vector<std::size_t> ends;  // one past the last character of each column
  std::string_view line;
  while (read_.next(line)) {
    if (deck_text::trimmed(line).empty()) continue;
    if (ends.empty()) {
      // The line "  1  0.50 2.00 3.00" gives the ends 3, 9, 14 and 19. Cutting at columns parts
      // values that touch, such as 1.00-2.00, which a split at blanks would join.
      for (std::size_t p = 0; p < line.size(); ++p)
        if (line[p] != ' ' && (p + 1 == line.size() || line[p + 1] == ' ')) ends.push_back(p + 1);
    }
    std::array<std::string_view, 4> fields{};
    std::size_t from = 0;
    for (std::size_t k = 0; k < ends.size() && k < 4; ++k) {
      // On a line shorter than the first one the end is held to the line, so its last fields come
      // out cut or empty and substr is not asked to start past the end.
      const std::size_t to = std::min(ends[k], line.size());
      if (from < to) fields[k] = line.substr(from, to - from);
      from = std::max(from, to);
    }
    std::array<double, 3> xyz{};
    for (int c = 0; c < 3; ++c) xyz[c] = deck_text::parse_real(deck_text::trimmed(fields[c + 1]));
    if (node_count >= cap_count - 2 || !import::append_mesh_node(deck_text::parse_int(deck_text::trimmed(fields[0])), xyz[0], xyz[1], xyz[2])) {
      read_.fail("Number of Nodes Exceed limitation " + num(cap_count), J("節点が上限") + num(cap_count) + J("を超えています"));
      return false;
    }
  }
  return true;
}

bool StarCdReader::element_room() {
  // With a capacity of 100, the last count that passes is 97.
  if (elem_count < cap_count - 2) return true;
  read_.fail("Number of element Exceed limitation " + num(cap_count), J("要素数が上限") + num(cap_count) + J("を超えています"));
  return false;
}

bool StarCdReader::cells() {
  if (!read_.open(cel_)) return false;
  std::string_view line;
  while (read_.next(line)) {
    deck_text::split_blanks(line, tokens_);
    // A cell line is a label, the nodes and two more fields that are not used: 7 tokens give 4
    // nodes, 11 give 8.
    const std::size_t n = tokens_.size() >= 3 ? tokens_.size() - 3 : 0;
    if (n != 4 && n != 8) continue;
    if (!element_room()) return false;
    std::array<std::int32_t, 8> nodes{};
    for (std::size_t k = 0; k < n; ++k) nodes[k] = import::node_number(deck_text::parse_int(tokens_[k + 1]));
    const std::int32_t e = import::append_mesh_element(deck_text::parse_int(tokens_[0]));
    if (e == 0 && !element_room()) return false;
    for (std::size_t k = 0; k < n; ++k) elem_conn.at(static_cast<std::size_t>(e), k + 1) = nodes[k];
    if (n == 4) elem_rec[static_cast<std::size_t>(e)].property = -1;
  }
  return true;
}

// The set of a boundary line: the set of the line before when the names agree (any case),
// else a new element set of that name. 0 when the set table is full.
int StarCdReader::boundary_set(const std::string& name) {
  // Only the last set is compared, so the names a, a, b, a make three sets, two of them named a.
  if (set_ > 0 && words::lower(set_name[static_cast<std::size_t>(set_)]) == words::lower(name)) return set_;
  if (set_count >= cap_set) {
    read_.fail("ERROR EXCEED LIMITATION LIMITATIO=" + num(cap_set),
               J("エラー　節点・要素セットが　上限を超えています。  上限=") + num(cap_set));
    return 0;
  }
  set_ = ++set_count;
  set_kind[static_cast<std::size_t>(set_)] = 2;
  set_name[static_cast<std::size_t>(set_)] = name;
  // Cleared before the first face is marked, so that marks left in the column cannot join the new
  // set.
  deck_sets::clear_set_column(set_);
  TForm1::Combo_NE.Items.push_back(deck_sets::item_text(name));
  return set_;
}

void StarCdReader::boundaries() {
  const std::string bnd = base_ + ".bnd";
  if (!platform::file_exists(bnd)) {
    read_.fail("Boundary Data File " + bnd + " Does not Exist", J("境界条件データ ") + bnd + J(" が存在しません"));
    return;
  }
  if (!read_.open(bnd)) return;
  std::string_view line;
  while (read_.next(line)) {
    deck_text::split_blanks(line, tokens_);
    if (tokens_.empty()) continue;
    // The name is looked at before the token count: a line of other than 8 tokens adds no face,
    // yet its name can start a set.
    const int s = boundary_set(std::string(tokens_.back()));
    if (s == 0) return;
    if (tokens_.size() != 8) continue;
    if (!element_room()) return;
    std::array<std::int32_t, 4> nodes{};
    for (std::size_t k = 0; k < 4; ++k) nodes[k] = import::node_number(deck_text::parse_int(tokens_[k + 1]));
    const std::int32_t e = import::append_mesh_element(elem_count + 1);
    if (e == 0 && !element_room()) return;
    for (std::size_t k = 0; k < 4; ++k) elem_conn.at(static_cast<std::size_t>(e), k + 1) = nodes[k];
    // Faces of set 3 get property 103.
    elem_rec[static_cast<std::size_t>(e)].property = s + 100;
    set_member.at(static_cast<std::size_t>(e), static_cast<std::size_t>(s)) = 1;
  }
}

}  // namespace

import::DeckReadResult import::read_star_cd_mesh(const std::string& cel_path) {
  StarCdReader reader(cel_path);
  return reader.run();
}

void TForm3::Read_Star_file(const std::string& path) { import::read_star_cd_mesh(path); }

}  // namespace rv
