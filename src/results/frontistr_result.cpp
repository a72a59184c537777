/*
 * Parses an AVS UCD text file into staging vectors and fills the program's model and result tables
 * only once every section has been accepted. UcdReader goes through the counts, nodes, cells and
 * data in file order, then put_mesh() and put_ucd_values() write the shared tables. read_ucd()
 * joins the two halves and runs a hook between them, which read_front_result() uses to load the
 * mesh beside the result. That order matters: values find their rows through node_index_of_label,
 * so the model has to be in place before they are written.
 */
#include "results/frontistr_result.h"

#include <algorithm>
#include <functional>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "decks/command_line_run.h"
#include "decks/save_flows.h"
#include "import/frontistr_mesh_reader.h"
#include "interpreter/command_line.h"
#include "interpreter/run_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/line_stream.h"
#include "results/calculix_result.h"
#include "results/fixed_fields.h"
#include "results/listing_reader.h"
#include "results/model_rows.h"
#include "results/result_reading.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv::TForm3 {

namespace {

using results::parse_int;
using results::parse_real;

bool digit(char c) { return c >= '0' && c <= '9'; }

// Integers of a line separated by blanks, in order.
std::vector<std::int64_t> integers(std::string_view s) {
  // A token that is not an integer is dropped, not refused, and the numbers after it move up: "8 x
  // 3" gives 8, 3.
  std::vector<std::int64_t> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    const std::size_t a = i;
    while (i < s.size() && s[i] != ' ') ++i;
    std::int32_t v = 0;
    if (i > a && parse_int(s.substr(a, i - a), v)) out.push_back(v);
  }
  return out;
}

// Field ends: 0-based positions of a digit followed by a blank, from `from`.
std::vector<std::size_t> field_ends(std::string_view s, std::size_t from = 0) {
  // A number at the very end of the line counts only when a blank follows it; node_section()
  // appends one for that.
  std::vector<std::size_t> ends;
  for (std::size_t p = from; p + 1 < s.size(); ++p)
    if (digit(s[p]) && s[p + 1] == ' ') ends.push_back(p);
  return ends;
}

// Field k (1-based) by the ends: field 1 from the line start, field k from two past the
// previous end.
std::string_view field(std::string_view s, const std::vector<std::size_t>& ends, std::size_t k) {
  // In "1 0.5 2.0 3.0 " the ends are 0, 4, 8 and 12, so field 2 runs from 0 + 2 to 4 and gives
  // "0.5". The ends may come from another, longer line; a field past the end of this one is then
  // empty.
  const std::size_t end = ends[k - 1];
  const std::size_t start = k == 1 ? 0 : ends[k - 2] + 2;
  if (end >= s.size() || start > end) return {};
  return s.substr(start, end - start + 1);
}

struct UcdNode {
  std::int32_t label;
  std::array<double, 3> xyz;
};
struct UcdCell {
  std::int32_t label;
  bool tet;
  std::vector<std::int32_t> nodes;
};
// One node's line of the data section. Bit c of mask tells that v[c] was read; put_ucd_values()
// leaves the columns of clear bits as they were.
struct UcdValue {
  std::int32_t label;
  std::array<double, 4> v;  // columns 1..4 of res_node_vec
  std::uint8_t mask;
};

// Holds everything read from one file and touches no model or result table. A section that fails
// has stored its message through fail(), and its false ends the && chain in read(), so later
// sections are not tried.
class UcdReader {
 public:
  explicit UcdReader(std::string path) : path_(std::move(path)) {}

  std::string english, japanese;

