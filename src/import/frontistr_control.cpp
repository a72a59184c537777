/*
 * Writes hecmw_ctrl.dat and makes sure it is in place before a FrontISTR run. Both writers build
 * the same eleven lines through control_lines and refuse to write until the solver path passes its
 * check. hecmw_ex_check picks the folder from the solver code and calls a writer only when the
 * file is absent, and read_front_deck_nodes adds a nodes-only read of the deck.
 */
#include "import/frontistr_control.h"

#include <vector>

#include "import/frontistr_mesh_reader.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/solver_programs.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"

namespace rv::TForm5 {

namespace {

using words::J;

constexpr const char* kControlFile = "hecmw_ctrl.dat";

// Messages of these writers go to a message box, and only in an interactive run.
void tell(const std::string& text) {
  if (platform::ParamCount() == 0) platform::message_box(platform::cp932_to_utf8(text));
}

// The eleven lines for a mesh file name and its base name.
std::vector<std::string> control_lines(const std::string& mesh, const std::string& base) {
  // The base name ties the files of a run together: "Ktemp" gives Ktemp.cnt, Ktemp.res and
  // Ktemp.vis.
  return {"#", "!MESH,NAME=fstrMSH,TYPE=HECMW-ENTIRE", mesh, "#", "!CONTROL,NAME=fstrCNT", base + ".cnt", "#",
          "!RESULT,NAME=fstrRES,IO=OUT", base + ".res", "!RESULT,NAME=vis_out,IO=OUT", base + ".vis"};
}

std::string work_control_file() { return path_work + kControlFile; }
std::string deck_control_file(const std::string& deck) { return TForm2::Dname_path_ya(deck) + kControlFile; }

}  // namespace

void Make_HECMW_Ktemp_CTRL(const std::string&) {
  if (!TForm4::front_exe_check()) {
    tell(ui_english ? std::string("please set Solver path for FrontISTR")
                    : J("FrontISTRパス設定が必要です　　　設定⇒ソルバー設定　で実施します"));
    return;
  }
  platform::write_text_file(work_control_file(), control_lines("Ktemp.msh", "Ktemp"));
}

void Make_HECMW_NYUUR_CTRL(const std::string& deck) {
  if (!TForm4::front_exe_check()) {
    tell(ui_english ? std::string("please set Solver path for FrntISTR") : J("FrontISTRパス設定を実施して下さい"));
    return;
  }
  platform::write_text_file(deck_control_file(deck), control_lines(TForm2::Aname_A(deck), TForm2::Aname(deck)));
}

bool hecmw_ex_check(double k10, const std::string& deck) {
  std::string message;
  std::string file;
  if (!TForm4::front_exe_check()) {
    message = J("FrontISTR　ソルバーのパス設定に問題があります");
  } else if (k10 >= 1.0) {
    file = work_control_file();
    if (!platform::file_exists(file)) Make_HECMW_Ktemp_CTRL(deck);
  } else {
    file = deck_control_file(deck);
    if (!platform::file_exists(file)) Make_HECMW_NYUUR_CTRL(deck);
  }
  // The writers return nothing, so success is judged by looking for the file again. When the
  // solver path fails its check, file is still empty and the message is shown instead.
  if (!file.empty() && platform::file_exists(file)) return true;
  tell(message + J("  HECMW_CTRL.DAT　を 作成できません"));
  return false;
}

void read_front_deck_nodes(double k10, const std::string& deck) {
  hecmw_ex_check(k10, deck);
  // The counts are emptied first because the reader appends; otherwise the node count it records
  // would include the nodes of the current model.
  node_count = elem_count = 0;
  TForm4::Read_frontistr_inFile(deck, true);
}

}  // namespace rv::TForm5
