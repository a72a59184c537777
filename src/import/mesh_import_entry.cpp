/*
 * Decides whether a chosen mesh file will be read, then reads it into a staged model and shows it.
 * The check and the read are separate steps joined by msh_class: the check of a ".msh" file stores
 * the format there and read_mesh_kind picks the reader by it, so the check must come first and be
 * for the same file. The Atlas choice travels instead as a "*" at the end of the path. The menu
 * handlers differ only in the tag they pass on.
 */
#include "import/mesh_import_entry.h"

#include <algorithm>

#include "import/adventure_mesh_reader.h"
#include "import/atlas_reader.h"
#include "import/deck_sets.h"
#include "import/elf_files.h"
#include "import/frontistr_mesh_reader.h"
#include "import/import_entry.h"
#include "import/import_messages.h"
#include "import/model_stage.h"
#include "import/abaqus_deck_reader.h"
#include "import/star_cd_reader.h"
#include "interpreter/words.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;

// Class of the ".msh" file chosen last: 1 ADVENTURE, 2 FrontISTR, 3 CalculiX, 0 none.
int msh_class = 0;

// The format question of a ".msh" read, asked while the main window's alert setting shows
// "Show Arrert" (the English caption of its second item; it starts as a width setting, so
// the question is off at start).
bool format_confirmed(int cls) {
  // Both the index and the caption must match before the user is asked; otherwise the file passes
  // without a question.
  if (TForm1::Front_Adv_Keikoku.ItemIndex != 1 || TForm1::Front_Adv_Keikoku.Text != "Show Arrert") return true;
  const char* text = cls == 1 ? "Adventure フォーマットです 読込みますか  (形式 判別)"
                   : cls == 2 ? "FontISTR  フォーマットです 読込みますか  (形式 判別)"
                              : "Calculi   フォーマットです 読込みますか  (形式 判別)";
  return platform::message_box(text, {}, platform::MsgKind::Information, platform::MsgButtons::YesNo) ==
         platform::MsgResult::Yes;
}

bool msh_readable(const std::string& path, const std::string& tag) {
  // Stored even when the file is then refused or the user answers No, so the value describes the
  // last file checked, not the last one read.
  msh_class = TForm5::adv_check(path, 18);
  // Under this tag an unrecognised file (0) is taken as class 3 and passes without the format
  // question. A file of class 1 or 2 gets a message naming its format, keeps its class and goes on
  // to the question below.
  if (tag == ".cmsh") {
    if (msh_class == 0 || msh_class == 3) {
      msh_class = 3;
      return true;
    }
    import::entry_message(msh_class == 1 ? "Adventure  Format" : "FontISTR  Format",
                          msh_class == 1 ? "Adventure  Format" : "FontISTR  Format");
  }
  if (msh_class == 0) {
    import::entry_message(J("不適切な ファイル　です"), J("不適切な ファイル　です"), true);
    return false;
  }
  return format_confirmed(msh_class);
}

}  // namespace

std::optional<bool> import::mesh_kind_readable(const std::string& path, const std::string& tag) {
  // The tag is tested before the extension, so under the Atlas tag even a name ending in ".msh"
  // gets the Atlas check.
  if (tag == ".*") {
    if (TForm3::check_atlas(path)) return true;
    import::entry_message(J("Atlas フォーマットでありません"), J("Atlas フォーマットでありません"));
    return false;
  }
  const std::string ext = import::path_extension(path);
  if (ext == ".msh") return msh_readable(path, tag);
  if (ext == ".cel" || ext == ".meg") return true;
  return std::nullopt;
}

// For example "a.dat" under ".*" becomes "a.dat*", and read_mesh_and_draw takes the mark off
// again.
std::string import::mesh_read_path(const std::string& path, const std::string& tag) { return tag == ".*" ? path + "*" : path; }

