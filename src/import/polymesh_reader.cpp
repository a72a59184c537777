/*
 * Loads the ASCII polyMesh of an OpenFOAM case as three- and four-node faces and appends them to
 * the model. Reading and storing are kept apart: read_polymesh fills a PolyMesh from the points,
 * the faces and the owner header, in that order, and put_polymesh copies it only after success, so
 * a refused file leaves the model tables as they were. An absent faces or owner file is no
 * refusal; it gives a notice, and what was read is still used. Read_Foam_file joins the steps and
 * reports to the user.
 */
#include "import/polymesh_reader.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "import/import_messages.h"
#include "import/item_progress.h"
#include "import/openfoam_case.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/line_stream.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "runs/solver_settings.h"

namespace rv::import {

namespace {

using platform::sjis;

// Thrown from the parsing functions and caught in read_polymesh, which turns it into the caller's
// error, so the parsers need no error results.
struct PolyMeshRefusal {
  std::string english, japanese;
};

// The carriage return is in the set so that a line with a CR LF ending still ends in its bracket
// for the callers' tests.
std::string_view polymesh_trim(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool whole_number(std::string_view s, std::int64_t& v) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

// One polyMesh file: its FoamFile header, the list count and the lines of the list.
class MeshFile {
 public:
  MeshFile(std::string path, const char* name) : path_(std::move(path)), name_(name) {}

  bool open() { return in_.open(path_); }

  // Reads the header up to the count line (and the "(" after it). The header lines are kept
  // for the owner note.
  std::int64_t header(std::vector<std::string>* lines = nullptr) {
    std::string_view line;
    // The first line that is wholly a number is taken as the count. Header lines such as version
    // 2.0; have other text and are passed over.
    while (in_.next(line)) {
      const std::string_view t = polymesh_trim(line);
      if (lines) lines->emplace_back(t);
      // Tested before the count is reached, since a binary list cannot be read as lines.
      if (t.starts_with("format") && t.find("binary") != std::string_view::npos)
        throw PolyMeshRefusal{"cannot Read Binary File. (" + std::string(name_) + ")",
                      sjis("バイナリーファイルは読めません polymesh　内の設定を　Ascii　で再構築するか　VTKに変換で読めます (") +
                          name_ + ")"};
      std::int64_t count = 0;
      if (whole_number(t, count)) {
        if (count < 0) bad(line);
        // The bracket must stand alone on the line after the count, so that the first next()
        // returns the first list entry.
        if (!in_.next(line) || polymesh_trim(line) != "(") bad(line);
        return count;
      }
    }
    throw PolyMeshRefusal{"No list count in " + path_, sjis("リストの数がありません ") + path_};
  }

  // The next list line, trimmed; a missing line refuses the file.
  std::string_view next() {
    std::string_view line;
    if (!in_.next(line))
      throw PolyMeshRefusal{"The file ends early: " + place(), sjis("ファイルが途中で終わっています: ") + place()};
    return polymesh_trim(line);
  }

  [[noreturn]] void bad(std::string_view line) const {
    throw PolyMeshRefusal{"Unreadable line \"" + std::string(line) + "\": " + place(),
                  sjis("読めない行 \"") + std::string(line) + "\": " + place()};
  }

  std::string place() const { return path_ + ", line " + std::to_string(in_.line_number()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  const char* name_;
  platform::LineStream in_;
};

[[noreturn]] void limit(const char* what_en, const char* what_jp) {
  const std::string cap = std::to_string(cap_count);
  throw PolyMeshRefusal{std::string(what_en) + cap, sjis(what_jp) + cap + sjis("を超えています")};
}

void read_points(MeshFile& f, std::int64_t max_items, PolyMesh& mesh, ItemProgress& progress) {
  const std::int64_t n = f.header();
  // Tested before reserve, so an oversized count in the file claims no memory.
  if (n > max_items) limit("Number of Nodes Exceed limitation ", "節点が上限");
  mesh.xyz.reserve(static_cast<std::size_t>(3 * n));
  for (std::int64_t i = 0; i < n; ++i) {
    const std::string_view line = f.next();
    // The size test has to come first, because front() and back() need a non-empty line.
    if (line.size() < 2 || line.front() != '(' || line.back() != ')') f.bad(line);
    std::string_view rest = line.substr(1, line.size() - 2);
    for (int c = 0; c < 3; ++c) {
      rest = polymesh_trim(rest);
      // At the last number the search finds no blank, and min turns npos into the remaining
      // length. (0 0.1 0) yields 0, 0.1 and 0 with nothing left; a missing or a fourth number
      // refuses the file.
      const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
      double v = 0;
      if (!openfoam::real_word(rest.substr(0, end), v)) f.bad(line);
      mesh.xyz.push_back(v);
      rest = rest.substr(end);
    }
    if (!polymesh_trim(rest).empty()) f.bad(line);
    progress.step(i + 1);
  }
}

void read_faces(MeshFile& f, std::int64_t max_items, PolyMesh& mesh, ItemProgress& progress) {
  const std::int64_t n = f.header();
  if (n > max_items) limit("Number of element Exceed limitation ", "要素数が上限");
  // The points must already be read, as their number bounds the node numbers of the faces.
  const auto points = static_cast<std::int64_t>(mesh.xyz.size() / 3);
  mesh.faces.reserve(static_cast<std::size_t>(n));
  std::vector<std::int32_t> ids;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::string_view line = f.next();
    const std::size_t open = line.find('(');
    std::int64_t k = 0;
    // An empty line has no bracket, so the test ends before back() is called on it. 4(0 1 5 4)
    // gives k = 4 from the text before the bracket.
    if (open == std::string_view::npos || line.back() != ')' || !whole_number(line.substr(0, open), k)) f.bad(line);
    ids.clear();
    std::string_view rest = line.substr(open + 1, line.size() - open - 2);
    while (!(rest = polymesh_trim(rest)).empty()) {
      const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
      std::int64_t p = 0;
      if (!whole_number(rest.substr(0, end), p) || p < 0 || p >= points) f.bad(line);
      // The file counts points from 0 and the model from 1, so 0 1 5 4 is kept as 1 2 6 5.
      ids.push_back(static_cast<std::int32_t>(p + 1));
      rest = rest.substr(end);
    }
    if (static_cast<std::int64_t>(ids.size()) != k) f.bad(line);
    progress.step(i + 1);
    // Leaving a face out shifts the position of the faces after it, so the flag is needed to keep
    // the internal-face count from being applied.
    if (k < 3 || k > 8) {
      mesh.skipped = true;
      continue;
    }
    if (k > 4) mesh.reduced = true;
    // A triangle repeats its third node. Five to eight nodes keep only the first four: 0 1 2 3 4
    // becomes 1 2 3 4.
    mesh.faces.push_back({ids[0], ids[1], ids[2], k == 3 ? ids[2] : ids[3]});
  }
}

// "note "nPoints:882  nCells:400  nFaces:1640  nInternalFaces:760";"
std::int64_t note_value(const std::vector<std::string>& header, std::string_view key) {
  // The digits must follow the key directly: the sample line gives 760 for nInternalFaces: and 400
  // for nCells:. Without the key or digits the result is 0.
  for (const std::string& line : header) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) continue;
    std::size_t from = at + key.size(), to = from;
    while (to < line.size() && line[to] >= '0' && line[to] <= '9') ++to;
    std::int64_t v = 0;
    if (whole_number(std::string_view(line).substr(from, to - from), v)) return v;
  }
  return 0;
}

}  // namespace

std::optional<PolyMesh> read_polymesh(const std::string& folder, std::int64_t max_items, PolyMeshError* error,
                                      PolyMeshError* notice) {
  PolyMesh mesh;
  ItemProgress progress;
  try {
    // File names are joined directly to the folder, which must therefore end with a backslash.
    MeshFile points(folder + "points", "points");
    if (!points.open())
      throw PolyMeshRefusal{"Node File " + points.path() + " Does not Exist",
                            sjis("節点データ ") + points.path() + sjis(" が存在しません")};
    read_points(points, max_items, mesh, progress);
    MeshFile faces(folder + "faces", "faces");
    if (!faces.open()) {
      if (notice) *notice = {"Face File " + faces.path() + " Does not Exist", sjis("要素面データ ") + faces.path() + sjis(" が存在しません")};
      return mesh;
    }
    read_faces(faces, max_items, mesh, progress);
    if (mesh.skipped) return mesh;  // face numbers no longer match the owner's count
    MeshFile owner(folder + "owner", "owner");
    if (!owner.open()) {
      if (notice) *notice = {"owner File " + owner.path() + " Does not Exist", sjis("要素面データ ") + owner.path() + sjis(" が存在しません")};
      return mesh;
    }
    std::vector<std::string> header;
    // Only the header is used; the owner list itself is not read.
    owner.header(&header);
    // The note is just text in the file, so its number is held to the faces really stored.
    // Otherwise the set ranges in put_polymesh could pass the last element.
    mesh.internal_faces = std::min<std::int64_t>(note_value(header, "nInternalFaces:"), static_cast<std::int64_t>(mesh.faces.size()));
    mesh.cells = note_value(header, "nCells:");
  } catch (const PolyMeshRefusal& r) {
    if (error) *error = {r.english, r.japanese};
    return std::nullopt;
  }
  return mesh;
}

}  // namespace rv::import

