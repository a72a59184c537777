#include "results/frd_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/line_stream.h"
#include "platform/memory_pages.h"
#include "platform/paths.h"
#include "results/fixed_fields.h"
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

class FrdParser {
 public:
  FrdParser(const std::string& path, FrdError& error, FrdFeedback* quiet = nullptr)
      : path_(path), error_(error), quiet_(quiet) {}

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
    if (!next()) return truncated("node block", "節点ブロック");
    while (line_.size() == 49) {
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
    r.slot_of_label.assign(static_cast<std::size_t>(r.largest_label) + 1, 0);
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

  bool elements(FrdRead& r) {
    r.elements.clear();
    if (!next()) return truncated("element block", "要素ブロック");
    const std::int64_t last_slot = std::int64_t{cap_count} - 1;
    r.element_nodes.clear();
    reserve_for(false, line_, last_slot, r.elements);
    room_for(r.element_nodes, 8 * r.elements.capacity());
    if (!next()) return truncated("element block", "要素ブロック");
    while (line_.size() >= 4) {
      FrdElement e;
      if (!label_at(line_, e.label)) return false;
      const std::string_view type = cols(line_, 17, 18);
      e.type = {type.size() > 0 ? type[0] : ' ', type.size() > 1 ? type[1] : ' '};
      const std::int64_t header_line = in_.line_number();
      if (!next()) return truncated("element block", "要素ブロック");
      const std::int32_t a = record_nodes(line_.size());
      if (static_cast<std::int64_t>(r.elements.size()) + 1 > last_slot)
        return fail(header_line, cols(line_, 1, 13),
                    "Exceed limitation of number of the elements " + std::to_string(cap_count),
                    "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
      if (!connectivity(line_, a, 0, nodes_)) return false;
      first_record_.assign(line_);
      const std::string& first_record = first_record_;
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
                                 first_record;
        return fail(header_line + 1, first_record, text, text);
      }
      if (e.count == 20) r.split_shell = true;
      e.first_node = r.element_nodes.size();
      r.element_nodes.insert(r.element_nodes.end(), nodes_.begin(), nodes_.begin() + e.count);
      r.elements.push_back(e);
    }
    r.element_block_read = true;
    return true;
  }

  // ---- result blocks ----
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
    if (kind == BlockKind::None) return true;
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

  bool data_lines(BlockKind kind, std::int32_t c) {
    const std::int64_t limit = std::min<std::int64_t>(cap_result, static_cast<std::int64_t>(res_node_stress.rows()));
    FrdValues& v = *values_;
    for (std::int32_t i = 0; i < node_count_; ++i) {
      if (!next()) return truncated("result block", "結果ブロック");
      if (line_.size() <= 10) return true;
      std::int32_t label = 0;
      if (!label_at(line_, label)) return false;
      if (label < 1 || static_cast<std::size_t>(label) >= labels_) {
        if (label >= 1 && label < cap_node_label) continue;  // not a node of the model: row 0
        return fail(in_.line_number(), cols(line_, 4, 13),
                    "Exceed limitation of node Number " + std::to_string(cap_node_label),
                    "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
      }
      const std::int32_t row = row_of_label_[label];
      if (row == 0) continue;
      if (row >= limit)
        return fail(in_.line_number(), cols(line_, 4, 13),
                    "許容データ数を" + std::to_string(cap_result) + "超えています　データ数上限を変更するか、結果規模縮小が必要です　ステップ=0 節点数=" + std::to_string(node_count_),
                    "許容データ数を" + std::to_string(cap_result) + "超えています　データ数上限を変更するか、結果規模縮小が必要です　ステップ=0 節点数=" + std::to_string(node_count_));
      if (nan_fields(line_)) {
        if (read_) ++read_->nan_lines;
        continue;
      }
      const auto r = static_cast<std::size_t>(row);
      if (kind == BlockKind::Displacement) v.make_room(3, v.disp);
      else if (kind == BlockKind::Temperature) v.make_room(1, v.temp);
      else v.make_room(6, v.stress);
      double field[6];
      const std::int32_t fields = kind == BlockKind::Temperature ? 1 : kind == BlockKind::Displacement ? c - 1 : c;
      for (std::int32_t k = 1; k <= fields; ++k)
        if (!value_field(line_, static_cast<std::size_t>(k), field[k - 1])) return false;
      switch (kind) {
        case BlockKind::Displacement:
          for (std::int32_t k = 0; k < fields; ++k) {
            v.disp[3 * r + static_cast<std::size_t>(k)] = field[k];
            v.mask[r] |= static_cast<std::uint16_t>(1u << k);
          }
          break;
        case BlockKind::Temperature:
          v.temp[r] = field[0];
          v.mask[r] |= 1u << 3;
          break;
        case BlockKind::Stress:
          for (std::int32_t k = 0; k < fields; ++k) {
            v.stress[6 * r + static_cast<std::size_t>(k)] = field[k];
            v.mask[r] |= static_cast<std::uint16_t>(1u << (4 + k));
          }
          break;
        case BlockKind::None:
          break;
      }
    }
    return true;
  }

 public:
  void start_values(FrdValues& values) { values_ = &values; }

 private:
  std::string path_;
  FrdError& error_;
  FrdFeedback* quiet_ = nullptr;
  platform::LineStream in_;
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
};

}  // namespace

bool read_frd_file(const std::string& path, FrdRead& read, FrdError& error, FrdFeedback* quiet) {
  read.restart();
  if (quiet) *quiet = {};
  FrdParser parser(path, error, quiet);
  if (!parser.open()) return false;
  parser.start_values(read.values);
  return parser.full(read);
}

bool read_frd_step(const std::string& path, const FrdStepRequest& request, FrdValues& values, FrdError& error) {
  values.size_for(request.rows);
  FrdParser parser(path, error);
  if (!parser.open()) return false;
  parser.start_values(values);
  return parser.step(request, values);
}

std::int32_t announced_node_count(const std::string& path) {
  const auto host = platform::host_path(path);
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
