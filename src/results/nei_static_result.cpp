/*
 * Reads displacements, temperatures and stresses from an NEi Nastran static or eigenvalue listing.
 * A full read records the rows as events with their values in a shared pool, and notes where the
 * blocks of each step begin and end. The model is then built from the deck beside the listing or,
 * without one, from the echo, and NeiApplier replays the events over it in file order. Choosing
 * another step runs the same parser again, jumping between the noted positions, and applies that
 * step's rows to the model in place. Such a re-read therefore needs an earlier full read of the
 * same listing.
 */
#include "results/nei_static_result.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "decks/element_axes.h"
#include "decks/solver_code.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "import/abaqus_deck_reader.h"
#include "import/nastran_deck_reader.h"
#include "mesh/coordinate_systems.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/line_stream.h"
#include "results/calculix_result.h"
#include "results/fixed_fields.h"
#include "results/model_rows.h"
#include "results/nei_echo_element.h"
#include "results/listing_reader.h"
#include "results/post_panel.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "selection/element_kinds.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv {

namespace {

using results::cols;
using results::digit_at;
using results::digit_or_end_at;

bool nei_mark(std::string_view l) { return cols(l, 92, 94) == "NEi" || cols(l, 91, 93) == "NEi"; }
// Used by the row readers to keep a MODE line with a digit in column 9 from being taken for a data
// row.
bool mode_line(std::string_view l) { return cols(l, 2, 5) == "MODE"; }
bool table_end(std::string_view l) { return cols(l, 2, 8) == "MAXIMUM"; }

struct Position {
  std::int64_t line = 0;
  std::uint64_t offset = 0;
};

// Where the blocks of each step lie in the listing, found by a full read (index: the step).
struct StepPositions {
  // Index 0 is unused. The mode list is indexed by the printed mode number, the other four by the
  // running count of blocks.
  std::vector<Position> mode, element_start, element_end, grid_start, grid_end;
};

void put(std::vector<Position>& v, std::int64_t k, Position p) {
  if (k < 1) return;
  if (v.size() <= static_cast<std::size_t>(k)) v.resize(static_cast<std::size_t>(k) + 1);
  v[static_cast<std::size_t>(k)] = p;
}
Position get(const std::vector<Position>& v, std::int64_t k) {
  return k >= 1 && static_cast<std::size_t>(k) < v.size() ? v[static_cast<std::size_t>(k)] : Position{};
}

// What the listing says, in file order; the values of each row are in the value pool.
enum class Ev : std::uint8_t {
  Displacement,  // node: T1, T2, T3
  Temperature,   // node: temperature
  NewStep,       // the element sums start again
  ShellCentre,   // element: top nx, ny, major, minor, von Mises, then the same of the bottom
  ShellCorner,   // node: as ShellCentre
  ShellEnd,
  Solid,         // element: nx, ny, nz, principal 1-3, von Mises
  SolidEnd,
  Surface,       // node: two lines of fibre distance and components 1-6
  Volume,        // node: slot 0 components 1-6, slot 1 components 1, 2, 3, 6
};
// The number is the one printed in the listing; NeiApplier looks up the slot later. The values are
// held by index because the pool moves as it grows.
struct Event {
  Ev kind;
  std::int32_t number;
  std::size_t at;
};

struct EchoNode {
  std::int32_t label;
  std::array<double, 3> xyz;
};
// Corners are printed node numbers, with 0 for empty slots. A negative property marks an element
// read after a tetrahedron heading.
struct EchoElement {
  std::int32_t label = 0, property = 0, type = 1;
  std::array<std::int32_t, 8> nodes{};
};

// Works as a set of open and closed tables over a stream with one line held back. Nothing here
// writes to the model; the rows wait in nodes, elements, events and pool until the caller has
// accepted the read.
class NeiStaticParser : public results::ListingReader {
 public:
  // target -1: full read (model from the echo unless `deck_nodes` >= 0, the node count of the
  // deck beside the listing); k >= 1: re-read of step k over the model in place.
  NeiStaticParser(const std::string& path, int target, std::int64_t deck_nodes, const StepPositions* known)
      : ListingReader(path), target_(target), deck_nodes_(deck_nodes), known_(known) {}

  std::vector<EchoNode> nodes;
  std::vector<EchoElement> elements;
  std::unordered_map<std::int32_t, std::int32_t> material_of;
  std::vector<Event> events;
  std::vector<double> pool;
  StepPositions positions;
  // Stays 0 when the listing has displacement tables but no eigenvector headings.
  std::int32_t largest_mode = 0;
  int shell_ends = 0, solid_ends = 0;   // shell-type (shell element, surface) and solid-type block ends
  int element_ends = 0, grid_ends = 0;  // element-stress and grid-point block ends

  bool read() {
    if (!open()) return false;
    if (full()) {
      std::string_view l;
      for (int k = 0; k < 160; ++k)
        if (!next(l)) return read_to_end();
      // With a deck beside the listing the echo is not needed, so the node table is never opened
      // and result headings count from the start. Without a deck they count from the PROPERTY line
      // on.
      model_complete_ = headings_ = deck_nodes_ >= 0;
    } else {
      const Position start = get(known_->mode, target_);
      if (start.line < 1) return fail_at(0, "", "The listing has no mode " + std::to_string(target_), "モード " + std::to_string(target_) + " がありません");
      // The counters start one below the target so that the next block of each type counts as the
      // target. For step 3 they start at 2 and the first quadrilateral block becomes number 3.
      quad_ = tri_ = tet_ = hex_ = surface_ = volume_ = target_ - 1;
      model_complete_ = headings_ = true;
      if (!jump(start)) return false;
    }
    // A row's second line moves line_ on; the tests after it still look at the line examined.
    while (!stop_ && fetch()) {
      examined_ = line_;
      if (!examine(examined_)) return false;
    }
    // A deliberate stop leaves the rest of the file unread, so the tests for tables still open do
    // not apply.
    if (stop_) return true;
    if (!read_to_end()) return false;
    // These tables end with a line of their own, so one still open at the end of the file means
    // the listing was cut off.
    if (node_open_ || element_open_ || disp_open_ || shell_open_ || solid_open_ || surface_open_ || volume_open_) return truncated();
    return true;
  }

