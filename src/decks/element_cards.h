// Element lines of the solver decks: the connectivity of one element in the line forms of
// NISA, ANSYS, ABAQUS / CalculiX / FrontISTR and Marc. Each routine reads one element slot of
// the model tables and the digit settings and returns the lines; the writers (element_writers)
// run them over an output set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decks/card_sink.h"

namespace rv::decks {

// Node in connectivity slot c of element slot e (0 when the slot does not exist).
std::int32_t conn_slot(std::int32_t e, int c);

// Node class of the NISA and Marc lines: 2 unless slots 3 and 4 are filled; 4, or 3 when
// slots 3 and 4 hold the same node; 8 when slots 5 and 8 are filled as well, or 6 when slots
// 3 and 4 hold the same node.
std::int32_t nisa_marc_class(std::int32_t e);

// Node-count class of a card (out_card_nodes) from the filled slots: 2, 3, 4, 5, 6, 7 or 8.
std::int32_t card_node_class(std::int32_t e);

// The connectivity slots a line lists for a node class: the wedge (class 6, eight-slot form
// 1, 2, 3, 3, 4, 5, 6, 6) lists its six distinct nodes from slots 1, 2, 3, 5, 6, 7; any other
// class lists slots 1 to the class.
std::vector<int> slots_of_class(std::int32_t node_class);

// The integer of a card field in the width of the digit settings (out_int_digits).
std::string card_int(std::int32_t n);
// A real in the real and exponent widths of the digit settings.
std::string card_real(double x);

// NISA: the element's label, material, type and property (absolute values), then its nodes;
// every field followed by ",".
std::vector<std::string> nisa_lines(std::int32_t e);

// ABAQUS, CalculiX and FrontISTR: label, then each node preceded by ",". The ABAQUS and
// ANSYS lines take the element's kind from its filled slots (selection::elem_kind), so they
// do not depend on the kinds having been refreshed since the model changed.
std::string abaqus_line(std::int32_t e);
// The lines of element e for the ABAQUS / CalculiX decks: abaqus_line, or, once the whole-model
// second-order conversion has marked the model (Panel44 in yellow), a hexahedron with its 12
// mid-side nodes (C3D20) or a wedge with its 9 (C3D15) in the solvers' node order, at most 15
// node numbers a line, a continued line ending in ",".
std::vector<std::string> abaqus_lines(std::int32_t e);
// abaqus_line appended to `text`, and whether abaqus_lines gives that one line alone (the
// writers of large decks reuse one text for every line).
void append_abaqus_line(std::string& text, std::int32_t e);
bool abaqus_single_line(std::int32_t e);
// True when abaqus_single_line holds for every element: the model is not marked by the
// whole-model second-order conversion.
bool abaqus_lines_all_single();

// Marc connectivity: slot index, unit and nodes; fixed columns (no separator, the integer
// width makes the columns) or each field followed by ",".
std::string marc_line(std::int32_t e, std::int32_t unit, bool comma);

// ANSYS element commands over the members of one set, in slot order. The SECTYPE / SECDATA,
// Mat and Type lines are written when the attribute differs from the element written before
// (the first element always writes them). Shells (ElemKind 4, property not negative) take
// their thickness from the script array SECDATA; a thickness not above 0 is noted.
class AnsysLines {
 public:
  explicit AnsysLines(int line) : line_(line) {}
  // The lines of element slot e.
  std::vector<std::string> element(std::int32_t e);
  // " Real=p Elem=e Type=t " per zero-thickness shell, at most 21.
  const std::string& notes() const { return notes_; }
  int note_count() const { return note_count_; }

 private:
  int line_;
  bool first_ = true;
  std::int32_t property_ = 0, material_ = 0, type_ = 0;
  std::string notes_;
  int note_count_ = 0;
};

}  // namespace rv::decks

namespace rv::decks {

// The writers of the element output records: the elements of output set `set` in slot order.
// A stop (ui_stop, or a deck that failed) ends a writer; what it wrote stays.
void save_elem_nisa(CardSink& out, std::int32_t set);    // NISA (kind 14)
void save_elem_ansys(CardSink& out, std::int32_t set, int line);  // ANSYS element commands (kind 50)
void save_elem_abaqus(CardSink& out, std::int32_t set);  // ABAQUS, CalculiX, FrontISTR (kind 55)
// Marc connectivity: kind 60 fixed columns, 61 comma-separated, with the element unit.
void save_elem_marc(CardSink& out, std::int32_t set, int kind, int unit);

}  // namespace rv::decks
