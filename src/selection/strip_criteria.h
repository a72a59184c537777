// The criterion lists of the selection strip: the 39 criteria and six modes in the interface
// language, their normalisation after a run and at exit, and the colouring of coordinate
// columns for the cylinder system.
#pragma once

#include <string>
#include <vector>

namespace rv::TForm4 {

// The criterion texts of positions 0 to 38 (CP932) as variant kk fills them: 1 after a run,
// 2 at creation and after a run that ended on its first file, 3 after a result read.
std::vector<std::string> criterion_list(int kk);
// Fills the criterion, mode and named-set lists of all columns; the criterion of column 1
// stays as it was.
void combo_set_nen(int kk);
// After a run: "スクリプト実行後-2" becomes "スクリプト実行後" for a run of one file, and the
// surface criteria the plain coordinate ones while the face panel is hidden.
void combo_set_mac();
// At exit: element-number criteria are cut to "要素番号で選択".
void form4_cut_elem();

}  // namespace rv::TForm4

namespace rv::TForm3 {
// The fonts and button panel of a coordinate column in the coordinate panel's colour while it
// is red or blue (a negative m forces it).
void set_ent_f(int m);
void set_ent_f_reset();
}  // namespace rv::TForm3
