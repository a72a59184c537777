// Nodes and elements appended from the data lines of keyword decks (compressed lines: no
// blanks, fields between commas). Node labels are stored as read; the node numbers of an
// element get node_label_offset added. A field that is not a number throws
// deck_text::FieldError before anything of its line is stored.
#pragma once

#include <cstdint>
#include <string_view>

namespace rv::TForm3 {

// "label,x,y,z": appends one node (z 0 when the line has only x and y; an empty field is 0).
// A line with fewer than three commas adds nothing. A number the node table cannot take, or a
// full table, is reported and sets ui_stop.
void set_nodex(std::string_view buf);

// "label,n1,n2,...": appends one element with property, material and type 1 and returns the
// number of node fields. Fewer than two node fields add nothing. Nodes beyond slot 10 are
// dropped; exactly ten nodes make the property -1 (a ten-node tetrahedron).
int set_elemx(std::string_view buf);

// The continuation line of the last element, whose first line filled kx2 node slots: fills
// the next slots (up to slot 10) and returns the number of fields; ten slots filled in all
// make the property -1.
int set_elem2x(std::string_view buf, int kx2);

}  // namespace rv::TForm3

namespace rv::deck_records {

// Data lines read in place, as they stand in the file (the readers' fast road): a line of
// this plain form gives what its compressed form gives to set_nodex or set_elemx, and any
// other line is left to them. Blanks may stand around a field, not inside it; a tab, a
// letter (other than an exponent's), an empty field or a longer number leaves the line to
// the general reading. Each returns where the line's text ends (the caller checks that a
// line end follows: DeckLineFile::line_after), or null when the line is not of the form.

// "label, x, y[, z][,]": a label of one to eighteen digits and two or three short decimals
// (deck_text::scan_short_decimal); z is 0 when the line has only x and y.
struct PlainNode {
  std::int64_t label = 0;
  double xyz[3] = {0.0, 0.0, 0.0};
};
const char* plain_node_line(const char* p, const char* end, PlainNode& node);

// "label, node, node, ...[,]": three to kPlainFields fields of one to eighteen digits each,
// into `values`, their number into `count`; `open` tells whether the line ends with a comma.
constexpr int kPlainFields = 32;
const char* plain_element_line(const char* p, const char* end, std::int64_t (&values)[kPlainFields], int& count, bool& open);
// Appends the element of a plain element line (label first, then its nodes) as set_elemx
// does; returns the number of node fields.
int append_plain_element(const std::int64_t* values, int count);

// "label, label, ...[,]": a list line of a node or element set, one to kPlainFields fields
// of one to ten digits each (longer ones the set readers skip), into `values`, their number
// into `count`.
const char* plain_label_line(const char* p, const char* end, std::int64_t (&values)[kPlainFields], int& count);

// The fields of a line: the number of commas once a trailing comma is ensured.
int comma_count(std::string_view buf);

// The six nodes of element slot e (slots 1 to 6) moved to the eight-slot wedge form
// 1 2 3 3 4 5 6 6; slots 9 and 10 stay as they are.
void wedge_to_eight_slots(std::int32_t e);

}  // namespace rv::deck_records