  bool read(bool neyomi) {
    neyomi_ = neyomi;
    std::string why;
    if (!in_.open(path_, &why)) return fail(0, "", "Cannot open " + platform::cp932_to_utf8(why), "ファイルを開けません: " + platform::cp932_to_utf8(why));
    if (!next()) return true;
    // 100 means that this line already holds the counts. For a result up to 20, 0 included, they
    // are on the third line after it. With any other result, or fewer than two integers, both
    // totals stay 0 and the node and cell sections are taken as empty.
    const int t = define_hiteijyou(std::string(line_));
    std::vector<std::int64_t> counts;
    if (t == 100) {
      counts = integers(line_);
    } else if (t <= 20) {
      for (int k = 0; k < 3; ++k)
        if (!next()) return truncated();
      counts = integers(line_);
    }
    if (counts.size() >= 2) {
      nodes_ = counts[0];
      cells_ = counts[1];
    }
    // Checked before any section is read, as these totals drive the loops below and the number of
    // rows put_mesh() fills.
    if (nodes_ < 0 || cells_ < 0 || nodes_ > cap_count - 2 || cells_ > cap_count - 1)
      return fail(in_.line_number(), line_, "Exceed limitation of number of the nodes " + std::to_string(cap_count),
                  "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
    return node_section() && cell_section() && data_section();
  }

  std::vector<UcdNode> nodes;
  std::vector<UcdCell> cells;
  std::vector<UcdValue> values;
  // The totals from the counts line; put_ucd_values() also uses nodes_ as the number of rows per
  // step.
  std::int64_t nodes_ = 0, cells_ = 0;

 private:
  bool next() {
    have_ = in_.next(line_);
    return have_;
  }
  bool fail(std::int64_t line, std::string_view value, const std::string& en, const std::string& ja) {
    results::describe_refusal(path_, line, value, en, ja, english, japanese);
    return false;
  }
  bool truncated() { return fail(in_.line_number(), "", "The file ends before its sections do", "ファイルが途中で終わっています"); }
  bool not_a_number(std::string_view f) { return fail(in_.line_number(), f, "Not a number", "数値ではありません"); }
  bool label_of(std::string_view f, std::int32_t& label) {
    if (!parse_int(f, label)) return not_a_number(f);
    if (label < 1 || label >= cap_node_label)
      return fail(in_.line_number(), f, "Exceed limitation of node Number " + std::to_string(cap_node_label),
                  "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
    return true;
  }

  // The field positions are taken from the first node line and reused for the rest, so the columns
  // must line up through the section. Without neyomi_ the lines are still parsed and can still
  // refuse the file; they are just not kept.
  bool node_section() {
    std::vector<std::size_t> ends;
    for (std::int64_t i = 0; i < nodes_; ++i) {
      if (!next()) return truncated();
      const std::string with_blank = std::string(line_) + " ";
      if (i == 0) ends = field_ends(with_blank);
      if (ends.size() < 4) return fail(in_.line_number(), line_, "A node line needs a number and three coordinates", "節点行には番号と3座標が必要です");
      UcdNode n{};
      if (!label_of(field(with_blank, ends, 1), n.label)) return false;
      for (std::size_t k = 0; k < 3; ++k)
        if (!parse_real(field(with_blank, ends, k + 2), n.xyz[k])) return not_a_number(field(with_blank, ends, k + 2));
      if (neyomi_) nodes.push_back(n);
    }
    return true;
  }

  bool cell_section() {
    for (std::int64_t i = 0; i < cells_; ++i) {
      if (!next()) return truncated();
      // Found anew for each line, since cells can differ in their number of nodes.
      const std::vector<std::size_t> ends = field_ends(line_);
      UcdCell c{};
      c.tet = results::cols(line_, 12, 14) == "tet";
      // The first end at 0-based position 19 or later closes the first node number; ends between
      // the cell's own number and that one are passed over.
      std::size_t first = ends.size();
      for (std::size_t k = 0; k < ends.size(); ++k)
        if (ends[k] >= 19) { first = k; break; }
      if (ends.empty() || ends[0] > 19 || first == ends.size())
        return fail(in_.line_number(), line_, "A cell line needs a number and its nodes", "セル行には番号と節点が必要です");
      if (!parse_int(line_.substr(0, ends[0] + 1), c.label)) return not_a_number(line_.substr(0, ends[0] + 1));
      for (std::size_t k = first; k < ends.size(); ++k) {
        // The first node takes the 8 characters up to its end, later ones start two past the
        // previous end: ends 27 and 36 give 20..27 and 29..36.
        const std::size_t start = k == first ? (ends[k] >= 7 ? ends[k] - 7 : 0) : ends[k - 1] + 2;
        std::int32_t node = 0;
        if (!label_of(line_.substr(start, ends[k] - start + 1), node)) return false;
        c.nodes.push_back(node);
      }
      if (c.nodes.size() > static_cast<std::size_t>(elem_conn_width))
        return fail(in_.line_number(), line_, "A cell has more nodes than an element can hold", "セルの節点数が要素の上限を超えています");
      if (neyomi_) cells.push_back(std::move(c));
    }
    return true;
  }

  // Within ten lines, looks for a heading and then for the first line that is shorter than 8
  // characters or has a digit in column 8, which is taken as the first data line. A file that ends
  // before that, or shows no heading, is accepted without values.
  bool data_section() {
    bool disp = false, temp = false, found = false;
    for (int k = 0; k < 10 && next(); ++k) {
      if (results::cols(line_, 1, 8) == "DISPLACE") disp = true;
      if (results::cols(line_, 1, 8) == "TEMPERAT") temp = true;
      if ((disp || temp) && (line_.size() < 8 || digit(line_[7]))) {
        found = true;
        break;
      }
    }
    if (!found && !have_) return true;
    if (!disp && !temp) return true;
    std::vector<std::size_t> ends;
    for (std::int64_t i = 0; i < nodes_; ++i) {
      // The search above has already read the first data line.
      if (i > 0 && !next()) return truncated();
      // Ends before position 4 are ignored, so the node number must reach column 5 or beyond.
      // These ends serve all the data lines.
      if (i == 0) ends = field_ends(line_, 4);
      if (ends.empty()) return fail(in_.line_number(), line_, "A data line needs a node number", "データ行には節点番号が必要です");
      UcdValue v{};
      if (!label_of(field(line_, ends, 1), v.label)) return false;
      // Fields 2 to 5 go to v[0] to v[3]; a line with three displacements gets mask 7.
      if (disp)
        for (std::size_t k = 2; k <= ends.size() && k - 1 <= 4; ++k) {
          if (!parse_real(field(line_, ends, k), v.v[k - 2])) return not_a_number(field(line_, ends, k));
          v.mask |= static_cast<std::uint8_t>(1u << (k - 2));
        }
      // The temperature is field 2 of its line but belongs in column 4 of res_node_vec, hence v[3]
      // and bit 3.
      if (temp && ends.size() >= 2) {
        if (!parse_real(field(line_, ends, 2), v.v[3])) return not_a_number(field(line_, ends, 2));
        v.mask |= 1u << 3;
      }
      values.push_back(v);
    }
    return true;
  }

  std::string path_;
  platform::LineStream in_;
  std::string_view line_;
  bool have_ = false;
  bool neyomi_ = false;
};

void put_mesh(const UcdReader& r) {
  node_count = 0;
  elem_count = 0;
  for (const UcdNode& n : r.nodes) results::append_model_node(n.label, n.xyz);
  for (const UcdCell& c : r.cells) {
    const std::int32_t e = ++elem_count;
    const auto v = static_cast<std::int32_t>(c.nodes.size());
    results::fill_element_nodes(e, c.nodes.data(), c.nodes.size());
    elem_conn.at(e, 0) = v;
    ElemRecord& rec = elem_rec[e];
    rec = {v, 1, 1, 1, c.label};
    // A ten-node tet keeps 10 in its record while column 0 of elem_conn says 4; all ten nodes were
    // handed to fill_element_nodes() before that.
    if (c.tet) {
      rec.property = -1;
      if (v == 10) elem_conn.at(e, 0) = 4;
    }
  }
}

// Writes each value to the node's base row and, where the table is long enough, to the row of its
// step. With 1000 nodes in the file, step 2 and slot 5, these are rows 5 and 2 * 1000 + 5 = 2005;
// for step 0 both are the same row. Labels the model does not know are skipped.
void put_ucd_values(const UcdReader& r, int step) {
  const std::int64_t n = r.nodes_;
  for (const UcdValue& v : r.values) {
    const std::int32_t base = static_cast<std::size_t>(v.label) < node_index_of_label.size() ? node_index_of_label[v.label] : 0;
    if (base == 0) continue;
    const std::int64_t step_row = n * step + base;
    for (std::size_t c = 0; c < 4; ++c) {
      if (!(v.mask & (1u << c))) continue;
      res_node_vec.at(base, c + 1) = v.v[c];
      if (step_row < static_cast<std::int64_t>(res_node_vec.rows())) res_node_vec.at(step_row, c + 1) = v.v[c];
    }
  }
}

}  // namespace

// "job.vis_psf.12.inp" gives 12. A last dot at position 0 is turned away first, because last - 1
// would wrap around.
int define_iter_front(const std::string& buf) {
  const std::size_t last = buf.rfind('.');
  if (last == std::string::npos || last == 0) return 0;
  const std::size_t before = buf.rfind('.', last - 1);
  if (before == std::string::npos) return 0;
  std::int32_t v = 0;
  return results::parse_int(std::string_view(buf).substr(before + 1, last - before - 1), v) ? v : 0;
}

int define_hiteijyou(const std::string& buf) {
  const std::string_view s(buf);
  if (s.substr(0, 2) == "nn" || s.substr(0, 2) == "ee") {
    const auto v = integers(s.substr(2));
    const std::size_t k = s[0] == 'n' ? 0 : 1;
    return v.size() > k ? static_cast<int>(v[k]) : 0;
  }
  const std::size_t ends = field_ends(s).size();
  if (ends == 4) return 100;
  if (ends != 0) return 0;
  std::int32_t v = 0;
  const bool whole = !s.empty() && std::all_of(s.begin(), s.end(), digit) && results::parse_int(s, v);
  return whole ? v : 0;
}

namespace {

// Reads the UCD file and, once it is accepted, runs `accepted` and puts the model (neyomi)
// and the values in place.
bool read_ucd(const std::string& data, bool neyomi, const std::function<void()>& accepted) {
  UcdReader r(data);
  // Up to here only the reader's own vectors have changed, so a refusal leaves the model and
  // results untouched.
  if (!r.read(neyomi)) {
    results::report_result_error(r.english, r.japanese);
    return false;
  }
  if (accepted) accepted();
  if (neyomi) put_mesh(r);
  put_ucd_values(r, define_iter_front(data));
  if (neyomi) TForm1::Define_EPmax();
  return true;
}

// The save target of a NEi Nastran thermal-stress run after a FrontISTR heat run, and the
// notice of it.
void set_save_target(const std::string& data, const std::string& mesh) {
  // Cuts four characters for ".msh", so "job.msh" becomes "job.nas"; the mesh file itself need not
  // exist.
  if (TForm1::rsol_nei.Checked) {
    out_file_name[1] = mesh.substr(0, mesh.size() - 4) + ".nas";
    scr_file_input_used = 1;
    path_data_folder = TForm2::Dname_path_ya(out_file_name[1]);
  }
  // Goes by scr_file_input_used and not by the branch above, so a target set earlier is announced
  // too.
  if (!TForm1::Teisi.Visible && !command_line_run() && scr_file_input_used) {
    const std::string name = platform::cp932_to_utf8(TForm2::Aname_A(data));
    const std::string out = platform::cp932_to_utf8(TForm2::Aname_A(out_file_name[1]));
    platform::message_box(ui_english ? "Input File Set to " + name + " Output File set to " + out
                                     : "入力ファイル " + name + "　 に対して　保存ファイルは " + out + " となります ");
  }
}

}  // namespace

// Passes no hook: no save target is set, and without neyomi the values go to the nodes of the
// model already loaded.
bool Read_Front_Datafile(const std::string& data, bool neyomi) { return read_ucd(data, neyomi, nullptr); }

namespace {

// The name check, the mesh beside the result and the UCD read; `prepare` runs once the file
// is accepted, before the model is replaced.
bool read_front_result(const std::string& data, const std::function<void()>& prepare) {
  const std::size_t vis = data.rfind(".vis");
  if (vis == std::string::npos) {
    results::report_result_error("File is not AVS UCD File", "ファイル名が　AVS UCD ファイルの名称で　ありません");
    return false;
  }
  const std::string mesh = data.substr(0, vis) + ".msh";
  if (platform::file_exists(mesh)) {
    // The model comes from the mesh beside the result, the values from the UCD file, which is
    // checked first.
    bool mesh_read = true;
    // When the UCD file is refused the hook never runs, so mesh_read is still true and ucd_read
    // alone makes the result false.
    const bool ucd_read = read_ucd(data, false, [&] {
      if (prepare) prepare();
      set_save_target(data, mesh);
      node_count = elem_count = set_count = 0;
      mesh_read = import::read_frontistr_mesh(mesh, false).completed;
      TForm1::Define_EPmax();
    });
    return ucd_read && mesh_read;
  }
  // Without a mesh the model comes from the UCD file's own node and cell sections.
  return read_ucd(data, true, [&] {
    if (prepare) prepare();
    set_save_target(data, mesh);
  });
}

}  // namespace

bool Read_Front_Datafile_a(const std::string& data) { return read_front_result(data, nullptr); }

}  // namespace rv::TForm3

namespace rv::results {

// Differs from Read_Front_Datafile_a() only in the hook, which resets the result model just before
// the new one is loaded.
bool read_frontistr_result(const std::string& data) {
  return TForm3::read_front_result(data, [] { prepare_result_model(); });
}

}  // namespace rv::results
