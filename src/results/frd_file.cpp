#include "results/frd_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/line_stream.h"
#include "platform/memory_pages.h"
#include "platform/paths.h"
#include "results/fixed_fields.h"
#include "results/frd_bytes.h"
#include "results/helper_crew.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv::results {

void FrdValues::size_for(std::int32_t rows) { mask.assign(static_cast<std::size_t>(rows) + 1, 0); }

// Not filled: the mask says which entries hold values.
void FrdValues::make_room(int per_row, FrdValueTable& kind) {
  if (kind.rows >= mask.size()) return;
  const std::size_t entries = static_cast<std::size_t>(per_row) * mask.size();
  kind.v = std::make_unique_for_overwrite<double[]>(entries);
  kind.rows = mask.size();
  // The rows of a block come one after the other: its pages are mapped ahead of them.
  platform::map_large_pages_ahead(kind.v.get(), entries * sizeof(double));
}

void FrdRead::restart() {
  node_label.clear();
  node_xyz.clear();
  node_count = largest_label = 0;
  elements.clear();
  element_nodes.clear();
  element_block_read = false;
  steps.clear();
  step_count = 0;
  marker_seen = any_temp = any_stress = any_disp = split_shell = false;
  nan_lines = 0;
  values.mask.clear();
  slot_of_label.clear();
}

namespace {

// The header line of the node block (its count in columns 7-36).
bool node_header(std::string_view l) {
  if (l.size() < 37) return false;
  return l[36] == ' ' && l[35] >= '0' && l[35] <= '9' && l[33] != '.';
}

// The node block's header is looked for from this line on, over this many lines.
constexpr std::int64_t kNodeHeaderFrom = 7;
constexpr int kNodeHeaderLines = 26;

void show_step_status(const std::string& text) {
  TForm1::StatusBar3.Panels.resize(std::max<std::size_t>(TForm1::StatusBar3.Panels.size(), 1));
  TForm1::StatusBar3.Panels[0].Text = text;
}

constexpr std::int64_t kProgressMax = 200000;
constexpr std::int64_t kProgressEvery = 190000;
constexpr std::int64_t kMessagesEvery = 4096;

enum class BlockKind { None, Temperature, Stress, Displacement };

// What a data line of a result block made the block do.
enum class DataLine { Taken, EndsBlock, Failed };

// A stretch of a result block's data lines parsed by a helper, and what the helper found.
struct BlockChunk {
  std::size_t begin = 0, end = 0;  // bytes
  bool ok = false;                 // every line taken, none ending the block
  std::int64_t lines = 0, nan_lines = 0;
  std::int32_t first_label = 0, last_label = 0;
};

// A result block handed to helpers in chunks; the serial parse would have read `lines` data
// lines from its first chunk's start.
struct HandedBlock {
  std::int64_t lines = 0;
  std::size_t first_chunk = 0, chunks = 0;
  bool values = true;  // its values are taken (its labels must rise); else its lines are passed
};

// Node lines [first_slot, first_slot + lines) of a block whose lines are all node lines, in
// bytes [begin, end); ok when each is read and holds a node number the tables take.
struct NodeChunk {
  std::size_t begin = 0, end = 0;
  std::int64_t first_slot = 0, lines = 0;
  std::int32_t largest = 0;
  bool ok = false;
};

// A chunk of the element block handed to a helper: its bytes from its first element's header
// record to the next chunk's (or the end record), its first element and node entry and how
// many of each the skim found; ok when the helper read those.
struct ElementChunk {
  std::size_t begin = 0, end = 0;
  std::int64_t first_line = 0;
  std::size_t first_element = 0, elements = 0, first_node = 0, nodes = 0;
  bool ok = false, split_shell = false;
};

// The shared state of a read whose blocks are parsed by helpers while the parse goes on.
struct Helpers {
  const FrdBytes& bytes;
  HelperCrew& crew;
  std::deque<BlockChunk> chunks;
  std::vector<HandedBlock> blocks;
  std::deque<ElementChunk> element_chunks;
  std::vector<NodeChunk> node_chunks;
  JobCount nodes_running;
  std::array<JobCount, 4> running{};  // jobs of each block kind still running
  JobCount& of(BlockKind kind) { return running[static_cast<std::size_t>(kind)]; }
  // Whether the helpers' parts, put together, are what the serial parse would have read.
  bool agree() const {
    if (!bytes.whole() || crew.failed()) return false;
    for (const ElementChunk& c : element_chunks)
      if (!c.ok) return false;
    for (const HandedBlock& b : blocks) {
      std::int64_t lines = 0;
      for (std::size_t k = b.first_chunk; k < b.first_chunk + b.chunks; ++k) {
        const BlockChunk& c = chunks[k];
        if (!c.ok) return false;
        // Labels rise through the block, so its chunks write different rows.
        if (b.values && k > b.first_chunk && c.lines > 0 && chunks[k - 1].lines > 0 && c.first_label <= chunks[k - 1].last_label)
          return false;
        lines += c.lines;
      }
      if (lines != b.lines) return false;
    }
    return true;
  }
  bool split_shell() const {
    for (const ElementChunk& c : element_chunks)
      if (c.split_shell) return true;
    return false;
  }
  std::int64_t nan_lines() const {
    std::int64_t n = 0;
    for (const BlockChunk& c : chunks) n += c.nan_lines;
    return n;
  }
};

// A block or chunk below this many bytes is parsed where it is met.
constexpr std::size_t kHandOffBytes = std::size_t{1} << 20;
// The size of the chunks a large block is cut into.
constexpr std::size_t kChunkBytes = std::size_t{3} << 19;
// Helpers of a large read: one reads the file, then all parse.
constexpr int kHelperThreads = 3;

template <class Lines>
class FrdParser {
  template <class>
  friend class FrdParser;