namespace rv::TForm3 {

namespace {

void add_face_set(const char* name, std::int32_t from, std::int32_t to) {
  // Set s uses column s of set_member, so the new number must lie below the width. Without room
  // the set is left out and the mesh stays.
  if (set_count >= cap_set || static_cast<std::size_t>(set_count + 1) >= set_member.width()) return;
  const std::int32_t s = ++set_count;
  set_kind[s] = 2;
  set_name[s] = name;
  // With from greater than to the set has no members, as happens to nBoundaryFaces when all faces
  // are internal.
  for (std::int32_t e = from; e <= to; ++e) set_member.at(static_cast<std::size_t>(e), static_cast<std::size_t>(s)) = 1;
  TForm1::Combo_NE.Add(name);
}

}  // namespace

}  // namespace rv::TForm3

namespace rv::import {

// Checks no capacity itself, so the mesh must have been read with the limit worked out in
// Read_Foam_file.
void put_polymesh(const PolyMesh& mesh) {
  const std::int32_t first_node = std::max(node_count, 0);
  node_count = first_node;
  for (std::size_t i = 0; i < mesh.xyz.size() / 3; ++i) {
    const std::int32_t s = ++node_count;
    node_label[s] = s;
    for (std::size_t c = 0; c < 3; ++c) node_xyz.at(s, c + 1) = mesh.xyz[3 * i + c];
    node_index_of_label[static_cast<std::size_t>(s)] = s;
  }
  const std::int32_t first_elem = elem_count + 1;
  for (const auto& f : mesh.faces) {
    const std::int32_t e = ++elem_count;
    // Faces number the mesh's own points, so the nodes already present are added: after 100 nodes,
    // 1 2 6 5 becomes 101 102 106 105. Slots past the fourth are zeroed so that nothing from an
    // earlier element remains.
    for (std::size_t k = 1; k < elem_conn.width(); ++k) elem_conn.at(e, k) = k <= 4 ? f[k - 1] + first_node : 0;
    elem_conn.at(e, 0) = 4;
    elem_rec[e] = {4, 1, 1, 1, e};
  }
  // OpenFOAM lists internal faces before boundary faces, so one number splits them. In an empty
  // model, 1640 faces with 760 internal give elements 1 to 760 and 761 to 1640.
  if (mesh.internal_faces > 0) {
    const auto m = static_cast<std::int32_t>(mesh.internal_faces);
    TForm3::add_face_set("nInternalFaces", first_elem, first_elem + m - 1);
    TForm3::add_face_set("nBoundaryFaces", first_elem + m, elem_count);
  }
}

}  // namespace rv::import