  bool model_complete() const { return model_complete_; }

 protected:
  // Gives the number of the line under examination, since the stream itself is already one line
  // further on.
  std::int64_t current_line() const override { return line_no_; }

 private:
  bool full() const { return target_ < 1; }

  // The next line to examine; the last line of the file is never examined.
  bool fetch() {
    // After the start or a jump no line is held, so two lines are read: one to hand out and one to
    // hold. When the second read fails, the held line is not handed out.
    std::string_view v;
    if (!have_ahead_) {
      if (!next(v)) return false;
      hold(v);
    }
    if (!next(v)) return false;
    line_.swap(ahead_);
    line_no_ = ahead_no_;
    offset_ = ahead_offset_;
    hold(v);
    return true;
  }
  void hold(std::string_view v) {
    // The number and offset have to be taken now, while the stream still stands at this line.
    ahead_.assign(v);
    ahead_no_ = line_number();
    ahead_offset_ = line_offset();
    have_ahead_ = true;
  }
  // A line inside a row (the second line of a pair); the file may not end there.
  bool row_line() { return fetch() || (read_to_end() && truncated()); }
  // The next line examined is the one at p.
  bool jump(Position p) {
    // The held line belongs to the old place; keeping it would hand out one wrong line after the
    // seek.
    have_ahead_ = false;
    return seek(p.offset, p.line);
  }
  Position here() const { return {line_no_, offset_}; }

  // A re-read is given no deck count and collects no echo nodes, so it takes the count of the
  // model in place.
  std::int64_t node_total() const { return deck_nodes_ >= 0 ? deck_nodes_ : static_cast<std::int64_t>(full() ? nodes.size() : node_count); }

  // Returns the index of the first value added, which the event keeps.
  std::size_t values(std::initializer_list<double> v) {
    const std::size_t at = pool.size();
    pool.insert(pool.end(), v);
    return at;
  }
  void event(Ev kind, std::int32_t number, std::size_t at = 0) { events.push_back({kind, number, at}); }

  // One line can pass several tests, since stress and displacement tables are tracked
  // independently. Headings are tested before rows, so a heading line also reaches the reader it
  // has just opened, which passes over it.
  bool examine(std::string_view l) {
    // The first page header is let through and sets headers_seen_ further down; later ones end
    // here.
    if (headers_seen_ && l.size() > 95 && nei_mark(l)) return true;
    // This text ends the read as a success, even with a table still open.
    if (cols(l, 2, 21) == "EXECUTION TERMINATED") {
      stop_ = true;
      return true;
    }
    if (!node_open_ && !model_complete_ && cols(l, 44, 62) == "G R I D   P O I N T") node_open_ = true;
    if (!disp_open_ && headings_ && !displacement_heading(l)) return false;
    if (headings_) stress_headings(l);
    if (!temperature_row(l)) return false;
    if (cols(l, 27, 33) == "C Y L I") return coordinate_systems();
    if (property_open_ && property_line(l)) return true;
    if (!headers_seen_ && l.size() > 100 && nei_mark(l)) headers_seen_ = true;
    // A node row is read up to column 66, so shorter lines cannot be rows.
    if (node_open_ && l.size() > 65 && !node_line(l)) return false;
    if (element_open_ && !element_line(l)) return false;
    if (disp_open_ && !displacement_line(l)) return false;
    if (solid_open_ && l.size() > 65 && !solid_line(l)) return false;
    if (shell_open_ && l.size() > 65 && !shell_line(l)) return false;
    if (surface_open_ && l.size() > 65 && !surface_line(l)) return false;
    if (volume_open_ && l.size() > 65 && !volume_line(l)) return false;
    return true;
  }

  // Gives false when the mode field cannot be read or is below 1. Any other line, heading or not,
  // lets the examination go on.
  bool displacement_heading(std::string_view l) {
    if (cols(l, 48, 64) == "D I S P L A C E M") {
      disp_open_ = true;
      return true;
    }
    if (cols(l, 50, 66) != "E I G E N V E C T") return true;
    std::int32_t m = 0;
    if (!whole(l, 86, 88, m)) return false;
    if (m < 1) return fail(cols(l, 86, 88), "Not a mode number", "モード番号ではありません");
    // Tables of a lower mode than the highest met so far are skipped; the same number may open a
    // table again.
    if (m < largest_mode) return true;
    disp_open_ = true;
    largest_mode = m;
    if (full()) put(positions.mode, m, here());
    return true;
  }

  void stress_headings(std::string_view l) {
    // While a shell block is open its heading is not looked for, so a heading repeated inside the
    // block does not count as a new one.
    if (!shell_open_) {
      if (cols(l, 26, 54) == "S T R E S S E S   I N   Q U A") return element_heading(quad_, 1);
      if (cols(l, 27, 55) == "S T R E S S E S   I N   T R I") return element_heading(tri_, 1);
      if (cols(l, 28, 56) == "S T R E S S E S   I N   T E T") return element_heading(tet_, 0);
    }
    if (!solid_open_ && cols(l, 28, 56) == "S T R E S S E S   I N   H E X") return element_heading(hex_, 2);
    if (!surface_open_ && cols(l, 54, 80) == "S T R E S S E S   O N   S U") return grid_heading(surface_, surface_open_);
    if (!volume_open_ && cols(l, 56, 82) == "S T R E S S E S   I N   V O") return grid_heading(volume_, volume_open_);
  }