namespace {

// What a mesh read shows once the file is accepted: the face numbering and the format label.
struct MeshKind {
  // Must not be null, because read_mesh_and_draw looks at its first character; each branch of
  // read_mesh_kind sets it.
  const char* face_label;  // empty: left as it is
  // Null leaves the version box as it is.
  const char* format;
};

// Reads the mesh file of its kind into the stage; the kind's labels into *kind.
import::DeckReadResult read_mesh_kind(const std::string& path, bool atlas, MeshKind* kind) {
  const std::string ext = import::path_extension(path);
  if (atlas) {
    *kind = {"", nullptr};
    return import::read_atlas_mesh(path);
  }
  if (ext == ".cel") {
    *kind = {"Abaqus 面番号", "StarCD"};
    return import::read_star_cd_mesh(path);
  }
  if (ext == ".meg") {
    *kind = {"Abaqus 面番号", "ELF"};
    return import::read_elf_meg(path);
  }
  if (msh_class == 1) {
    *kind = {"", "Adventure"};
    return import::read_adventure_mesh(path);
  }
  if (msh_class == 2) {
    *kind = {"FrontISTR 面番号", "FrontISTR"};
    return import::read_frontistr_mesh(path, false);
  }
  *kind = {"Abaqus 面番号", "Abaqus CalculiX"};
  // Takes whatever class is not 1 or 2, which includes the 0 that msh_class starts with.
  return import::read_abaqus_deck(path, false);
}

}  // namespace

// True means the path was of a kind handled here, not that the read succeeded: a failed or empty
// read also returns true.
bool import::read_mesh_and_draw(const std::string& data) {
  const bool atlas = !data.empty() && data.back() == '*';
  const std::string path = atlas ? data.substr(0, data.size() - 1) : data;
  const std::string ext = import::path_extension(path);
  // Tested before the stage is built, so a path of another kind leaves the model tables untouched.
  if (!atlas && ext != ".msh" && ext != ".cel" && ext != ".meg") return false;
  MeshKind kind{};
  // From here the global tables are empty ones for the reader to fill, with the old model set
  // aside. If the function is left before the stage is accepted, its destructor puts the old model
  // back.
  ModelStage stage(ModelStage::Mode::Replace);
  const DeckReadResult result = read_mesh_kind(path, atlas, &kind);
  TForm1::E_CAL.Font.Color = platform::clBlack;
  // The reset runs only for an accepted read, and over the old model, so it cannot wipe what was
  // just read. The labels below are likewise left alone when the read is dropped.
  if (!settle_read(stage, result, path, [] { reset_model_for_read(); })) return true;
  if (*kind.face_label) TForm1::face_label.Text = platform::cp932_to_utf8(J(kind.face_label));
  if (kind.format) TForm13::edit_ver.Text = kind.format;
  // Reached only by ".msh" files that went through the Abaqus deck reader, and only when the new
  // model has an element.
  if (!atlas && ext != ".cel" && ext != ".meg" && msh_class != 1 && msh_class != 2 && elem_count >= 1) TForm5::rv_group_to_real_msh();
  show_read_model();
  if (ext == ".meg")
    import::entry_message("Reading Input File has finished", J("■■　Elf Meg ファイルを読みました　■■"), true);
  return true;
}

void TForm1::Read_MshClick() {
  // Set before the shared read entry is called, so an offset left from earlier work does not carry
  // into this one.
  node_label_offset = 0;
  read_nisa_nas_rr(".msh");
}

void TForm1::Read_starClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".cel");
}

void TForm1::readELF_MEGClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".meg");
}

void TForm1::read_atlasClick() {
  node_label_offset = 0;
  read_nisa_nas_rr(".*");
}

// The lambdas drop the widget argument and capture nothing, so they depend on no object's
// lifetime.
void import::wire_mesh_read_menus() {
  TForm1::Read_Msh.OnClick = [](platform::Widget&) { TForm1::Read_MshClick(); };
  TForm1::Read_star.OnClick = [](platform::Widget&) { TForm1::Read_starClick(); };
  TForm1::readELF_MEG.OnClick = [](platform::Widget&) { TForm1::readELF_MEGClick(); };
  TForm1::read_atlas.OnClick = [](platform::Widget&) { TForm1::read_atlasClick(); };
}

}  // namespace rv
