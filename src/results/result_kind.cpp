/*
 * Sorts result files into numeric kinds and derives the name of the parameter file that goes with
 * one. The name test returns its answer, while the content tests read path_data_file and hand
 * theirs over in res_kind. Result_type_Pro runs the NEi Nastran test before the NISA test, since
 * the first overwrites res_kind and the second changes it only on a match.
 */
#include "results/result_kind.h"

#include <cmath>
#include <string_view>

#include "decks/solver_code.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/line_stream.h"
#include "results/calculix_result.h"
#include "results/fixed_fields.h"
#include "results/result_state.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "platform/encoding.h"

namespace rv {

namespace {

using results::cols;

std::string tail(const std::string& s, std::size_t n) { return platform::ascii_lower(std::string_view(s).substr(s.size() >= n ? s.size() - n : 0)); }

// The kind of a FrontISTR ".inp" result from the colour that the solver command gave the
// FrontISTR field: black 55, pure blue 57, pure red 58, any other 56.
int frontistr_kind() {
  const platform::TColor c = TForm1::E_Front.Font.Color;
  if (c == platform::clBlack) return 55;
  if (c == platform::rgb(0, 0, 255)) return 57;
  if (c == platform::rgb(255, 0, 0)) return 58;
  return 56;
}

// The file lies in an OpenFOAM case: the folder above its folder holds "constant" or
// "system".
bool in_openfoam_case(const std::string& path) {
  std::string folder = TForm2::Dname_EN_nashi(path);
  const std::string above = TForm2::Dname_path_ya(folder);
  if (above.empty()) return false;
  return platform::dir_exists(above + "constant") || platform::dir_exists(above + "system");
}

}  // namespace

int TForm4::define_k10_f(const std::string& path) {
  int kind = 0;
  const std::string t4 = tail(path, 4);
  if (t4 == ".mag") kind = 25;
  if (t4 == ".t19") kind = 20;
  if (t4 == ".dat") kind = 30;
  if (t4 == ".out") kind = TForm1::Rsol_Nis.Checked ? 1 : 11;
  if (t4 == ".frd") kind = 40;
  if (t4 == ".inp") kind = frontistr_kind();
  if (tail(path, 6) == "_s.out") kind = 11;
  const std::string t8 = tail(path, 8);
  if (t8 == "nisa.out") kind = 1;
  if (t8 == "neis.out") kind = 11;
  if (t8 == "neih.out") kind = 12;
  // Folders are looked at only when no ending matched: a .dat inside an OpenFOAM case stays 30.
  if (kind == 0 && (in_openfoam_case(path) || tail(path, 11) == "controldict")) kind = 70;
  return kind;
}

void TForm1::Result_type_NEi_Pro() {
  const std::string& path = path_data_file;
  if (tail(path, 8) == "neih.out") {
    res_kind = 12;
    return;
  }
  if (tail(path, 8) == "neis.out") {
    res_kind = 11;
    return;
  }
  int kind = 0;
  if (path.size() >= 4 && platform::ascii_lower(path.substr(path.size() - 4, 2)) == ".t") kind = 20;
  platform::LineStream in;
  std::string_view line;
  if (in.open(path)) {
    if (in.next(line) && in.next(line) &&
        (cols(line, 92, 109) == "NEiNASTRAN VERSION" || cols(line, 91, 108) == "NEiNASTRAN VERSION"))
      kind = 10;
    if (kind != 0) {
      TForm1::ProgressBar1.Max = 500000;
      while (in.next(line)) {
        if (in.line_number() % 50000 == 0) TForm1::ProgressBar1.Position = static_cast<int>(in.line_number() % 500000);
        const std::string head = platform::ascii_lower(cols(line, 1, 5));
        if (head == "=end=" || head == "=beg=") { kind = 20; break; }
        if (cols(line, 48, 76) == "T E M P E R A T U R E   V E C" || cols(line, 44, 58) == "H E A T   B O U") { kind = 12; break; }
        if (cols(line, 48, 62) == "D I S P L A C E" || cols(line, 26, 40) == "S T R E S S E S" ||
            cols(line, 28, 42) == "S T R E S S E S" || cols(line, 54, 68) == "S T R E S S E S" ||
            cols(line, 56, 70) == "S T R E S S E S") { kind = 11; break; }
      }
    }
  }
  // Written even when the file did not open, so a kind set earlier from the name does not survive
  // to this point.
  res_kind = kind;
}

void TForm1::Result_type_NISA_Pro() {
  platform::LineStream in;
  if (!in.open(path_data_file)) return;
  std::string_view line;
  bool mark = false;
  for (int k = 0; k < 90; ++k)
    if (!in.next(line)) break;
  for (int k = 0; k < 60 && in.next(line); ++k) {
    const std::string_view a = cols(line, 23, 27);
    if (a == "NLSTA" || a == "STATI") res_kind = 1;
    if (a == "SHEAT") res_kind = 2;
    if (a == "HEAT ") res_kind = 3;
    if (cols(line, 11, 15) == "Kivun" || cols(line, 12, 16) == "Kivun" || cols(line, 6, 8) == "Xq," ||
        cols(line, 11, 13) == "Xq," || cols(line, 12, 14) == "Xq,")
      mark = true;
  }
  const int k = static_cast<int>(std::lround(res_kind));
  // The warning leaves res_kind as it is, and is not shown when the program was started with
  // parameters.
  if ((k == 1 || k == 2 || k == 3) && !mark) {
    const char* text = "RodarUvur　で計算されたデータ以外は読めません。注意願います。";
    if (platform::ParamCount() == 0) platform::message_box(text, "", platform::MsgKind::Warning);
  }
}

void TForm1::Result_type_Pro() {
  Result_type_NEi_Pro();
  // Kinds 11 to 13 are settled here; others, 0 and 20 included, still go through the NISA test,
  // which can replace them.
  if (res_kind < 11 || res_kind > 13) Result_type_NISA_Pro();
}

std::string TForm1::define_parafile_from_result(const std::string& path) {
  const std::size_t n = path.size();
  if (n < 4) return path + "_Pam.txt";
  std::string name = path.substr(0, n - 4) + "_Pam.txt";
  if (n >= 9) {
    // beam_neis.out has 13 characters: the five from index 4 are _neis, so the name becomes
    // beam_Pam.txt and not beam_neis_Pam.txt.
    const std::string five = platform::ascii_lower(path.substr(n - 9, 5));
    if (five == "_neis" || five == "_neih" || five == "_nisa" || five == "_heat") name = path.substr(0, n - 9) + "_Pam.txt";
  }
  if (n >= 17) {
    const std::string t = tail(path, 17);
    // The ending is 17 characters long with any four in the number's place, so
    // beam.vis_psf.0012.inp also gives beam_Pam.txt.
    const bool vis = t == ".vis_psf.0000.inp" || t == ".vis_psf.0001.inp" ||
                     (platform::ascii_lower(path.substr(n - 17, 9)) == ".vis_psf." && tail(path, 4) == ".inp");
    if (vis) name = path.substr(0, n - 17) + "_Pam.txt";
  }
  return name;
}

}  // namespace rv