  // family 1 shell, 2 solid, 0 tetrahedra (counted, rows not read).
  void element_heading(std::int32_t& counter, int family) {
    // Each element type counts its own blocks, and a step begins when one count passes the highest
    // so far. The first quadrilateral block gives 1 and starts step 1; a triangle block then also
    // gives 1 and joins it; the second quadrilateral block gives 2 and starts step 2.
    const std::int32_t c = ++counter;
    if (c - 1 >= blocks_) {
      event(Ev::NewStep, 0);
      if (full()) put(positions.element_start, c, here());
    }
    blocks_ = std::max(blocks_, c);
    if (family == 1) shell_open_ = true;
    if (family == 2) solid_open_ = true;
  }

  void grid_heading(std::int32_t& counter, bool& open) {
    const std::int32_t o = ++counter;
    // A full read opens every block. A re-read opens just the block whose count equals the target,
    // so blocks of later steps are passed over.
    if (full()) {
      if (o - 1 >= grid_blocks_) put(positions.grid_start, o, here());
      open = true;
    } else {
      open = o == target_;
    }
    grid_blocks_ = std::max(grid_blocks_, o);
  }

  // Nothing in the listing is taken as the end of this table; it closes after as many rows as the
  // model has nodes. The heading therefore counts only once that number is at least 1.
  bool temperature_row(std::string_view l) {
    if (!temperature_open_) {
      if (cols(l, 19, 34) == "GRID        TEMP" && node_total() >= 1) {
        temperature_open_ = true;
        temperature_rows_ = 0;
      }
      return true;
    }
    if (l.size() <= 39 || !digit_at(l, 9)) return true;
    std::int32_t node = 0;
    double t = 0;
    if (!whole(l, 15, 22, node) || !real(l, 31, 40, t)) return false;
    event(Ev::Temperature, node, values({t}));
    if (++temperature_rows_ >= node_total()) temperature_open_ = false;
    return true;
  }

  // The coordinate-system table of the echo: four heading lines, then one row per system.
  bool coordinate_systems() {
    for (int k = 0; k < 4; ++k)
      if (!row_line()) return false;
    // The loop has to fetch the first line behind the table to notice the end. That line is
    // examined below, as it would otherwise be lost.
    do {
      if (!row_line()) return false;
    } while (digit_at(line_, 9));
    // A copy is needed because examining the line may fetch others, which replace line_.
    const std::string after_table = line_;
    return examine(after_table);
  }

  // A line of the property section; true: the line is taken (false: every thousandth line
  // without the closing text goes on through the other tests).
  bool property_line(std::string_view l) {
    ++property_lines_;
    if (cols(l, 39, 51) == "I S O T R O P") {
      property_open_ = false;
      return true;
    }
    // A row whose numbers cannot be parsed is left out here rather than refusing the listing; its
    // elements then get material 1.
    if (digit_at(l, 9) && digit_at(l, 22) && cols(l, 11, 13) == "   ") {
      std::int32_t property = 0, material = 0;
      if (results::parse_int(cols(l, 5, 9), property) && results::parse_int(cols(l, 19, 22), material)) material_of[property] = material;
    }
    return property_lines_ % 1000 != 0;
  }

  bool node_line(std::string_view l) {
    if (digit_at(l, 22)) {
      std::int32_t label = 0;
      if (!node_number(l, 1, 9, label)) return false;
      // One node more than cap_count - 2 refuses the listing.
      if (static_cast<std::int64_t>(nodes.size()) >= cap_count - 2) return past_table(cols(l, 1, 9), "Number of nodes", "節点総数", cap_count);
      EchoNode n{label, {}};
      if (!real(l, 31, 40, n.xyz[0]) || !real(l, 44, 53, n.xyz[1]) || !real(l, 57, 66, n.xyz[2])) return false;
      nodes.push_back(n);
      return true;
    }
    // Stays set once met, so every element row read afterwards gets a negative property.
    if (cols(l, 46, 50) == "T E T") tetrahedra_ = true;
    // The closing line of the node table is at the same time the opening of the element table;
    // element_line sees this very line next and passes over it.
    if (cols(l, 5, 11) == "ELEMENT") {
      node_open_ = false;
      element_open_ = true;
    }
    return true;
  }

  bool node_at(std::string_view l, std::size_t a, std::size_t b, std::int32_t& node) { return node_number(l, a, b, node); }

  bool element_line(std::string_view l) {
    if (!(digit_or_end_at(l, 22) && l.size() > 73 && digit_at(l, 48))) {
      if (cols(l, 4, 11) == "PROPERTY") {
        element_open_ = false;
        property_open_ = true;
        property_lines_ = 0;
        // From the next line on, displacement and stress headings are recognised; before this
        // point they are ignored when there is no deck.
        model_complete_ = headings_ = true;
      }
      return true;
    }
    if (static_cast<std::int64_t>(elements.size()) >= cap_count - 1) return past_table(cols(l, 2, 9), "Number of elements", "要素総数", cap_count);
    EchoElement e;
    if (!whole(l, 2, 9, e.label) || !whole(l, 19, 22, e.property)) return false;
    // Binds the shared field reader to this parser's node number check and its message.
    const auto read_node = [this](std::string_view f, std::size_t a, std::size_t b, std::int32_t& n) { return node_at(f, a, b, n); };
    if (!results::read_echo_element_nodes(l, e.nodes, e.type, read_node, digit_at)) return false;
    // The absolute value comes first, so a property that is already negative stays negative.
    // put_echo removes the sign again to find the material.
    if (tetrahedra_) e.property = -std::abs(e.property);
    elements.push_back(e);
    return true;
  }

  bool displacement_line(std::string_view l) {
    if (l.size() >= 110 && digit_at(l, 22)) {
      std::int32_t node = 0;
      double t1 = 0, t2 = 0, t3 = 0;
      if (!whole(l, 1, 9, node) || !real(l, 28, 40, t1) || !real(l, 42, 54, t2) || !real(l, 56, 68, t3)) return false;
      event(Ev::Displacement, node, values({t1, t2, t3}));
      return true;
    }
    // Headings and blank lines inside the table are passed over; the MAXIMUM line alone closes it.
    if (!table_end(l)) return true;
    disp_open_ = false;
    if (full()) return true;
    const Position es = get(known_->element_start, target_), ns = get(known_->grid_start, target_);
    if (es.line > line_no_) return jump(es);
    if (ns.line > line_no_) return jump(ns);
    if (es.line == 0 && ns.line == 0) stop_ = true;
    return true;
  }

