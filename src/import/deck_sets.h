// Named node and element sets and face sets read from keyword decks: set headers, set data
// lines, surface and distributed-load entries, the element-label index they look elements up
// in, and the property and material numbers taken from set names after a read.
//
// Face sets (face_set_count, face_set_name, face_set_size, face_set_entry) lie back to back in
// face_set_entry from slot 1, each entry element index + face number / 100, the slot after the
// last entry 0.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

// Element index of each element label 0 .. |cap_face| (0: none), for the elements that existed
// when it was last built.
extern std::vector<std::int32_t> elem_index_of_label;
// Node count of the deck when its first node block ended.
extern std::int32_t run_deck_node_count;

}  // namespace rv

namespace rv::TForm3 {

// True when the set selector Combo_NE lists the name (compared exactly, without regard to
// case).
bool itti_Combo_NE(std::string_view buf);

// Kind of the set a header opens: 1 node set ("nset=", "ngrp=", "ngroup"), 2 element set
// ("elset=", "egrp=", "egroup"), negated with "generate", 0 none. The name found (up to its
// comma) is recorded with the kind at set number set_count + 1 unless Combo_NE lists it.
int define_nesett_fromb(std::string_view buf);

// Face set header: the number of "name=" and "sgrp=" keys, negated with "generate"; with one
// key its name becomes the name of face set face_set_count + 1.
int define_faceset_fromb(std::string_view buf);

// 0.01 .. 0.06 for the ABAQUS face identifiers S1 .. S6 (the last one in the text), else 0.
double define_men_calx_aba(std::string_view buf);

// Number of the last named set of that name (any case): positive for an element set,
// negated otherwise; -1 for an empty name or none.
int define_k_ne(std::string_view buf);

// Surface data line "label,Sn" or "elset,Sn" into the current face set after j1 entries
// (j1 0: after every entry stored); returns the number of entries added.
int set_facesetx(int j1, std::string_view buf);

// One entry element + mend per member of the element set named buf, after `start` entries;
// returns how many.
int sum_of_men(std::string_view buf, int start, double mend);

// FrontISTR face group line of element label and face number pairs, after j1 entries;
// returns the number of pairs.
int set_men_front(int j1, std::string_view buf);

}  // namespace rv::TForm3

namespace rv::TForm5 {

// Data lines of a node or element set jtarget: labels (list form, fields that are not all
// digits skipped) or "start,end[,step]" (all: generate form).
void set_nsetx(int i, int jtarget, std::string_view buf, bool all);
void set_esetx(int i, int jtarget, std::string_view buf, bool all);

// Property and material numbers from element set names after a read: "pshell_4",
// "psolid_4", "shell_4", "solid_4" set the property, "material_2", "mat_2" the material of
// the members, each keeping its sign.
void rv_group_to_real_msh();

}  // namespace rv::TForm5

namespace rv::deck_sets {

// Whether the tables a deck reader writes are allocated for the capacities it checks against.
bool tables_ready();

// Refills elem_index_of_label from the elements 1 .. elem_count.
void build_elem_label_index();
// Element count when the index was last built (-1: never in this read).
extern std::int32_t elem_index_built_for;
// The element index of a label, 0 when none or out of range.
std::int32_t elem_index(std::int64_t label);

// Empties column s of the membership table (a new set has no members).
void clear_set_column(std::int32_t s);

// The entries face_set_entry can hold (its capacity less a margin of ten slots).
std::int32_t face_entry_limit();
// Set when an entry was refused because face_set_entry is full.
extern bool face_entries_full;
// Entries stored before the first 0 of face_set_entry.
std::int32_t face_entries_stored();

// The name recorded by the last define_nesett_fromb / define_faceset_fromb (lower case).
const std::string& last_header_name();

// A list line of node (element) set jtarget whose fields are all labels, already read
// (deck_records::plain_label_line): marks them as set_nsetx (set_esetx) marks that line.
void mark_set_labels(int jtarget, bool elements, std::span<const std::int64_t> labels);

// The set selector's items as set names: the UTF-8 text of a CP932 name.
std::string item_text(const std::string& name);

}  // namespace rv::deck_sets