 public:
  FrdParser(const std::string& path, FrdError& error, FrdFeedback* quiet = nullptr)
      : path_(path), error_(error), quiet_(quiet) {}

  // Lines from the bytes of a file read beside the parse, with helpers for its large blocks.
  void take_lines(const FrdBytes& bytes, Helpers* helpers) {
    in_ = ByteLines(bytes, 0, bytes.size(), 1);
    helpers_ = helpers;
    shared_mask_ = helpers != nullptr;
  }

  bool open() {
    std::string why;
    if (in_.open(path_, &why)) return true;
    return fail(0, "", "Cannot open " + platform::cp932_to_utf8(why),
                "ファイルを開けません: " + platform::cp932_to_utf8(why));
  }

  bool full(FrdRead& r) {
    read_ = &r;
    set_progress(1);
    if (!quiet_) TForm1::ProgressBar1.Max = static_cast<int>(kProgressMax);
    while (next()) {
      if (in_.line_number() == kNodeHeaderFrom) {
        if (!model_blocks(r)) return false;
        if (stopped_) break;
        if (have_line_) {  // the line reached by an unsuccessful header search
          if (!other_line(r)) return false;
        }
        continue;
      }
      if (!other_line(r)) return false;
    }
    if (in_.read_failed()) return fail(in_.line_number(), "", "The file could not be read to its end", "ファイルを最後まで読めません");
    if (r.step_count < 1) r.step_count = 1;
    return true;
  }

  bool step(const FrdStepRequest& q, FrdValues& values) {
    request_ = &q;
    values_ = &values;
    row_of_label_ = q.row_of_label;
    labels_ = q.labels;
    node_count_ = q.node_count;
    if (!in_.seek(q.start.offset, q.start.line) || !next() || !starts_block(line_))
      return fail(q.start.line, std::string(line_), "Step " + std::to_string(q.step) + " is no longer where it was found in the file",
                  "ステップ " + std::to_string(q.step) + " がファイルの記録した位置にありません");
    step_counter_ = q.step - 1;
    target_ = q.step;
    if (!block()) return false;
    while (!stopped_ && next()) {
      if (!other_line(dummy_)) return false;
    }
    return true;
  }

 private:
  // ---- lines ----
  bool next() {
    have_line_ = in_.next(line_);
    if (!have_line_) return false;
    const std::int64_t n = in_.line_number();
    if (n % kMessagesEvery == 0 && !quiet_) platform::ProcessMessages();
    if (n % kProgressEvery == 1) set_progress(static_cast<int>(n % kProgressMax));
    return true;
  }
  void set_progress(int position) {
    if (!quiet_) {
      TForm1::ProgressBar1.Position = position;
      return;
    }
    quiet_->progress_started = true;
    quiet_->progress = position;
  }
  void set_step_status(const std::string& text) {
    if (quiet_) quiet_->step_status = text;
    else show_step_status(text);
  }
  static bool starts_block(std::string_view l) { return cols(l, 6, 7) == "CL"; }

  // ---- failures ----
  bool fail(std::int64_t line, std::string_view value, const std::string& english, const std::string& japanese) {
    const std::string file = platform::cp932_to_utf8(path_);
    const std::string shown = platform::cp932_to_utf8(std::string(value));
    error_.line = line;
    error_.value = std::string(value);
    if (line > 0) {
      error_.english = english + " (file " + file + ", line " + std::to_string(line) + ": \"" + shown + "\")";
      error_.japanese = japanese + "（ファイル " + file + " " + std::to_string(line) + "行目: \"" + shown + "\"）";
    } else {
      error_.english = english + " (file " + file + ")";
      error_.japanese = japanese + "（ファイル " + file + "）";
    }
    return false;
  }
  // Whether the file ends inside the line just read (it has no line end).
  bool line_cut_off() const { return in_.line_offset() + line_.size() >= in_.size(); }
  bool cut_off_inside_line() {
    return fail(in_.line_number(), line_, "The file ends inside this line", "ファイルがこの行の途中で終わっています");
  }
  bool not_a_number(std::string_view field) {
    // A field that the end of a cut-off file shortens or leaves out is not a number because the
    // file ends.
    const bool at_cut = field.empty() || field.data() + field.size() == line_.data() + line_.size();
    if (at_cut && line_cut_off()) return cut_off_inside_line();
    return fail(in_.line_number(), field, "Not a number", "数値ではありません");
  }
  bool truncated(const char* what_en, const char* what_ja) {
    return fail(in_.line_number(), "", std::string("The file ends inside the ") + what_en,
                std::string("ファイルが") + what_ja + "の途中で終わっています");
  }
  // A value field of the solver's own form, "-1.23456E-03" (12 characters: sign or blank, a
  // digit, the point, five digits, the exponent), read directly: the six digits make a whole
  // number and one multiplication or division by an exact power of ten rounds correctly, as
  // the general conversion does. Any other text goes the general way.
  static bool solver_form(const char* f, double& v) {
    auto digit = [](char c) { return static_cast<unsigned>(c - '0') <= 9u; };
    if ((f[0] != ' ' && f[0] != '-') || !digit(f[1]) || f[2] != '.' || f[8] != 'E' ||
        (f[9] != '+' && f[9] != '-') || !digit(f[10]) || !digit(f[11]))
      return false;
    std::uint32_t m = static_cast<std::uint32_t>(f[1] - '0');
    for (int k = 3; k < 8; ++k) {
      if (!digit(f[k])) return false;
      m = m * 10 + static_cast<std::uint32_t>(f[k] - '0');
    }
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int e = (f[10] - '0') * 10 + (f[11] - '0');
    const int scale = (f[9] == '-' ? -e : e) - 5;
    double x = static_cast<double>(m);
    if (m != 0) {
      if (scale > 22 || scale < -22) return false;
      x = scale >= 0 ? x * kPow10[scale] : x / kPow10[-scale];
    }
    v = f[0] == '-' ? -x : x;
    return true;
  }
  // Value field k (1-based) of a data or node line: columns 12k + 2 to 12k + 13.
  bool value_field(std::string_view l, std::size_t k, double& v) {
    const std::size_t first = 12 * k + 1;
    if (l.size() >= first + 12 && solver_form(l.data() + first, v)) return true;
    return real_at(l, first + 1, first + 12, v);
  }
  bool real_at(std::string_view l, std::size_t a, std::size_t b, double& v) {
    const std::string_view f = cols(l, a, b);
    return parse_real(f, v) || not_a_number(f);
  }
  bool int_at(std::string_view l, std::size_t a, std::size_t b, std::int32_t& v) {
    const std::string_view f = cols(l, a, b);
    return parse_int(f, v) || not_a_number(f);
  }
  // A node or element number in the seven columns a to a + 6, as the solver writes it:
  // blanks, then one to seven digits to the end of the field. Any other text goes the general
  // way.
  bool number_at(std::string_view l, std::size_t a, std::int32_t& v) {
    if (a >= 1 && l.size() >= a + 6) {
      const char* f = l.data() + (a - 1);
      int k = 0;
      while (k < 7 && f[k] == ' ') ++k;
      std::int32_t n = 0;
      const int first = k;
      for (; k < 7 && static_cast<unsigned>(f[k] - '0') <= 9u; ++k) n = n * 10 + (f[k] - '0');
      if (k == 7 && k > first) {
        v = n;
        return true;
      }
    }
    return int_at(l, a, a + 6, v);
  }
  bool label_at(std::string_view l, std::int32_t& v) { return number_at(l, 7, v); }