  // One line of a shell pair: fibre distance, normal x, normal y, major, minor, von Mises.
  bool fibre(std::string_view l, std::array<double, 6>& v) {
    // Shear and angle are read so that a damaged field refuses the listing; their values are not
    // kept.
    double shear = 0, angle = 0;
    return real(l, 25, 36, v[0]) && real(l, 40, 51, v[1]) && real(l, 53, 64, v[2]) && real(l, 66, 77, shear) &&
           real(l, 82, 89, angle) && real(l, 93, 104, v[3]) && real(l, 106, 117, v[4]) && real(l, 121, 132, v[5]);
  }

  bool shell_line(std::string_view l) {
    // A digit in column 9 ends an element number, so the pair holds centre values. Without it, a
    // digit in column 21 ends a node number and the pair holds corner values.
    const bool centre = digit_at(l, 9) && !mode_line(l);
    if (!centre && !digit_at(l, 21)) {
      if (table_end(l)) return element_block_end(true);
      return true;
    }
    std::int32_t number = 0;
    if (!(centre ? whole(l, 2, 9, number) : whole(l, 14, 21, number))) return false;
    std::array<double, 6> first{}, second{};
    if (!fibre(l, first) || !row_line() || !fibre(line_, second)) return false;
    // The line with a positive fibre distance is the top. With -0.5 on the first line and 0.5 on
    // the second, the second one supplies the top values.
    const bool first_top = first[0] > 0;
    const auto& top = first_top ? first : second;
    const auto& bottom = first_top ? second : first;
    // shell_add relies on this order: indexes 0 to 4 are the top, 5 to 9 the bottom.
    event(centre ? Ev::ShellCentre : Ev::ShellCorner, number,
          values({top[1], top[2], top[3], top[4], top[5], bottom[1], bottom[2], bottom[3], bottom[4], bottom[5]}));
    return true;
  }

  // The first of the next lines (at most 20) longer than `min` with `letter` at column c; the
  // twentieth when none is.
  bool axis_line(std::size_t min, std::size_t c, char letter) {
    // Searching several lines lets other lines stand between the axis lines of one row.
    for (int k = 0; k < 20; ++k) {
      if (!row_line()) return false;
      if (line_.size() > min && line_.size() >= c && line_[c - 1] == letter) return true;
    }
    return true;
  }

  // The first line of a row gives the element number, the X values and the von Mises stress; the
  // lines marked Y and Z give the other two normal and principal stresses. Shear is read just to
  // check the field.
  bool solid_line(std::string_view l) {
    if (!digit_at(l, 9) || mode_line(l)) {
      if (table_end(l)) return element_block_end(false);
      return true;
    }
    std::int32_t number = 0;
    std::array<double, 3> normal{}, principal{};
    double shear = 0, mises = 0;
    if (!whole(l, 2, 9, number) || !real(l, 30, 41, normal[0]) || !real(l, 48, 59, shear) || !real(l, 67, 78, principal[0]) ||
        !real(l, 121, 132, mises))
      return false;
    for (std::size_t k = 1; k <= 2; ++k) {
      if (!axis_line(100, 29, k == 1 ? 'Y' : 'Z')) return false;
      if (!real(line_, 30, 41, normal[k]) || !real(line_, 48, 59, shear) || !real(line_, 67, 78, principal[k])) return false;
    }
    event(Ev::Solid, number, values({normal[0], normal[1], normal[2], principal[0], principal[1], principal[2], mises}));
    return true;
  }

  bool element_block_end(bool shell) {
    (shell ? shell_open_ : solid_open_) = false;
    // The event makes NeiApplier average. A step with several blocks is averaged after each, over
    // all its contributions so far.
    event(shell ? Ev::ShellEnd : Ev::SolidEnd, 0);
    if (full()) {
      // Blocks of the same step overwrite this entry, so it ends up at the end of the last one.
      put(positions.element_end, blocks_, here());
      ++(shell ? shell_ends : solid_ends);
      ++element_ends;
      return true;
    }
    const Position ee = get(known_->element_end, target_), ns = get(known_->grid_start, target_);
    // More element blocks of this step follow further down, so reading goes on. Once the last has
    // ended, the re-read jumps to the grid-point blocks, or stops if the step has none.
    if (ee.line > line_no_) return true;
    if (ns.line > line_no_) return jump(ns);
    if (ns.line == 0) stop_ = true;
    return true;
  }

  bool grid_block_end(bool surface) {
    (surface ? surface_open_ : volume_open_) = false;
    if (full()) {
      put(positions.grid_end, grid_blocks_, here());
      ++(surface ? shell_ends : solid_ends);
      ++grid_ends;
      return true;
    }
    // The noted place is the end of the step's last grid-point block, so a surface block ending
    // before a volume block does not stop the read.
    if (line_no_ >= get(known_->grid_end, target_).line) stop_ = true;
    return true;
  }

  // A row is a pair of lines with seven values each: the fibre distance and six components. The
  // first line fills v[0] to v[6], the second v[7] to v[13].
  bool surface_line(std::string_view l) {
    if (!(l.size() > 100 && !mode_line(l) && digit_at(l, 9))) {
      if (table_end(l)) return grid_block_end(true);
      return true;
    }
    std::int32_t node = 0;
    if (!whole(l, 1, 9, node)) return false;
    std::array<double, 14> v{};
    for (std::size_t k = 0; k < 2; ++k) {
      if (k == 1 && !row_line()) return false;
      // The second pass has to look at line_, which row_line has just moved on; l still shows the
      // first line.
      const std::string_view t = k == 0 ? l : std::string_view(line_);
      double* w = v.data() + 7 * k;
      if (!real(t, 16, 27, w[0]) || !real(t, 31, 42, w[1]) || !real(t, 44, 55, w[2]) || !real(t, 57, 68, w[3]) ||
          !real(t, 84, 95, w[4]) || !real(t, 97, 108, w[5]) || !real(t, 112, 123, w[6]))
        return false;
    }
    // The index is taken before the insertion, so it points at the first of the new values.
    const std::size_t at = pool.size();
    pool.insert(pool.end(), v.begin(), v.end());
    event(Ev::Surface, node, at);
    return true;
  }

