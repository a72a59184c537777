// Small routines the interpreter and the script window share.
#pragma once

#include <string>

namespace rv::TForm4 {

// Occurrences of `buf` in `bufm` (any case); 0 when a "!" stands before the first one.
int num_buf(int i, const std::string& bufm, const std::string& buf);
// `buf` without blanks.
std::string buf_short(const std::string& buf);
// Node slots 1 .. node_count whose selected flag is set.
int num_nsel(int i);
// ((B - A) x (C - A)) . (P - A) / 3 for the nodes in slots k0, k1, k2 (A, B, C) and the point
// P: twice the signed volume of the tetrahedron A B C P.
double Tetra_taiseki_nxyz(int k0, int k1, int k2, double xx, double yy, double zz);

}  // namespace rv::TForm4

namespace rv::TForm3 {

// The input fields (digits 1 to 9, ascending) that get wide boxes for a command word.
int define_dd(const std::string& buf);
// Steps the two-digit quit number down (-1), up (1), or back to 1 (other j).
void quit_up_doun(int j);
// True when a script may not be saved at `buf` because it lies under the programs folder of
// a system with user-account control; no such folder exists here.
bool progra_check(const std::string& buf);

}  // namespace rv::TForm3
