// Elements per node for the selection strip: the counts, the list of counts present in the
// strip's work list, and the columns that select nodes by their count.
#pragma once

namespace rv::TForm4 {

// Nothing without elements. Otherwise counts the elements per node (check_mesh_1b), puts
// the largest count in edge_list row 0 entry [2], fills elf_real_4 with every count from 1
// to the largest that some node has, ascending, and puts the first of them in entry [1].
void check_mesh_1();

// Refreshes the value lists of every strip column whose criterion begins with "要素節点"
// (nodes by element count), counting once before the first such column.
void panel_set_youso_setten();

}  // namespace rv::TForm4