namespace rv::import {

// An empty caption or one starting with an asterisk gives no hint. The sentence is joined in
// UTF-8, like the caption, and converted as a whole.
std::string mesh_hint() {
  const std::string app = TForm1::foam_mesh_app.Caption;
  if (app.empty() || app[0] == '*') return {};
  return platform::utf8_to_cp932(std::string(ui_english ? "\xE3\x80\x80Please make Mesh using " : "\xE3\x80\x80メッシュ構築を実施願います ") + app);
}

}  // namespace rv::import

namespace rv::TForm3 {

bool Read_Foam_file(const std::string& folder) {
  // Points and faces are each held to this limit, so the larger of the two counts is subtracted: a
  // capacity of 1000 with 100 nodes and 300 elements leaves 698.
  const std::int64_t room = std::max<std::int64_t>(0, cap_count - 2 - std::max(node_count, std::max(elem_count, 0)));
  import::PolyMeshError error, notice;
  const auto mesh = import::read_polymesh(folder, room, &error, &notice);
  if (!mesh) {
    // Recognised by the opening words of the refusal in read_polymesh; changing that English text
    // would lose the hint.
    const bool no_points = error.english.starts_with("Node File");
    const std::string hint = no_points ? import::mesh_hint() : std::string();
    import::report(error.english + hint, error.japanese + hint);
    return false;
  }
  import::put_polymesh(*mesh);
  if (!notice.english.empty()) import::report(notice.english, notice.japanese);
  if (mesh->skipped)
    import::report("* can only read triangle or quad shell.", platform::sjis("* 面が三角または四角のみに読込み可視対応しています"));
  else if (mesh->reduced)
    import::report("can only read triangle or quad shell.", platform::sjis("面が三角または四角のみに読込み可視対応しています"));
  // Reached only after the mesh is stored, so a refused one does not change the selected family.
  if (TForm1::Read_Foam.Checked) TForm1::select_openfoam_family();
  return true;
}

}  // namespace rv::TForm3