  // ---- node and element blocks ----
  // Room for the records a block header announces (columns 7-36), as far as the tables go,
  // and the count told to the caller; a header without a count reserves nothing.
  template <typename... Tables>
  void reserve_for(bool node_block, std::string_view header, std::int64_t most, Tables&... tables) {
    std::int32_t count = 0;
    if (!parse_int(cols(header, 7, 36), count) || count < 1) return;
    const std::int64_t records = std::min<std::int64_t>(count, most);
    (room_for(tables, static_cast<std::size_t>(records) + 1), ...);
    if (records >= 1 && read_ && read_->on_block_size && !quiet_) read_->on_block_size(node_block, static_cast<std::int32_t>(records));
  }
  // Room for n entries; the pages of a large table, filled from end to end next, mapped ahead
  // of the writes rather than one fault at a time.
  template <typename Table>
  static void room_for(Table& table, std::size_t n) {
    table.reserve(n);
    platform::map_large_pages_ahead(table.data(), table.capacity() * sizeof(typename Table::value_type));
  }


  bool model_blocks(FrdRead& r) {
    bool found = node_header(line_);
    for (int k = 1; !found && k < kNodeHeaderLines; ++k) {
      if (!next()) return true;
      found = node_header(line_);
    }
    if (!found) return true;
    if (!nodes(r)) return false;
    if (!elements(r)) return false;
    have_line_ = false;  // the element block's end record is consumed
    return true;
  }

  bool nodes(FrdRead& r) {
    r.node_label.assign(1, 0);
    r.node_xyz.assign(1, {0, 0, 0});
    const std::int64_t last_slot = std::int64_t{cap_count} - 2;
    reserve_for(true, line_, last_slot, r.node_label, r.node_xyz);
    bool shared = false;
    if constexpr (std::is_same_v<Lines, ByteLines>) {
      if (helpers_ && share_nodes(r, last_slot, shared)) {
        if (!shared) return false;  // the helpers' lines were not the serial parse's: a read without them
      }
    }
    if (!shared && !next()) return truncated("node block", "節点ブロック");
    while (!shared && line_.size() == 49) {
      std::int32_t label = 0;
      if (!label_at(line_, label)) return false;
      std::array<double, 3> p{};
      if (!value_field(line_, 1, p[0]) || !value_field(line_, 2, p[1]) || !value_field(line_, 3, p[2])) return false;
      const std::int64_t slot = static_cast<std::int64_t>(r.node_label.size());
      const bool label_ok = label >= 1 && label < cap_node_label;
      if (!label_ok || slot > last_slot) {
        std::string en, ja;
        if (!label_ok) {
          en = "Exceed limitation of node Number " + std::to_string(cap_node_label);
          ja = "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました";
        }
        if (slot > last_slot) {
          en += std::string(en.empty() ? "" : " / ") + "Exceed limitation of number of the nodes " + std::to_string(cap_count);
          ja += std::string(ja.empty() ? "" : "　") + "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました";
        }
        return fail(in_.line_number(), cols(line_, 4, 13), en, ja);
      }
      r.node_label.push_back(label);
      r.node_xyz.push_back(p);
      r.largest_label = std::max(r.largest_label, label);
      if (!next()) return truncated("node block", "節点ブロック");
    }
    if (line_.size() != 3) {
      if (line_cut_off()) return cut_off_inside_line();
      return fail(in_.line_number(), line_, "The node block does not end with its end record",
                  "節点ブロックが終了レコードで終わっていません");
    }
    r.node_count = static_cast<std::int32_t>(r.node_label.size() - 1);
    // The number-to-slot table of this file's nodes; a number given twice is refused.
    r.slot_of_label.clear();
    r.slot_of_label.resize(static_cast<std::size_t>(r.largest_label) + 1);
    for (std::int32_t s = 1; s <= r.node_count; ++s) {
      std::int32_t& entry = r.slot_of_label[static_cast<std::size_t>(r.node_label[s])];
      if (entry != 0)
        return fail(0, std::to_string(r.node_label[s]), "Node " + std::to_string(r.node_label[s]) + " is given twice",
                    "節点 " + std::to_string(r.node_label[s]) + " が二度定義されています");
      entry = s;
    }
    row_of_label_ = r.slot_of_label.data();
    labels_ = r.slot_of_label.size();
    node_count_ = r.node_count;
    values_->size_for(r.node_count);
    return true;
  }

