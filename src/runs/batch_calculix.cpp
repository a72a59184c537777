// The run batch of a CalculiX slot, the choice of the CalculiX program and its version.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "decks/command_line_run.h"
#include "decks/deck_recognition.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/batch_files.h"
#include "runs/run_texts.h"
#include "shell/file_names.h"
#include "shell/information_window_ops.h"
#include "shell/number_text.h"
#include "shell/solver_detection.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

namespace {

using runs::begins_ci;
using runs::contains_ci;
using runs::ends_ci;
using runs::text;
using words::J;

// Both numbers are item positions in Combo_static; reordering that list means changing them too.
constexpr int kPardiso = 3;
constexpr int kSpooles = 2;

// Judged from the path text alone, so a renamed program or folder changes the answer.
bool pardiso_build(const std::string& exe) { return contains_ci(exe, "212_win64_pard") || contains_ci(exe, "212_win64_mkl"); }

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// Step 5: the environment call and the line-end conversion of builds that ship them.
struct OssLines {
  std::string env, unix2dos;
};

OssLines oss_lines(const std::string& exe, const std::string& base) {
  // Both lines stay empty for other builds, and the callers use an empty env as the sign that this
  // is not such a build.
  if (!contains_ci(exe, "calculix-ge-oss-")) return {};
  const std::size_t p = platform::ascii_lower(exe).find("-x64\\");
  if (p == std::string::npos) return {};
  // Keeps everything up to and including "-x64\", which is five characters; the search ran on a
  // lower-case copy, but the cut keeps the original spelling.
  const std::string prefix = exe.substr(0, p + 5);
  return {"Call " + prefix + "etc\\CalculiXWindowsEnvironment", prefix + "utils\\unix2dos " + quote(base + ".frd")};
}

// Step 7: the number of cores from the core choice.
std::string cores() {
  const std::string t = text(TForm1::d_cal);
  // A leading zero is dropped: "04" gives "4", while "12" stays "12".
  if (!t.empty() && t[0] == '0') return t.substr(1, 1);
  return t.substr(0, 2);
}

bool digits_only(const std::string& s) {
  // An empty text passes as well, and the batch then gets "set OMP_NUM_THREADS=" with no value,
  // which clears the variable.
  for (const char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int copy_wait_seconds() {
  const std::string t = text(TForm1::bch_wait);
  // Only the first character is read, so the wait is 0 to 9 seconds and text without a leading
  // digit means 0.
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) ? t[0] - '0' : 0;
}

bool recent_platform() { return TForm13::vista_check_2() > 5; }

// Shows a build mismatch; a desktop session then stops the run series at the settings panel.
void report_mismatch(const std::string& english, const std::string& japanese) {
  // An empty English text means that no mismatch was found. A command-line run neither shows the
  // message nor sets ui_stop.
  if (english.empty() || command_line_run()) return;
  runs::show_message(english, japanese);
  TForm1::a_panel.Show();
  ui_stop = 1;
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

void Make_BatchFile_CalculiX(int k, bool spooles, bool Rev) {
  const BatchDeck d = batch_deck(k);
  const bool copy = TForm2::cal_copy();
  // Recorded before any choice of program, so the slot has its result name even when the Marc
  // batch takes over below.
  if (batch_slot_exists(k)) run_slot_file[static_cast<std::size_t>(k)][2] = d.base + ".frd";
  if (begins_ci(text(c_cal), "no") && begins_ci(text(C_Spooles), "no")) {
    Make_BatchFile_Marc(k, Rev);
    return;
  }
  platform::remove_file(path_work + "kivun_bat2.bat");
  const std::string exe = TForm4::define_bexe(spooles);
  // Drops a three-letter extension; the batch calls the program by its bare path, while the full
  // one still tells .exe from other files.
  const std::string bare = exe.size() >= 4 && exe[exe.size() - 4] == '.' ? exe.substr(0, exe.size() - 4) : exe;
  const OssLines oss = oss_lines(exe, d.base);
  const int solver = Combo_static.ItemIndex;
  std::string english, japanese;
  if (!oss.env.empty() && solver == kPardiso) {
    english = "Cannot do Pardiso  because Solver is CalculiX-ge-oss.";
    japanese = J("ソルバーが　CalculiX-ge-oss　です。　Pardisoの計算は出来ません");
  }
  const bool mfront = contains_ci(bare, "_mfront");
  // With copying the solver works on the fixed job name ktemp in the work folder; otherwise it
  // gets the deck's own base name, without quotes for an mfront build.
  std::string S = copy ? quote(bare) + " ktemp" : quote(bare) + " " + (mfront ? d.base : quote(d.base));
  // A batch file started without "call" would not return, and the lines after it would never run.
  if (!ends_ci(exe, ".exe")) S = "call " + S;

  std::vector<std::string> lines;
  // path_work ends in a separator, which is cut off here.
  const std::string home = path_work.size() > 1 ? path_work.substr(0, path_work.size() - 1) : path_work;
  lines.push_back("set HOME=" + home);
  if (!oss.env.empty()) lines.push_back("set PRINTF_EXPONENT_DIGITS=2");
  const std::string C = cores();
  if (digits_only(C)) lines.push_back("set OMP_NUM_THREADS=" + C);
  const bool pard = pardiso_build(exe);
  if (pard || (solver != kPardiso && contains_ci(exe, "CalculiX_212_win64_cgx"))) {
    // These two variables hold the results and stiffness steps of CalculiX to one thread; they
    // take precedence over OMP_NUM_THREADS, which still applies to the rest.
    lines.push_back("set CCX_NPROC_RESULTS=1");
    lines.push_back("set CCX_NPROC_STIFFNESS=1");
  }
  // A Pardiso build cannot run Spooles and the other builds cannot run Pardiso; the texts are only
  // collected here and shown once the batch is written.
  if (pard && solver == kSpooles) {
    english = "Cannot do Spooles because Solver is 12_win64_pard or 12_win64_mkl.";
    japanese = J("ソルバーが　12_win64_pard 又は 12_win64_mkl です。　Spooles の計算は出来ません");
  }
  if (!pard && solver == kPardiso) {
    english = "Cannot do Pardiso because Solver is not Pardiso.";
    japanese = J("ソルバーがPardisoでありません。Pardiso の計算は出来ません");
  }
  if (!copy) {
    const std::string qb = mfront ? d.base : quote(d.base);
    // The drive letter goes on a line of its own because a plain CD does not change the drive.
    lines.push_back(d.deck.substr(0, 2));
    lines.push_back("CD " + quote(d.folder));
    if (!oss.env.empty()) lines.push_back(oss.env);
    lines.push_back(S);
    // Must follow the solver line: the redirection creates ktdir.out, whose presence ktemp_check
    // takes as the end of the run, and the listing inside carries the size.
    lines.push_back("dir " + quote(d.base + ".frd") + " > " + quote(d.W + "ktdir.out"));
    lines.push_back("del \"" + qb + ".dat\"");
    lines.push_back("del \"" + qb + ".cvg\"");
    lines.push_back("del \"" + qb + ".sta\"");
  } else {
    const int r = copy_wait_seconds();
    const bool recent = recent_platform();
    lines.push_back(d.W.substr(0, 2));
    lines.push_back("CD " + d.W);
    if (!oss.env.empty()) lines.push_back(oss.env);
    // Clears the remains of the previous job, so a solver that fails cannot have an older
    // ktemp.frd copied back as its result.
    lines.push_back("del " + quote(d.W + "ktemp.*"));
    lines.push_back("copy " + quote(d.deck) + " " + quote(d.W + "ktemp.inp"));
    if (recent && r >= 1) lines.push_back("timeout " + std::to_string(r));
    lines.push_back(S);
    // The old results beside the deck go before the copy back, so a run without output leaves no
    // outdated .frd there.
    lines.push_back("del " + quote(d.base + ".frd"));
    lines.push_back("del " + quote(d.base + ".dat"));
    lines.push_back("del " + quote(d.base + ".dat.ref"));
    lines.push_back("copy " + quote(d.W + "ktemp.frd") + " " + quote(d.base + ".frd"));
    if (recent) lines.push_back("timeout " + std::to_string(r));
    lines.push_back("dir " + quote(d.base + ".frd") + " > " + quote(d.W + "ktdir.out"));
  }
  // Written only when the program path starts with a drive letter; for other builds the text is
  // empty and the size test fails first.
  if (oss.unix2dos.size() >= 2 && oss.unix2dos[1] == ':') lines.push_back(oss.unix2dos);
  write_run_batch(Rev, lines);
  // Comes after the write, so the batch exists even when a mismatch sets ui_stop.
  report_mismatch(english, japanese);
}

}  // namespace rv::TForm1

namespace rv::TForm4 {


std::string define_bexe(bool spooles) {
  std::string chosen = text(TForm1::E_CAL);
  const std::string first = text(TForm1::E_CAL), second = text(TForm1::E_Spooles),
                    second_choice = text(TForm1::C_Spooles);
  // The second program counts only if its field is enabled, its choice does not begin with "no",
  // the file exists, it differs from the first, and it looks like a program.
  const bool second_usable = TForm1::E_Spooles.Enabled && !begins_ci(second_choice, "no") && second.size() > 5 &&
                             platform::file_exists(second) && platform::ascii_lower(second) != platform::ascii_lower(first) &&
                             (ends_ci(second, ".exe") || ends_ci(second, ".bat") || names_program(second));
  if (second_usable) {
    if (begins_ci(second_choice, J("優")) || begins_ci(second_choice, "al")) {
      chosen = second;
    } else if ((spooles || !platform::file_exists(first)) && !pardiso_build(second)) {
      chosen = second;
    }
  }
  // Choosing Pardiso overrides the choice above: the second path is tried before the first, and if
  // neither is a Pardiso build the choice stands and Make_BatchFile_CalculiX reports the mismatch.
  if (platform::ascii_lower(text(TForm1::Combo_static)) == "pardiso" && !pardiso_build(chosen)) {
    if (pardiso_build(second)) {
      chosen = second;
    } else if (pardiso_build(first)) {
      chosen = first;
    }
  }
  TForm1::t_Cal.Caption = "CalculiX 1";
  TForm1::T_Spooles.Caption = "CalculiX 2";
  // The star marks the program chosen; when both fields hold the same path, the first gets it.
  if (platform::ascii_lower(chosen) == platform::ascii_lower(first)) TForm1::t_Cal.Caption = "* CalculiX-1";
  else if (platform::ascii_lower(chosen) == platform::ascii_lower(second)) TForm1::T_Spooles.Caption = "* CalculiX-2";
  return chosen;
}

}  // namespace rv::TForm4

namespace rv::TForm5 {

namespace {

// Near the end of s the comparison covers fewer characters and simply fails, but p must not exceed
// the length of s.
bool at(const std::string& s, std::size_t p, const char* t) { return s.compare(p, std::strlen(t), t) == 0; }

// Step 1: the version read from the path, scanning from its fourth-last character back.
double version_in_path(const std::string& path) {
  double v = 0;
  int backslashes = 0;
  if (path.size() < 4) return v;
  for (std::size_t i = path.size() - 4 + 1; i-- > 0;) {
    if (path[i] == '\\') ++backslashes;
    // Up to the second backslash from the end, that is, in the file name and its folder, a full
    // version mark ends the search: "ccx_212.exe" gives 2.12.
    if (backslashes <= 1) {
      static const std::pair<const char*, double> near[] = {
          {"2.7", 2.7}, {"2.8", 2.8}, {"2.9", 2.9}, {"2.10", 2.1}, {"2.12", 2.12}, {"2.13", 2.13},
          {"_210", 2.1}, {"_211", 2.11}, {"_212", 2.12}, {"_213", 2.13}};
      double found = 0;
      for (const auto& [t, value] : near)
        if (at(path, i, t)) found = value;
      if (found != 0) return found;
    }
    if (backslashes == 1) {
      if (at(path, i, "211")) return 2.11;
      if (at(path, i, "212")) return 2.12;
      if (at(path, i, "213")) return 2.13;
    }
    if (at(path, i, "2.5") || at(path, i, "2.6")) v = 2.6;
    // A bare 28 or 29 may be chance digits, so the value is kept negative as a weak hint. The scan
    // goes on, and a match further left replaces it.
    if (at(path, i, "28")) v = -2.8;
    if (at(path, i, "29")) v = -2.9;
  }
  return v;
}

// Step 3: the start-up batch of a bConverged installation, when the path lies in one.
std::string bconverged_startup(const std::string& path) {
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (path[i] == '\\') cuts.push_back(i);
  // Four backslashes are needed to name both folders: in "C:\bConverged\CalculiX\ccx\ccx.exe" they
  // are "bConverged" and "CalculiX", and the start-up batch is looked for below "C:\bConverged\".
  if (cuts.size() < 4) return {};
  const std::size_t n = cuts.size();
  const std::string three_up = path.substr(cuts[n - 4] + 1, cuts[n - 3] - cuts[n - 4] - 1);
  const std::string two_up = path.substr(cuts[n - 3] + 1, cuts[n - 2] - cuts[n - 3] - 1);
  if (!runs::begins_ci(three_up, "bconverged") || !runs::begins_ci(two_up, "calculix")) return {};
  return path.substr(0, cuts[n - 3] + 1) + "common\\site\\cmdStartup.bat";
}

std::string version_text(double v) {
  std::string t = general_real_text(v);
  // Version 2.10 is held as the number 2.1, so the lost zero is put back: 2.1 shows as "2.10" and
  // 2.8 as "2.80".
  if (t.size() <= 3) t += "0";
  return t;
}

}  // namespace

double calc_2_8_check(int jj) {
  platform::Edit& field = jj == 1 ? TForm1::E_CAL : TForm1::E_Spooles;
  const std::string path = text(field);
  double v = version_in_path(path);
  // A weak hint counts only when the path also mentions ccx: "C:\tools\ccx28\run.exe" gives 2.8.
  // Otherwise it stays negative and falls under the limit below.
  if (contains_ci(path, "ccx")) v = std::fabs(v);
  if (v < 2.1) {
    const std::string startup = bconverged_startup(path);
    if (!startup.empty() && platform::file_exists(startup)) {
      v = TForm2::Input_type_cmtstartup(startup);
      if (v >= 2.799999) TForm1::VE_cal.Color = platform::rgb(225, 255, 255);
    }
  }
  platform::Widget& shown = jj == 1 ? static_cast<platform::Widget&>(TForm1::VE_cal) : TForm1::VE_cal2;
  // Anything below 2.1 counts as unknown and shows "**"; the value returned can then be 0 or
  // negative.
  if (v < 2.1) {
    shown.Text = "**";
    shown.Font.Color = platform::clBlack;
    shown.Color = platform::rgb(200, 200, 200);
  } else {
    shown.Text = " " + version_text(v);
    shown.Font.Color = jj == 1 ? platform::clRed : platform::clGreen;
    shown.Color = jj == 1 ? platform::rgb(255, 220, 220) : platform::rgb(220, 255, 220);
  }
  return v;
}

}  // namespace rv::TForm5