  bool volume_line(std::string_view l) {
    if (!digit_at(l, 9) || mode_line(l)) {
      if (table_end(l)) return grid_block_end(false);
      return true;
    }
    std::int32_t node = 0;
    // slot 0 components 1-6, slot 1 components 1, 2, 3, 6
    std::array<double, 10> v{};
    // The first line fills v[0], v[3], v[6] and v[9]; the Y line then fills v[1], v[4] and v[7],
    // and the Z line v[2], v[5] and v[8].
    if (!whole(l, 1, 9, node) || !real(l, 19, 30, v[0]) || !real(l, 37, 48, v[3]) || !real(l, 56, 67, v[6]) || !real(l, 111, 121, v[9]))
      return false;
    for (std::size_t k = 1; k <= 2; ++k) {
      if (!axis_line(88, 18, k == 1 ? 'Y' : 'Z')) return false;
      if (!real(line_, 19, 30, v[k]) || !real(line_, 37, 48, v[k + 3]) || !real(line_, 56, 67, v[6 + k])) return false;
    }
    const std::size_t at = pool.size();
    pool.insert(pool.end(), v.begin(), v.end());
    event(Ev::Volume, node, at);
    return true;
  }

  int target_;
  // The value -1 means that no deck is used.
  std::int64_t deck_nodes_;
  // Null in a full read; it is used on the re-read paths alone, and the positions must outlive the
  // parser.
  const StepPositions* known_;
  std::string line_, ahead_;
  std::string examined_;  // the line examine() looks at, kept while its tests read further lines
  std::int64_t line_no_ = 0, ahead_no_ = 0;
  std::uint64_t offset_ = 0, ahead_offset_ = 0;
  bool have_ahead_ = false;
  bool stop_ = false, headers_seen_ = false;
  // headings_ allows result headings to be recognised, and model_complete_ keeps the echo's node
  // table from opening again.
  bool model_complete_ = false, headings_ = false;
  bool node_open_ = false, element_open_ = false, property_open_ = false, tetrahedra_ = false;
  bool disp_open_ = false, shell_open_ = false, solid_open_ = false, surface_open_ = false, volume_open_ = false;
  bool temperature_open_ = false;
  std::int64_t temperature_rows_ = 0, property_lines_ = 0;
  std::int32_t quad_ = 0, tri_ = 0, tet_ = 0, hex_ = 0, surface_ = 0, volume_ = 0;
  // The highest block counts reached by any element type and by either grid-point type; they serve
  // as step numbers for the noted positions.
  std::int32_t blocks_ = 0, grid_blocks_ = 0;
};

// The rows of a listing applied to the model in place, in file order: element values summed
// per node over a step and averaged (the step's blocks together), grid-point values and
// displacements written.
class NeiApplier {
 public:
  // Must be built after the model is in place, since it sizes its tables by node_count and maps
  // the element numbers. There is one row more than nodes because slots start at 1. If an element
  // number occurs twice, the later slot is used.
  explicit NeiApplier(bool mixed) : mixed_(mixed) {
    const auto rows = static_cast<std::size_t>(std::max(node_count, 0)) + 1;
    sums_.assign(rows, {});
    counts_.assign(rows, 0);
    solid_only_.assign(rows, 1);
    if (res_node_family.size() < rows) res_node_family.resize(rows, 0);
    for (std::int32_t e = 1; e <= elem_count; ++e) element_slot_[elem_rec[e].label] = e;
  }

  // Order matters: a new step clears the sums, rows add to them, and a block end averages. Events
  // without values have index 0, and their pointer is not read.
  void run(const std::vector<Event>& events, const std::vector<double>& pool) {
    for (const Event& ev : events) {
      const double* v = pool.data() + ev.at;
      switch (ev.kind) {
        case Ev::Displacement:
          if (const std::int32_t s = slot(ev.number))
            for (std::size_t c = 0; c < 3; ++c) res_node_vec.at(s, c + 1) = v[c];
          break;
        case Ev::Temperature:
          if (const std::int32_t s = slot(ev.number)) res_node_vec.at(s, 4) = v[0];
          break;
        case Ev::NewStep: new_step(); break;
        case Ev::ShellCentre: shell_centre(ev.number, v); break;
        case Ev::ShellCorner:
          if (const std::int32_t s = slot(ev.number)) shell_add(s, v);
          break;
        case Ev::Solid: solid(ev.number, v); break;
        case Ev::ShellEnd:
        case Ev::SolidEnd: average(); break;
        case Ev::Surface: surface(ev.number, v); break;
        case Ev::Volume: volume(ev.number, v); break;
      }
    }
  }

  // Covers columns 1 to 16 of the node rows, the same ones that average writes.
  static void clear_element_values() {
    for (std::int32_t i = 1; i <= node_count && static_cast<std::size_t>(i) < res_elem_stress.rows(); ++i)
      for (std::size_t c = 1; c <= 16; ++c) res_elem_stress.at(i, c) = 0;
  }

