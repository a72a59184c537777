// The information window: script, files, folders, run times and counts of the current work.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm13 {

// Other sources reach these same objects directly; a second copy of the program, for instance,
// puts its own caption on the form.
extern platform::Form Form;
extern platform::Panel Panel1;
extern platform::Panel Panel3;  // closes the window
// May be hidden: stack_blocks then leaves its height out and the run times move up.
extern platform::Panel Panel4;
extern platform::Panel Panel9;

extern platform::Edit Script_Path_E;  // script path
extern platform::Edit Script_Num;  // launch entry last run
extern platform::Edit Edit_Save;  // saved data file
extern platform::Edit edit_kaku;  // its kind
extern platform::Label Label2;
extern platform::Edit edit4;
extern platform::Edit Edit6;
extern platform::Panel Panel17;
extern platform::Edit edit27;
extern platform::Edit edit26;
extern platform::Panel Panel18;
extern platform::Edit edit28;
extern platform::Edit edit_task;
// The font colour tells how the size text was read: blue for plain numbers, red for starred ones,
// black for neither.
extern platform::Edit Edit32;
extern platform::Panel sver_inf;
extern platform::Edit edit_ver;
extern platform::Edit Data_Type;
extern platform::Panel Para_Panel;
// The colour carries meaning: param_1_check takes a white field as having no parameter file,
// whatever its text says.
extern platform::Edit Para_Edit_E;
extern platform::Edit Edit29;
extern platform::Edit Model_info_NE;
// A text beginning with '*' lets a double click on sver_inf replace it with the line count.
extern platform::Edit Model_info_LINE;
extern platform::Edit Data_Scrip_Model;
extern platform::Panel Panel2;
extern platform::Panel Panel16;
extern platform::Edit QB_V0;
extern platform::Edit QB_V1;
extern platform::Edit QB_V2;
// Its right edge is used as a margin even while the field is hidden.
extern platform::Edit QB_V3;
extern platform::Edit bname_1;
extern platform::Edit bname_2;
extern platform::Edit Edit2;
extern platform::Panel Panel11;
extern platform::Edit Edit21;
extern platform::Panel Panel13;
extern platform::Edit Edit24;
extern platform::Edit edit_kansuu;
extern platform::Label Label1;
extern platform::Label Label5;
extern platform::Edit Edit8;
extern platform::Panel panel5;
extern platform::Panel panel6;
extern platform::Panel panel7;
extern platform::Edit fname_out_1;
extern platform::Edit fname_out_2;
extern platform::Edit Edit14;
extern platform::Edit Edit15;
extern platform::Edit Edit16;
extern platform::Edit Edit17;
// Must stay the lowest field of Panel4, whose height is taken from it.
extern platform::Edit Data_path;
extern platform::Edit stress_name;
extern platform::Label Label6;
extern platform::Edit Edit11;
extern platform::Label Label8;
extern platform::Edit Edit18;
extern platform::Label Label11;
extern platform::Edit Edit20;
extern platform::Label Label7;
extern platform::Edit Edit12;
extern platform::Edit Edit25;
extern platform::Label Label9;
extern platform::Edit Edit19;
extern platform::Label Label10;
extern platform::Edit Total_Time;
extern platform::Panel Vista_XP;
extern platform::Panel PC64_32;
extern platform::Panel bit_label;

}  // namespace rv::TForm13
