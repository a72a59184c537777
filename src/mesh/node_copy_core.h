// Machinery every form of the node copy shares: the position items of cells 6 to 8 (letters,
// expression words, modes, keep flags, values), the coordinates of a row, the input systems,
// automatic numbering, the variables handed over after a copy, and a writer that places the
// new nodes and undoes the whole copy when it fails.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv::mesh {

// ---- position items ----

// The copy-wide mode the letters of cells 6 to 8 choose. "n" asks for the normal-offset form.
enum class CopyMode { plain, end_value, end_increment, mirror, normal };

struct CopyItems {
  std::array<std::string, 3> text;  // cells 6, 7, 8 as written
  std::array<char, 3> letter{};     // 'm', 'k', 'i', 'n' (whole cell, any case) or 0
  int words = 0;                    // TForm4::spell_check_i of the three cells joined
  bool sel = false, mot = false;    // expression words of the xsel and the xmot family
  bool kais = false;                // the row-number word: items evaluated for every new node
  bool all_axes = false;            // words of all three axes: end-value mode, every axis computed
  bool end_value = false, end_increment = false, mirror = false, normal = false;
  double c = 1;                     // weight of the source coordinate in the end value
  std::array<bool, 3> keep{};       // axes that keep the source coordinate
  std::array<double, 3> value{};    // the items of the axes without a letter

  bool expressions() const { return sel || mot; }
  bool letter_mode() const { return end_value || end_increment || mirror; }
  // Number of the modes end-value, end-increment, mirror and normal-offset in use.
  int modes_used() const;
  CopyMode mode() const;
};

// Reads cells 6 to 8 (scr_field): letters, expression words, modes and keep flags (end-value
// mode keeps the "m" axes, end-increment mode the "k" axes, mirror mode the "i" axes). The
// letter read last sets c (0 after "m", 1 after "k" or "i"); words of all three axes set
// end-value mode with c = 0. Values are not evaluated.
CopyItems read_copy_items();

// The copy count of cell 1. A count whose copies could never fit the node table (more than
// its capacity either way) is refused before any copy is made: message, error stop, 0.
std::int32_t read_copy_count(int i);

// Evaluates the item of every axis without a letter (empty gives 0) with line index i (a
// negative i evaluates quietly). False after an expression error (scr_error_stop).
bool evaluate_copy_items(int i, CopyItems& items);

// ---- rows ----

// True when a copy of these items with t rows and interval ratio `ratio` is graded.
bool copy_is_graded(const CopyItems& items, int t, double ratio);

// The end value of axis a (0 to 2) for a source coordinate s: c × s + item, or the mirror
// image 2 × item − s in mirror mode.
double copy_end_value(const CopyItems& items, int a, double s);

// Fills the grading tables of the axes that are not kept, from the source point S to its end
// values (t − 2 intermediate rows; row t − 1 is the end).
void grade_copy_source(const CopyItems& items, const std::array<double, 3>& S, int t, double ratio);

// Point of row W (1 = the source row) of t rows for a source at S, in the coordinates of the
// input system: kept axes take S; "kais" copies take P × S + item; graded letter copies take
// the grading rows; letter copies (1 − f) × S + f × item in end-value mode (mirror:
// (1 − f) × S + f × (2 × item − S)), S + f × item in end-increment mode; plain copies
// S + (W − 1) × item. f = (W − 1) / (t − 1).
std::array<double, 3> copy_row_point(const CopyItems& items, const std::array<double, 3>& S, int W, int t,
                                     bool graded, double P);

// ---- input systems ----

// Kind of the input system rounded: 0 Cartesian, 11 cylindrical, 12 spherical.
int input_system_kind();
// The point of node slot s in the input system: (r, θ in degrees, z) in a cylindrical system,
// global coordinates otherwise.
std::array<double, 3> point_in_system(std::int32_t s, int kind);
// Global coordinates of a point of the input system (cylindrical: (r, θ, z)).
std::array<double, 3> system_to_global(const std::array<double, 3>& p, int kind);
// Row point of a spherical copy: the source S moved along the ray from the centre C so that
// its distance d becomes f × R + (1 − f) × d.
std::array<double, 3> spherical_row_point(const std::array<double, 3>& S, const std::array<double, 3>& C, double d,
                                          double R, double f);

// ---- numbering and variables ----

// True when the first four characters of the text are "auto" (any case).
bool is_auto_word(const std::string& text);

// Hands a number over to the script variable named in statement cell `cell`, the way the
// copies do: cells 1 and 2 take the name and the value, the node of that number is tagged
// (kind 5) when `tag`, and TForm2::Set_hensuu(-i) assigns it. Returns the name; empty when the
// cell is empty and nothing was done.
std::string hand_over_number(int i, int cell, std::int64_t value, bool tag);

// ---- writing nodes ----

enum class PlaceError { none, label_too_high, label_not_positive, table_full };

// Places the nodes of one copy. Each place() writes a node number at once (an existing number
// is overwritten in its slot, a new one takes the next slot), and records what it changed; an
// error stops placing. Unless keep() is called, the destructor undoes every change: node_count,
// node_index_of_label, the coordinates and result values of overwritten slots are as before.
class NodeCopyWriter {
 public:
  // carry: new and overwritten slots receive the result values 1 to 4 of their source;
  // clear_selection: new slots are not selected.
  NodeCopyWriter(bool carry, bool clear_selection);
  ~NodeCopyWriter();
  NodeCopyWriter(const NodeCopyWriter&) = delete;
  NodeCopyWriter& operator=(const NodeCopyWriter&) = delete;

  // Writes node `label` at global point p, copied from slot `source` (0: no source). Checks
  // the number (1 to cap_node_label − 1) and the room in the node table first; on an error
  // nothing is written. *slot receives the slot written.
  PlaceError place(std::int64_t label, std::int32_t source, const std::array<double, 3>& p,
                   std::int32_t* slot = nullptr);

  void keep() { kept_ = true; }
  void undo();

  std::int32_t made() const;              // new slots so far
  std::int64_t last_label() const { return last_label_; }  // number placed last; 0 before
  std::int32_t first_count() const { return first_count_; }

 private:
  struct Overwrite {
    std::int32_t slot;
    std::array<double, 3> xyz;
    std::array<double, 4> result;
  };
  bool carry_, clear_selection_, kept_ = false;
  std::int32_t first_count_;
  std::int64_t last_label_ = 0;
  std::vector<Overwrite> overwritten_;
};

// The run messages of the writer's errors in the wording most copies use: the number limit,
// the number below 1 and the full node table.
void say_place_error(int i, PlaceError e);

}  // namespace rv::mesh