  // The node lines of a large block read in chunks by this thread and the helpers together,
  // where the block holds the count its header (line_) announces, every line as long as a node
  // line; `read` tells whether it did (the line after them is then line_). False (nothing read)
  // where the block cannot be read so.
  bool share_nodes(FrdRead& r, std::int64_t last_slot, bool& read) {
    std::int32_t count = 0;
    if (!parse_int(cols(line_, 7, 36), count) || count < 1 || count > last_slot) return false;
    const std::size_t start = in_.position();
    ByteLines probe = in_;
    std::string_view first;
    if (!probe.next(first) || first.size() != 49) return false;
    const std::size_t stride = probe.position() - start;
    const std::size_t end = start + stride * static_cast<std::size_t>(count);
    if (end - start < kHandOffBytes || !in_.have_bytes(end) || in_.data()[end - 1] != '\n') return false;
    r.node_label.resize(static_cast<std::size_t>(count) + 1);
    r.node_xyz.resize(static_cast<std::size_t>(count) + 1);
    // Small chunks: the helpers that read the file join in as they come free.
    const auto pieces = static_cast<std::int64_t>(std::max<std::size_t>((end - start) / (kChunkBytes / 2), 1));
    std::vector<NodeChunk>& chunks = helpers_->node_chunks;
    chunks.assign(static_cast<std::size_t>(pieces), {});
    JobCount& running = helpers_->nodes_running;
    for (std::int64_t k = 0; k < pieces; ++k) {
      NodeChunk& c = chunks[static_cast<std::size_t>(k)];
      c.first_slot = 1 + count * k / pieces;
      c.lines = 1 + count * (k + 1) / pieces - c.first_slot;
      c.begin = start + stride * static_cast<std::size_t>(c.first_slot - 1);
      c.end = c.begin + stride * static_cast<std::size_t>(c.lines);
      if (k == 0) continue;  // read here
      running.add();
      helpers_->crew.add([this, &r, &c, &running] {
        const JobDone done(running);
        read_node_chunk(r, c);
      });
    }
    read_node_chunk(r, chunks[0]);
    helpers_->crew.help_until_done(running);
    read = true;
    for (const NodeChunk& c : chunks) {
      read = read && c.ok;
      r.largest_label = std::max(r.largest_label, c.largest);
    }
    const std::int64_t before = in_.line_number();
    in_.skip_to(end, count);
    passed_lines(before, in_.line_number());
    read = read && next() && line_.size() != 49;
    return true;
  }

  void read_node_chunk(FrdRead& r, NodeChunk& c) const {
    FrdError error;
    FrdFeedback feedback;
    FrdParser helper(path_, error, &feedback);
    helper.in_ = ByteLines(helpers_->bytes, c.begin, c.end, 1);
    c.ok = helper.node_lines(r, c);
  }
  bool node_lines(FrdRead& r, NodeChunk& c) {
    auto slot = static_cast<std::size_t>(c.first_slot);
    const auto stop = slot + static_cast<std::size_t>(c.lines);
    std::int32_t largest = 0;
    while (in_.next(line_)) {
      if (line_.size() != 49 || slot >= stop) return false;
      std::int32_t label = 0;
      std::array<double, 3> p{};
      if (!label_at(line_, label) || !value_field(line_, 1, p[0]) || !value_field(line_, 2, p[1]) || !value_field(line_, 3, p[2]))
        return false;
      if (label < 1 || label >= cap_node_label) return false;
      r.node_label[slot] = label;
      r.node_xyz[slot] = p;
      largest = std::max(largest, label);
      ++slot;
    }
    c.largest = largest;
    return slot == stop;
  }

  static std::int32_t record_nodes(std::size_t length) {
    switch (length) {
      case 43: return 4;
      case 63: return 6;
      case 83: return 8;
      case 103: return 10;
      default: return 0;
    }
  }

  bool connectivity(std::string_view l, std::int32_t count, std::int32_t first, std::array<std::int32_t, 20>& nodes) {
    for (std::int32_t k = 1; k <= count; ++k) {
      std::int32_t node = 0;
      if (!number_at(l, static_cast<std::size_t>(10 * k - 3), node)) return false;
      if (node < 1 || static_cast<std::size_t>(node) >= labels_ || row_of_label_[node] == 0)
        return fail(in_.line_number(), cols(l, 10 * k - 3, 10 * k + 3),
                    "The element refers to a node that the file does not hold",
                    "要素がファイルにない節点を参照しています");
      nodes[static_cast<std::size_t>(first + k - 1)] = node;
    }
    return true;
  }

