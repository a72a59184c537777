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

// The fields of a line: the number of commas once a trailing comma is ensured.
int comma_count(std::string_view buf);

// The six nodes of element slot e (slots 1 to 6) moved to the eight-slot wedge form
// 1 2 3 3 4 5 6 6; slots 9 and 10 stay as they are.
void wedge_to_eight_slots(std::int32_t e);

}  // namespace rv::deck_records
