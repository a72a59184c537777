// Services of other subsystems that a run calls and that are not built yet, in the least
// form a run needs: drawing and window layout do nothing (their subsystems supply them),
// queries answer with the start state. A subsystem that builds one of them deletes it here
// and declares it in its own header.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "decks/solver_code.h"       // res_kind
#include "mesh/coordinate_systems.h"  // scr_csys, which the run reset and dispatchers use
#include "selection/selection_model.h"  // sel_elem_floor, node_tolerance
#include "selection/text_search.h"     // TForm4::bufcheck_buf
#include "selection/node_definition.h"  // TForm4::set_node_string, TForm4::Set_setten
#include "view/node_pictures.h"        // TForm1::Byouga_nmaru
#include "view/view_window.h"          // TForm7::Form7_True
#include "launchers/prepost_strip.h"    // the routine-processing strip
#include "launchers/priority_monitor.h" // TForm14::yusen_hozon

namespace rv::pending {

// Line index of the statement the dispatchers are running, for routines that get none.
extern int dispatch_line;

// Stops the run with an error naming the command word of line i (or -i) and the routine
// that is not built yet.
void not_built(int i, const char* routine);

}  // namespace rv::pending

namespace rv {

extern double view_rot_x, view_rot_y, view_rot_z;  // view angles in degrees
extern int view_mode;                              // 1: nodes, 12: element display

}  // namespace rv

namespace rv::TForm1 {
// Model view: the drawing a later subsystem supplies; here they draw nothing.
void Kaiten(double xj, double yj, double zj);
void show_en();
void Define_EPmax();
void Form1_resize_je();
// Shell layout and control lock.
void Button_Draw();
void pal_visi(int k);
void pane_set();
}  // namespace rv::TForm1

namespace rv::TForm4 {
void Auto_Focus_size_traceend();
void Teisi_Push(bool push);
// The run loop of the slot-6 pre/post script (routine-processing strip).
void Trace_Memo_4(bool flag);
}  // namespace rv::TForm4