  // One element (its header record on line_) read up to the line after it: its number, type
  // and node counts into `e`, its node numbers into nodes_; `index` is its place in the block.
  bool element(FrdElement& e, std::size_t index, std::int64_t last_slot) {
    if (!label_at(line_, e.label)) return false;
    const std::string_view type = cols(line_, 17, 18);
    e.type = {type.size() > 0 ? type[0] : ' ', type.size() > 1 ? type[1] : ' '};
    const std::int64_t header_line = in_.line_number();
    if (!next()) return truncated("element block", "要素ブロック");
    const std::int32_t a = record_nodes(line_.size());
    if (static_cast<std::int64_t>(index) + 1 > last_slot)
      return fail(header_line, cols(line_, 1, 13), "Exceed limitation of number of the elements " + std::to_string(cap_count),
                  "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
    if (!connectivity(line_, a, 0, nodes_)) return false;
    // Lines from memory stay where they are; a line stream's line is kept as a copy.
    std::string_view first_record = line_;
    if constexpr (!std::is_same_v<Lines, ByteLines>) first_record = first_record_.assign(line_);
    if (!next()) return truncated("element block", "要素ブロック");
    std::int32_t b = 0;
    if (cols(line_, 2, 3) == "-2") {
      b = record_nodes(line_.size());
      if (!connectivity(line_, b, a, nodes_)) return false;
      if (!next()) return truncated("element block", "要素ブロック");
    }
    e.first_count = a;
    e.count = a + b;
    if (e.count != 4 && e.count != 6 && e.count != 8 && e.count != 10 && e.count != 20) {
      const std::string text = "S8 S8R C3D8 のみ対応　他の要素タイプへの対応は作成途上です e1=" + std::to_string(a) +
                               " e2=" + std::to_string(e.count) + "  " + std::to_string(first_record.size()) +
                               std::string(first_record);
      return fail(header_line + 1, first_record, text, text);
    }
    return true;
  }

  bool elements(FrdRead& r) {
    if constexpr (std::is_same_v<Lines, ByteLines>) {
      if (helpers_ && hand_off_elements(r)) return true;
    }
    r.elements.clear();
    if (!next()) return truncated("element block", "要素ブロック");
    const std::int64_t last_slot = std::int64_t{cap_count} - 1;
    r.element_nodes.clear();
    reserve_for(false, line_, last_slot, r.elements);
    room_for(r.element_nodes, 8 * r.elements.capacity());
    if (!next()) return truncated("element block", "要素ブロック");
    while (line_.size() >= 4) {
      FrdElement e{};
      if (!element(e, r.elements.size(), last_slot)) return false;
      if (e.count == 20) r.split_shell = true;
      e.first_node = r.element_nodes.size();
      append_nodes(r.element_nodes, static_cast<std::size_t>(e.count));
      r.elements.push_back(e);
    }
    r.element_block_read = true;
    return true;
  }

  // The node numbers of the element just read (nodes_) put after the others; the table grows
  // by half its size at least, as a vector's push_back grows it.
  void append_nodes(large_vector<std::int32_t>& table, std::size_t count) const {
    const std::size_t at = table.size();
    if (at + count > table.capacity()) table.reserve(std::max(at + count, table.capacity() + table.capacity() / 2));
    table.resize(at + count);
    std::copy_n(nodes_.begin(), count, table.begin() + at);
  }

  // The element block's records passed by their lengths and marks alone, as elements() passes
  // them, cut into chunks of whole elements: where each starts, its first element and node
  // entry. False when the file ends first.
  bool skim_elements(std::deque<ElementChunk>& chunks, std::size_t& elements, std::size_t& nodes) {
    if (!next() || !next()) return false;
    const auto close_last = [&] {
      if (chunks.empty()) return;
      chunks.back().end = in_.line_offset();
      chunks.back().elements = elements - chunks.back().first_element;
      chunks.back().nodes = nodes - chunks.back().first_node;
    };
    while (line_.size() >= 4) {
      if (chunks.empty() || in_.line_offset() - chunks.back().begin >= kChunkBytes) {
        close_last();
        ElementChunk& c = chunks.emplace_back();
        c.begin = in_.line_offset();
        c.first_line = in_.line_number();
        c.first_element = elements;
        c.first_node = nodes;
      }
      if (!next()) return false;
      std::size_t count = static_cast<std::size_t>(record_nodes(line_.size()));
      if (!next()) return false;
      if (cols(line_, 2, 3) == "-2") {
        count += static_cast<std::size_t>(record_nodes(line_.size()));
        if (!next()) return false;
      }
      ++elements;
      nodes += count;
    }
    close_last();
    return true;
  }

  // Hands a large element block to the helpers in chunks and goes on from its end record, found
  // by skimming; the helpers' parse tells at the end whether each chunk held what the skim
  // found. False (nothing handed, the lines as they were) for a small block or a file that ends
  // inside it.
  bool hand_off_elements(FrdRead& r) {
    const ByteLines start = in_;
    std::deque<ElementChunk>& chunks = helpers_->element_chunks;
    std::size_t elements = 0, nodes = 0;
    if (!skim_elements(chunks, elements, nodes) || in_.line_offset() - start.position() < kHandOffBytes) {
      chunks.clear();
      in_ = start;
      return false;
    }
    r.elements.clear();
    r.elements.resize(elements);
    r.element_nodes.clear();
    r.element_nodes.resize(nodes);
    for (ElementChunk& c : chunks)
      helpers_->crew.add([this, &r, &c] { read_element_chunk(r, c); });
    r.element_block_read = true;
    return true;
  }

  // On a helper: the elements of one chunk, written at their places.
  void read_element_chunk(FrdRead& r, ElementChunk& c) const {
    FrdError error;
    FrdFeedback feedback;
    FrdParser helper(path_, error, &feedback);
    helper.in_ = ByteLines(helpers_->bytes, c.begin, helpers_->bytes.size(), c.first_line);
    helper.row_of_label_ = row_of_label_;
    helper.labels_ = labels_;
    helper.read_ = &helper.dummy_;
    c.ok = helper.element_lines(r, c);
  }
  bool element_lines(FrdRead& r, ElementChunk& c) {
    const std::int64_t last_slot = std::int64_t{cap_count} - 1;
    std::size_t node = c.first_node;
    const std::size_t node_end = c.first_node + c.nodes;
    bool split_shell = false;
    if (!in_.next(line_)) return false;
    for (std::size_t k = c.first_element; k < c.first_element + c.elements; ++k) {
      if (line_.size() < 4) return false;
      FrdElement& e = r.elements[k];
      if (!element(e, k, last_slot)) return false;
      const auto count = static_cast<std::size_t>(e.count);
      if (node + count > node_end) return false;
      e.first_node = node;
      std::copy_n(nodes_.begin(), count, r.element_nodes.begin() + static_cast<std::ptrdiff_t>(node));
      node += count;
      split_shell = split_shell || e.count == 20;
    }
    c.split_shell = split_shell;
    return node == node_end && in_.line_offset() == c.end;
  }

  // ---- result blocks ----
  // Lines that other_line() passes over, none of them a step marker, counted.
  bool other_lines(BlockChunk& chunk) {
    std::int64_t lines = 0;
    while (in_.next(line_)) {
      if (line_.size() > 20) {
        const std::string_view kind = cols(line_, 6, 10);
        if (kind == "PSTEP" || kind == "PMODE") return false;
      }
      ++lines;
    }
    chunk.lines = lines;
    return true;
  }

  bool other_line(FrdRead& r) {
    if (line_.size() <= 20) return true;
    const std::string_view kind = cols(line_, 6, 10);
    if (kind != "PSTEP" && kind != "PMODE") return true;
    std::int32_t marker = 0;
    if (!int_at(line_, 34, 36, marker)) return false;
    if (marker < 1) return true;
    r.marker_seen = true;
    while (next()) {
      if (starts_block(line_)) return block();
    }
    return true;  // a marker without a header before the end of the file
  }

  bool block() {
    double value = 0;
    if (!real_at(line_, 60, 63, value)) return false;
    if (value != previous_step_value_) {
      ++step_counter_;
      if (target_ >= 1 && step_counter_ >= target_ + 1) {
        stopped_ = true;
        return true;
      }
      if (target_ < 1) {
        read_->steps.push_back({in_.line_number(), in_.line_offset()});
        read_->step_count = step_counter_;
      }
      set_step_status(" Step=" + std::to_string(step_counter_) + " Nodes=" + std::to_string(node_count_));
    }
    previous_step_value_ = value;
    if (!next()) return truncated("result block", "結果ブロック");
    const char digit = line_.size() >= 18 ? line_[17] : ' ';
    if (digit < '0' || digit > '9') return not_a_number(cols(line_, 18, 18));
    std::int32_t c = digit - '0';
    BlockKind kind = BlockKind::None;
    if (cols(line_, 6, 11) == "NDTEMP") kind = BlockKind::Temperature;
    else if (cols(line_, 6, 11) == "STRESS") kind = BlockKind::Stress;
    else if (cols(line_, 6, 9) == "DISP" || cols(line_, 6, 10) == "PDISP") kind = BlockKind::Displacement;
    for (std::int32_t k = 0; k < c; ++k)
      if (!next()) return truncated("result block", "結果ブロック");
    if (kind == BlockKind::None) {
      // Its lines are passed as other lines; a helper makes sure they hold no step marker.
      if constexpr (std::is_same_v<Lines, ByteLines>) {
        if (helpers_) hand_off_block(kind, c);
      }
      return true;
    }
    if (read_) {
      if (kind == BlockKind::Temperature) read_->any_temp = true;
      if (kind == BlockKind::Stress) read_->any_stress = true;
      if (kind == BlockKind::Displacement) read_->any_disp = true;
    }
    c = std::min(c, kind == BlockKind::Stress ? 6 : 4);
    return data_lines(kind, c);
  }

  // "Na" in columns 23-24, 35-36 or 47-48.
  static bool nan_fields(std::string_view l) {
    const auto na = [&](std::size_t c) { return l.size() >= c + 1 && l[c - 1] == 'N' && l[c] == 'a'; };
    return na(23) || na(35) || na(47);
  }

  static std::int64_t value_limit() {
    return std::min<std::int64_t>(cap_result, static_cast<std::int64_t>(res_node_stress.rows()));
  }

  bool data_lines(BlockKind kind, std::int32_t c) {
    if constexpr (std::is_same_v<Lines, ByteLines>) {
      if (helpers_) {
        if (hand_off_block(kind, c)) return true;
        helpers_->of(kind).wait();  // an earlier block of this kind is written first
      }
    }
    const std::int64_t limit = value_limit();
    for (std::int32_t i = 0; i < node_count_; ++i) {
      if (!next()) return truncated("result block", "結果ブロック");
      switch (data_line(kind, c, limit)) {
        case DataLine::Taken: break;
        case DataLine::EndsBlock: return true;
        case DataLine::Failed: return false;
      }
    }
    return true;
  }

  // Mask bits of a row; helpers writing blocks of different kinds share the row's mask.
  void mark(std::size_t row, std::uint16_t bits) {
    if (shared_mask_) std::atomic_ref<std::uint16_t>(values_->mask[row]).fetch_or(bits, std::memory_order_relaxed);
    else values_->mask[row] |= bits;
  }

  // One data line (line_) of a block; `limit` bounds the rows.
  DataLine data_line(BlockKind kind, std::int32_t c, std::int64_t limit) {
    FrdValues& v = *values_;
    if (line_.size() <= 10) return DataLine::EndsBlock;
    std::int32_t label = 0;
    if (!label_at(line_, label)) return DataLine::Failed;
    label_read_ = label;
    if (label < 1 || static_cast<std::size_t>(label) >= labels_) {
      if (label >= 1 && label < cap_node_label) return DataLine::Taken;  // not a node of the model: row 0
      fail(in_.line_number(), cols(line_, 4, 13), "Exceed limitation of node Number " + std::to_string(cap_node_label),
           "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
      return DataLine::Failed;
    }
    const std::int32_t row = row_of_label_[label];
    if (row == 0) return DataLine::Taken;
    if (row >= limit) {
      fail(in_.line_number(), cols(line_, 4, 13),
           "許容データ数を" + std::to_string(cap_result) + "超えています　データ数上限を変更するか、結果規模縮小が必要です　ステップ=0 節点数=" + std::to_string(node_count_),
           "許容データ数を" + std::to_string(cap_result) + "超えています　データ数上限を変更するか、結果規模縮小が必要です　ステップ=0 節点数=" + std::to_string(node_count_));
      return DataLine::Failed;
    }
    if (nan_fields(line_)) {
      if (read_) ++read_->nan_lines;
      return DataLine::Taken;
    }
    const auto r = static_cast<std::size_t>(row);
    if (kind == BlockKind::Displacement) v.make_room(3, v.disp);
    else if (kind == BlockKind::Temperature) v.make_room(1, v.temp);
    else v.make_room(6, v.stress);
    double field[6];
    const std::int32_t fields = kind == BlockKind::Temperature ? 1 : kind == BlockKind::Displacement ? c - 1 : c;
    for (std::int32_t k = 1; k <= fields; ++k)
      if (!value_field(line_, static_cast<std::size_t>(k), field[k - 1])) return DataLine::Failed;
    std::uint16_t bits = 0;
    switch (kind) {
      case BlockKind::Displacement:
        for (std::int32_t k = 0; k < fields; ++k) {
          v.disp[3 * r + static_cast<std::size_t>(k)] = field[k];
          bits |= static_cast<std::uint16_t>(1u << k);
        }
        break;
      case BlockKind::Temperature:
        v.temp[r] = field[0];
        bits = 1u << 3;
        break;
      case BlockKind::Stress:
        for (std::int32_t k = 0; k < fields; ++k) {
          v.stress[6 * r + static_cast<std::size_t>(k)] = field[k];
          bits |= static_cast<std::uint16_t>(1u << (4 + k));
        }
        break;
      case BlockKind::None:
        break;
    }
    mark(r, bits);
    return DataLine::Taken;
  }

  // Lines after line `from` up to line `to` passed without next(): the progress they show.
  void passed_lines(std::int64_t from, std::int64_t to) {
    if (to < 1) return;
    const std::int64_t last = to - (to - 1) % kProgressEvery;
    if (last > from) set_progress(static_cast<int>(last % kProgressMax));
  }

  // Hands the data lines of a large block to the helpers in chunks and goes on after them,
  // where the block ends if its lines are all as long as its first: the helpers tell at the
  // end whether they were. False (nothing handed) for a small block or one whose end cannot
  // be there.
  bool hand_off_block(BlockKind kind, std::int32_t c) {
    Helpers& h = *helpers_;
    const std::size_t start = in_.position();
    ByteLines probe = in_;
    std::string_view first;
    if (node_count_ < 1 || !probe.next(first) || first.size() <= 10) return false;
    const std::size_t end = start + (probe.position() - start) * static_cast<std::size_t>(node_count_);
    if (end - start < kHandOffBytes || !in_.have_bytes(end) || in_.data()[end - 1] != '\n') return false;
    JobCount& running = h.of(kind);
    running.wait();  // an earlier block of this kind is written first
    FrdValues& v = *values_;
    if (kind == BlockKind::Displacement) v.make_room(3, v.disp);
    else if (kind == BlockKind::Temperature) v.make_room(1, v.temp);
    else if (kind == BlockKind::Stress) v.make_room(6, v.stress);
    const std::int64_t limit = value_limit();
    const std::size_t pieces = std::max<std::size_t>(1, (end - start) / kChunkBytes);
    HandedBlock block{node_count_, h.chunks.size(), 0, kind != BlockKind::None};
    for (std::size_t k = 1, from = start; k <= pieces; ++k) {
      std::size_t to = end;
      if (k < pieces) {  // the line start after the k-th share
        const std::size_t at = start + (end - start) * k / pieces;
        to = static_cast<std::size_t>(static_cast<const char*>(std::memchr(in_.data() + at, '\n', end - at)) - in_.data()) + 1;
      }
      if (to <= from) continue;
      BlockChunk& chunk = h.chunks.emplace_back();
      chunk.begin = std::exchange(from, to);
      chunk.end = to;
      ++block.chunks;
      running.add();
      h.crew.add([this, &chunk, &running, kind, c, limit] {
        const JobDone done(running);
        read_chunk(chunk, kind, c, limit);
      });
    }
    h.blocks.push_back(block);
    const std::int64_t before = in_.line_number();
    in_.skip_to(end, node_count_);
    passed_lines(before, in_.line_number());
    return true;
  }

  // On a helper: the data lines of one chunk, each of which must be taken (none ends the
  // block), their labels rising.
  void read_chunk(BlockChunk& chunk, BlockKind kind, std::int32_t c, std::int64_t limit) const {
    FrdError error;
    FrdFeedback feedback;
    FrdParser helper(path_, error, &feedback);
    helper.in_ = ByteLines(helpers_->bytes, chunk.begin, chunk.end, 1);
    helper.values_ = values_;
    helper.row_of_label_ = row_of_label_;
    helper.labels_ = labels_;
    helper.node_count_ = node_count_;
    helper.read_ = &helper.dummy_;
    helper.shared_mask_ = true;
    chunk.ok = helper.chunk_lines(chunk, kind, c, limit);
  }
  // (The counts are kept here and told at the end: the chunks lie side by side, and writing
  // them line by line would make the helpers' caches fight over them.)
  bool chunk_lines(BlockChunk& chunk, BlockKind kind, std::int32_t c, std::int64_t limit) {
    if (kind == BlockKind::None) return other_lines(chunk);
    std::int64_t lines = 0;
    std::int32_t first = 0, last = 0;
    while (in_.next(line_)) {
      if (data_line(kind, c, limit) != DataLine::Taken) return false;
      if (lines > 0 && label_read_ <= last) return false;
      if (lines == 0) first = label_read_;
      last = label_read_;
      ++lines;
    }
    chunk.lines = lines;
    chunk.first_label = first;
    chunk.last_label = last;
    chunk.nan_lines = dummy_.nan_lines;
    return true;
  }

 public:
  void start_values(FrdValues& values) { values_ = &values; }

 private:
  std::string path_;
  FrdError& error_;
  FrdFeedback* quiet_ = nullptr;
  Lines in_;
  std::string_view line_;
  bool have_line_ = false;
  bool stopped_ = false;
  FrdRead* read_ = nullptr;
  FrdRead dummy_;
  FrdValues* values_ = nullptr;
  const FrdStepRequest* request_ = nullptr;
  std::string first_record_;  // the element's first connectivity record, for a message
  std::array<std::int32_t, 20> nodes_{};  // node numbers of the element being read
  const std::int32_t* row_of_label_ = nullptr;
  std::size_t labels_ = 0;
  std::int32_t node_count_ = 0;
  std::int32_t step_counter_ = 0;
  std::int32_t target_ = -1;
  double previous_step_value_ = -100;
  Helpers* helpers_ = nullptr;  // a read with helpers
  bool shared_mask_ = false;    // the mask is written by several threads
  std::int32_t label_read_ = 0;  // the label of the last data line
};

// Files from this size on are parsed with helpers by a quiet read; a smaller file is read on
// the caller's thread alone.
constexpr std::size_t kHelpersFromBytes = std::size_t{4} << 20;
// The full read with helpers: one reads the file into memory, the others parse its large
// blocks while the parse goes on. False when it cannot be made that way (no room for the
// file's bytes, no thread to be had) or its result is not
// sure to be the serial read's (a refusal included: the serial read then tells it as it
// would); `read` and `quiet` are then to be started again.
bool read_with_helpers(const std::string& path, FrdRead& read, FrdFeedback& quiet) {
  FrdBytes bytes;
  try {
    if (!bytes.open(path, kHelpersFromBytes)) return false;
  } catch (const std::bad_alloc&) {
    return false;  // no room for the whole file: the read on one thread needs a megabyte
  }
  HelperCrew crew(kHelperThreads);
  if (crew.threads() == 0) return false;
  for (int k = 0; k < FrdBytes::kParts; ++k) crew.add([&bytes, k] { bytes.read_part(k); });
  Helpers helpers{bytes, crew, {}, {}, {}, {}, {}, {}};
  FrdError error;
  FrdParser<ByteLines> parser(path, error, &quiet);
  // The jobs use the parser and the helpers' state: they end before either does.
  struct Join {
    HelperCrew& crew;
    ~Join() { crew.wait_all(); }
  } join{crew};
  parser.take_lines(bytes, &helpers);
  parser.start_values(read.values);
  const bool parsed = parser.full(read);
  crew.wait_all();
  if (!parsed || !helpers.agree()) return false;
  read.nan_lines += helpers.nan_lines();
  read.split_shell = read.split_shell || helpers.split_shell();
  return true;
}

}  // namespace

bool read_frd_file(const std::string& path, FrdRead& read, FrdError& error, FrdFeedback* quiet) {
  read.restart();
  if (quiet) {
    *quiet = {};
    if (read_with_helpers(path, read, *quiet)) return true;
    read.restart();
    *quiet = {};
  }
  FrdParser<platform::LineStream> parser(path, error, quiet);
  if (!parser.open()) return false;
  parser.start_values(read.values);
  return parser.full(read);
}

bool read_frd_step(const std::string& path, const FrdStepRequest& request, FrdValues& values, FrdError& error) {
  values.size_for(request.rows);
  FrdParser<platform::LineStream> parser(path, error);
  if (!parser.open()) return false;
  parser.start_values(values);
  return parser.step(request, values);
}

std::int32_t announced_node_count(const std::string& path) {
  const auto host = platform::host_path_text(path);
  if (!host) return 0;
  const int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char head[8192];
  const ssize_t got = ::pread(fd, head, sizeof head, 0);
  ::close(fd);
  if (got <= 0) return 0;
  std::string_view text(head, static_cast<std::size_t>(got));
  for (std::int64_t line = 1; line < kNodeHeaderFrom + kNodeHeaderLines; ++line) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return 0;
    std::string_view l = text.substr(0, end);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    text.remove_prefix(end + 1);
    std::int32_t count = 0;
    if (line >= kNodeHeaderFrom && node_header(l)) return parse_int(cols(l, 7, 36), count) && count > 0 ? count : 0;
  }
  return 0;
}

void show_frd_feedback(const FrdFeedback& feedback) {
  if (feedback.progress_started) {
    TForm1::ProgressBar1.Position = feedback.progress;
    TForm1::ProgressBar1.Max = static_cast<int>(kProgressMax);
  }
  if (!feedback.step_status.empty()) show_step_status(feedback.step_status);
}

}  // namespace rv::results
