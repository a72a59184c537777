// FrontISTR's control file "hecmw_ctrl.dat": it names the mesh, analysis-control and result
// files of a run in the folder FrontISTR runs in. One writer serves runs in the work folder
// (mesh Ktemp.msh), one runs in the deck's folder.
#pragma once

#include <string>

namespace rv::TForm5 {

// Writes the work-folder control file (the deck path names nothing in it).
void Make_HECMW_Ktemp_CTRL(const std::string& deck);
// Writes the control file beside the deck, naming the deck and its .cnt, .res and .vis files.
void Make_HECMW_NYUUR_CTRL(const std::string& deck);
// Makes sure the control file of a run with solver code k10 exists (work folder for k10 of 1
// or more, the deck's folder below); an existing file is kept. True when it exists.
bool hecmw_ex_check(double k10, const std::string& deck);
// Before a FrontISTR run of the deck: makes sure its control file exists, then reads the
// deck's first node block into emptied tables, so that run_deck_node_count holds its node
// count for the run monitor.
void read_front_deck_nodes(double k10, const std::string& deck);

}  // namespace rv::TForm5