 private:
  static bool fits(std::int32_t s) { return static_cast<std::size_t>(s) < res_elem_stress.rows() && static_cast<std::size_t>(s) < res_node_stress.rows(); }
  // Node slot of a node number; 0 when the model has no such node (the row is ignored).
  static std::int32_t slot(std::int32_t label) {
    // The number is checked against the index table before it is used as an index, and the slot
    // against both stress tables afterwards.
    if (label < 1 || static_cast<std::size_t>(label) >= node_index_of_label.size()) return 0;
    const std::int32_t s = node_index_of_label[static_cast<std::size_t>(label)];
    return s >= 1 && s <= node_count && fits(s) ? s : 0;
  }
  std::int32_t element(std::int32_t label) const {
    const auto it = element_slot_.find(label);
    return it == element_slot_.end() ? 0 : it->second;
  }
  // The distinct corner nodes (slots) of an element among its first n slots.
  static std::vector<std::int32_t> corners(std::int32_t e, std::size_t n) {
    // A repeated corner must count once, or its node would get double weight in the average: a
    // triangle stored as 5, 6, 7, 7 yields three slots.
    std::vector<std::int32_t> out;
    for (std::size_t c = 1; c <= n; ++c) {
      const std::int32_t s = slot(elem_conn.at(e, c));
      if (s != 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
    return out;
  }
  // A corner without a node in the model gives the origin.
  static std::array<double, 3> xyz(std::int32_t e, std::size_t c) {
    const std::int32_t s = slot(elem_conn.at(e, c));
    std::array<double, 3> p{};
    if (s != 0)
      for (std::size_t k = 0; k < 3; ++k) p[k] = node_xyz.at(s, k + 1);
    return p;
  }

  // After a full read the table holds the element values of the last step, since every step start
  // empties it. Only nodes that were touched need their sums reset.
  void new_step() {
    clear_element_values();
    for (std::int32_t s : touched_) {
      sums_[static_cast<std::size_t>(s)] = {};
      counts_[static_cast<std::size_t>(s)] = 0;
      solid_only_[static_cast<std::size_t>(s)] = 1;
    }
    touched_.clear();
  }

  // Each call counts as one contribution, so a caller must add its values exactly once per call.
  // The first call for a node also enters it in touched_.
  std::array<double, 17>& sum(std::int32_t s) {
    if (counts_[static_cast<std::size_t>(s)] == 0) touched_.push_back(s);
    ++counts_[static_cast<std::size_t>(s)];
    return sums_[static_cast<std::size_t>(s)];
  }

  // The centre values are added to each corner node. The axes found here stay in use for the
  // corner rows that follow, so a centre row has to come before its corner rows.
  void shell_centre(std::int32_t label, const double* v) {
    const std::int32_t e = element(label);
    if (e == 0) return;
    TForm2::define_f1_f9(e);
    axes_ = res_elem_axes;
    for (std::int32_t s : corners(e, 4)) shell_add(s, v);
  }

  // Global normal stresses of a surface are its element-system stresses weighted by the
  // magnitudes of the element axes' direction cosines: an approximation, exact for elements
  // whose axes lie along the global axes.
  void shell_add(std::int32_t s, const double* v) {
    auto& t = sum(s);
    solid_only_[static_cast<std::size_t>(s)] = 0;
    res_node_family[static_cast<std::size_t>(s)] |= kShellResults;
    // Columns 13 to 16 keep the element-system normals: top x and y, then bottom x and y.
    t[13] += v[0];
    t[14] += v[1];
    t[15] += v[5];
    t[16] += v[6];
    for (std::size_t i = 0; i < 3; ++i) {
      // With axes (0.6, 0.8, 0) and (-0.8, 0.6, 0) and stresses 100 and 50, column 1 gains 60 + 40
      // = 100, column 2 gains 80 + 30 = 110 and column 3 gains 0.
      t[1 + i] += std::fabs(axes_[i]) * v[0] + std::fabs(axes_[3 + i]) * v[1];
      t[4 + i] += std::fabs(axes_[i]) * v[5] + std::fabs(axes_[3 + i]) * v[6];
    }
    // Columns 7 and 8 are the top major and minor stresses, 9 and 10 those of the bottom; 11 and
    // 12 are the von Mises stresses of top and bottom.
    t[7] += v[2];
    t[8] += v[3];
    t[9] += v[7];
    t[10] += v[8];
    t[11] += v[4];
    t[12] += v[9];
  }

  // Builds the element axes from the edges that leave corner 1 towards corners 2, 4 and 5, then
  // spreads the element's stresses to its corner nodes in the same weighted way as shell_add.
  void solid(std::int32_t label, const double* v) {
    const std::int32_t e = element(label);
    if (e == 0) return;
    const auto p1 = xyz(e, 1), p2 = xyz(e, 2), p4 = xyz(e, 4), p5 = xyz(e, 5);
    std::array<double, 3> a{}, b{}, c{};
    for (std::size_t k = 0; k < 3; ++k) a[k] = p2[k] - p1[k], b[k] = p4[k] - p1[k], c[k] = p5[k] - p1[k];
    auto dot = [](const std::array<double, 3>& x, const std::array<double, 3>& y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    // Gives the part of d at right angles to a, scaled and reversed. For a = (2, 0, 0) and d = (1,
    // 3, 0) it returns (0, -12, 0), which normalises to (0, -1, 0). The sign does not matter
    // because only magnitudes are used. An edge already at right angles is returned unchanged.
    auto against_a = [&](const std::array<double, 3>& d) {
      const double ad = dot(a, d), aa = dot(a, a);
      std::array<double, 3> r = d;
      if (ad != 0)
        for (std::size_t k = 0; k < 3; ++k) r[k] = ad * a[k] - aa * d[k];
      return r;
    };
    std::array<std::array<double, 3>, 3> axes{a, against_a(b), against_a(c)};
    for (auto& x : axes) {
      // The lower bound prevents a division by zero when two corners coincide; that axis stays
      // zero and adds nothing.
      const double len = std::max(std::sqrt(dot(x, x)), 1e-20);
      for (double& y : x) y /= len;
    }
    for (std::int32_t s : corners(e, 8)) {
      // In a mixed model a node that already has shell results takes no solid values, so the two
      // do not blend in one average.
      if (mixed_ && (res_node_family[static_cast<std::size_t>(s)] & kShellResults)) continue;
      auto& t = sum(s);
      res_node_family[static_cast<std::size_t>(s)] |= kSolidResults;
      for (std::size_t i = 0; i < 3; ++i)
        t[1 + i] += std::fabs(axes[0][i]) * v[0] + std::fabs(axes[1][i]) * v[1] + std::fabs(axes[2][i]) * v[2];
      // For solids columns 4 to 6 hold the principal stresses, where shells keep the global
      // normals of the bottom.
      for (std::size_t k = 0; k < 3; ++k) t[4 + k] += v[3 + k];
      t[11] += v[6];
      for (std::size_t k = 0; k < 3; ++k) t[13 + k] += v[k];
    }
  }

  // Every node the step reached: its sums divided by its contributions (a solid node's
  // column 12 is its von Mises stress again).
  void average() {
    for (std::int32_t s : touched_) {
      const auto i = static_cast<std::size_t>(s);
      // The sums are left as they are, so a later block of the step can add to them and average
      // again. Nodes in touched_ have at least one contribution, so the divisor is not zero.
      for (std::size_t c = 1; c <= 16; ++c) res_elem_stress.at(i, c) = sums_[i][c] / counts_[i];
      if (solid_only_[i]) res_elem_stress.at(i, 12) = res_elem_stress.at(i, 11);
    }
  }

  static std::size_t layers() { return res_node_stress.width() / 10; }
  // The layers of one component lie side by side: with a width of 20 there are two layers, and
  // component 3 in layer 1 is column 7.
  static double& node_stress(std::int32_t s, std::size_t component, std::int32_t layer) {
    return res_node_stress.at(static_cast<std::size_t>(s), component * layers() + static_cast<std::size_t>(layer));
  }

  void surface(std::int32_t label, const double* v) {
    const std::int32_t s = slot(label);
    if (s == 0) return;
    res_node_family[static_cast<std::size_t>(s)] |= kShellResults;
    for (std::size_t k = 0; k < 2; ++k) {
      const double* w = v + 7 * k;
      const std::int32_t layer = w[0] > 0 ? res_layer_bottom : res_layer_top;
      for (std::size_t c = 1; c <= 6; ++c) node_stress(s, c, layer) = w[c];
    }
  }

  // Grid-point values are already per node, so they are written directly and not averaged. Layer 1
  // receives four of the components.
  void volume(std::int32_t label, const double* v) {
    const std::int32_t s = slot(label);
    if (s == 0) return;
    res_node_family[static_cast<std::size_t>(s)] |= kSolidResults;
    for (std::size_t c = 1; c <= 6; ++c) node_stress(s, c, 0) = v[c - 1];
    node_stress(s, 1, 1) = v[6];
    node_stress(s, 2, 1) = v[7];
    node_stress(s, 3, 1) = v[8];
    node_stress(s, 6, 1) = v[9];
  }

  bool mixed_;
  // Entry 0 is unused, so the indexes match columns 1 to 16 of res_elem_stress.
  std::vector<std::array<double, 17>> sums_;
  std::vector<std::int32_t> counts_;
  // Starts at 1 and drops to 0 with the first shell contribution; average uses it to fill column
  // 12.
  std::vector<std::uint8_t> solid_only_;
  std::vector<std::int32_t> touched_;
  std::unordered_map<std::int32_t, std::int32_t> element_slot_;
  std::array<double, 6> axes_{};
};

// The elements do not all have the same corner-node class (shells and solids together).
bool mixed_classes() {
  if (elem_count < 1) return true;
  // A filled fifth corner marks a solid. Every element is compared with the first, so one that
  // differs is enough.
  auto solid = [](std::int32_t e) { return elem_conn.at(e, 5) != 0; };
  for (std::int32_t e = 2; e <= elem_count; ++e)
    if (solid(e) != solid(1)) return true;
  return false;
}

// The step positions of the listing read last in full.
StepPositions& loaded_positions() {
  // Kept between calls, so that step_read can use what the last successful full_read noted.
  static StepPositions p;
  return p;
}

// Replaces the last four characters, so "run.out" becomes "run.nas"; an extension of another
// length would not be cut correctly.
std::string nastran_deck_of(const std::string& listing) {
  return listing.substr(0, listing.size() >= 4 ? listing.size() - 4 : 0) + ".nas";
}

// Node cards of a Nastran deck ("GRID" in free, small or large fields).
std::int64_t deck_grid_count(const std::string& deck) {
  platform::LineStream in;
  // A deck that cannot be opened gives -1 and is treated like one that does not exist.
  if (!in.open(deck)) return -1;
  std::int64_t n = 0;
  std::string_view l;
  while (in.next(l)) {
    if (l.size() < 5) continue;
    // Setting this bit turns ASCII capitals into small letters, so "GRID" and "grid" both match.
    const char c0 = static_cast<char>(l[0] | 0x20), c1 = static_cast<char>(l[1] | 0x20), c2 = static_cast<char>(l[2] | 0x20),
               c3 = static_cast<char>(l[3] | 0x20);
    // The fifth character must be a separator, so longer card names that begin with GRID are not
    // counted.
    if (c0 == 'g' && c1 == 'r' && c2 == 'i' && c3 == 'd' && (l[4] == ' ' || l[4] == ',' || l[4] == '*' || l[4] == '\t')) ++n;
  }
  return n;
}

void put_echo(const NeiStaticParser& p) {
  node_count = 0;
  elem_count = 0;
  for (const EchoNode& n : p.nodes) results::append_model_node(n.label, n.xyz);
  for (const EchoElement& e : p.elements) {
    const std::int32_t slot = ++elem_count;
    ElemRecord& rec = elem_rec[slot];
    rec.label = e.label;
    rec.property = e.property;
    rec.type = e.type;
    rec.material = 1;
    // Properties of tetrahedra are stored negative, while the table holds them as printed.
    const auto m = p.material_of.find(std::abs(e.property));
    if (m != p.material_of.end() && m->second >= 1) rec.material = m->second;
    results::fill_element_nodes(slot, e.nodes.data(), 8);
    // Nodes that no element names stay in the model, but without this flag.
    for (std::size_t c = 1; c <= 8; ++c)
      if (const std::int32_t n = e.nodes[c - 1]; n >= 1 && static_cast<std::size_t>(n) < node_index_of_label.size())
        if (const std::int32_t s = node_index_of_label[static_cast<std::size_t>(n)]; s >= 1) node_flag.at(s, 1) = 1;
  }
}

void list_modes(const NeiStaticParser& p) {
  // A listing without eigenvector headings still gets one entry, 1.
  const std::int32_t last = std::max(p.largest_mode, 1);
  TForm11::Iter.Clear();
  for (std::int32_t k = 1; k <= last; ++k) TForm11::Iter.Add(std::to_string(k));
  TForm11::Iter.Text = std::to_string(last);
  // Set to the last mode because that is what the full read leaves in the tables; choosing it
  // again then causes no re-read.
  TForm11::iter_before = last;
  // The leading 0 keeps the index equal to the mode number, and data_set_Iter_NEinastran tests it
  // before it re-reads.
  TForm11::data_iter.assign(1, 0);
  for (std::int32_t k = 1; k <= last; ++k) TForm11::data_iter.push_back(static_cast<std::int32_t>(get(p.positions.mode, k).line));
  TForm11::step_start.assign(1, {});
}

bool refuse(NeiStaticParser& p) {
  results::report_result_error(p.english, p.japanese);
  return false;
}

// The listing is parsed completely before the present model is touched, so a refused listing
// changes neither model nor results. After that the order is fixed: the model first, then the rows
// applied to it, then the step list and the display settings.
bool full_read() {
  TForm3::read_all_step_cal();
  const std::string deck = nastran_deck_of(path_data_file);
  const std::int64_t deck_nodes = platform::file_exists(deck) ? deck_grid_count(deck) : -1;
  NeiStaticParser parser(path_data_file, -1, deck_nodes, nullptr);
  TForm1::ProgressBar1.Show();
  bool ok = parser.read();
  TForm1::ProgressBar1.Hide();
  // With a deck the echo is not required, so its absence matters only when there is none.
  if (ok && deck_nodes < 0 && (parser.nodes.empty() || !parser.model_complete())) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    parser.english = "The listing holds no complete model echo (nodes, elements and the property table) and no deck " +
                     platform::cp932_to_utf8(TForm2::Aname_A(deck)) + " is beside it (file " + file + ")";
    parser.japanese = "モデル出力 (節点、要素、プロパティ表) が揃っておらず、デッキ " + platform::cp932_to_utf8(TForm2::Aname_A(deck)) +
                      " もありません（ファイル " + file + "）";
    ok = false;
  }
  if (!ok) return refuse(parser);
  results::prepare_result_model();
  if (deck_nodes >= 0) {
    node_count = elem_count = 0;
    const import::DeckReadResult deck_read = import::read_nastran_deck(deck, false);
    if (!deck_read.completed || node_count < 1) {
      // The deck was found bad only while it became the model: the results are not applied.
      const std::string name = platform::cp932_to_utf8(deck);
      results::report_result_error("The deck beside the listing could not be read as its model (" + name + "): " + platform::cp932_to_utf8(deck_read.message),
                                   "リスティングの横のデッキをモデルとして読めません（" + name + "）: " + platform::cp932_to_utf8(deck_read.message));
      return false;
    }
  } else {
    put_echo(parser);
  }
  // NeiApplier only enlarges this table, so flags of the previous model have to be cleared here.
  res_node_family.assign(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  NeiApplier::clear_element_values();
  // mixed_classes looks at the elements, so the model must already be in place.
  NeiApplier(mixed_classes()).run(parser.events, parser.pool);
  // Stored only now, so a refused listing leaves the positions of the earlier one intact.
  loaded_positions() = parser.positions;
  // The value 11 is what data_set_Iter_NEinastran checks before it re-reads a step.
  res_kind = 11;
  res_shell_layers = parser.shell_ends >= 1 ? 1 : 0;
  if (parser.shell_ends >= 2 || parser.solid_ends >= 2) {
    TForm11::Node_Elem.Text = "節点";
    TForm11::Node_Elem.Enabled = true;
  }
  // Element stresses without grid-point stresses: the element values are the ones to show
  // (the node basis would show nothing but zeros).
  if (parser.grid_ends == 0 && parser.element_ends >= 1) {
    TForm11::Node_Elem.Text = "要素";
    TForm11::Node_Elem.Enabled = true;
  }
  list_modes(parser);
  selection::define_kinds();
  TForm1::Define_EPmax();
  TForm2::real_mat_set_Rv();
  return true;
}

// The model stays as it is; no deck count is passed, since the parser takes the node count from
// the model.
bool step_read(int k) {
  NeiStaticParser parser(path_data_file, k, -1, &loaded_positions());
  TForm1::ProgressBar1.Show();
  const bool ok = parser.read();
  TForm1::ProgressBar1.Hide();
  if (!ok) return refuse(parser);
  // Cleared only after the re-read has succeeded, so a refusal leaves the values of the earlier
  // step on display.
  NeiApplier::clear_element_values();
  NeiApplier(mixed_classes()).run(parser.events, parser.pool);
  return true;
}

}  // namespace

namespace TForm1 {

// A target of 1 or more re-reads that step over the loaded model; any other value reads the whole
// listing and replaces the model.
bool Read_result_NEi_Static(int iter_target) {
  ui_stop = 0;
  sel_node_label_floor = 0;
  const bool ok = iter_target >= 1 ? step_read(iter_target) : full_read();
  scr_csys.kind = 0;
  return ok;
}

}  // namespace TForm1

namespace TForm11 {

void data_set_Iter_NEinastran(int j) {
  // A re-read happens only for a changed step of at least 1, with the result type set by full_read
  // and the leading 0 of list_modes in place.
  if (j != iter_before && j >= 1 && data_iter.front() < 1 && std::lround(res_kind) == 11) TForm1::Read_result_NEi_Static(j);
  if (j >= 1) iter_before = j;
}

}  // namespace TForm11

}  // namespace rv
