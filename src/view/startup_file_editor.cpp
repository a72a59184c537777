/*
 * Opens the start-up file in the editor panel after a confirmation. The click handler first rules
 * out a running script edit and an already open panel, then lays the panel out, shows it and has
 * Read_s_set load it.
 */
#include "view/startup_file_editor.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/widget_edges.h"
#include "script_window/editor_panel.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout.h"

namespace rv::TForm1 {

namespace {

// The editor panel below the model-scale panel (or the mesh row), its editor filling it.
void lay_out_panel() {
  Button5.Left = e_panel.Width - Button5.Width - 8;
  Memo_macro_2.Width = right(Button5) + 1 - Memo_macro_2.Left;
  Memo_macro_2.Height = e_panel.Height - StatusBar4.Height - 32;
  e_panel.Top = Capa_set_panel.Visible ? bottom(Capa_set_panel) + 4 : bottom(mesh_h) + 10;
  const int need = bottom(e_panel) + 60;
  // The window only grows here: adding the shortfall brings the client height to exactly the
  // needed value.
  if (client_height() < need) Form.Height = Form.Height + need - client_height();
}

}  // namespace

void scrip_setsClick() {
  if (macro_h2.Checked) {
    platform::message_box("スクリプト編集中なので、設定できません。編集を終えて下さい。");
    return;
  }
  // A second click while the panel is open does nothing, so text being edited is not loaded over.
  if (e_panel.Visible) return;
  const platform::MsgResult answer =
      platform::message_box(ui_english ? "Set Initializing OK ?" : "初期設定を行います、よいですか？。　", {},
                            platform::MsgKind::Confirmation, platform::MsgButtons::YesNo);
  BitBtn8.Hide();
  if (answer != platform::MsgResult::Yes) return;
  TForm4::List_renzoku_show(false);
  lay_out_panel();
  e_panel.Show();
  const int size = TForm2::memo_macro.Font.Size;
  Memo_macro_2.Font.Size = size - 1;
  Read_s_set();
  // The editor ends at the script editor's font size; the smaller size lasts only while the file
  // is read.
  Memo_macro_2.Font.Size = size;
  BitBtn3.Enabled = true;
  BitBtn8.Hide();
}

}  // namespace rv::TForm1
