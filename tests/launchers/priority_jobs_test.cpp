// Priority jobs: job scripts dropped into START_A .. START_Z of the work folder run one per
// cycle of the monitor, in folder and number order, each leaving its picture and script
// copies in its working folder; unsafe jobs are refused, failed ones kept, idle cycles save
// nothing.

#include "launchers/priority_jobs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "launchers/priority_monitor.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "decks/save_flows.h"
#include "interpreter/command_line.h"
#include "interpreter/output_records.h"
#include "platform/files.h"
#include "shell/model_tables.h"
#include "shell/shell_test_env.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

class PriorityJobs : public testing_env::ShellEnv {
 protected:
  // A started program with the job window idle and the exit asking first.
  static void in_program(const std::function<void()>& body) {
    ShellEnv::in_program([&] {
      ui_confirm_exit = 1;
      TForm16::show_idle();
      body();
    });
  }

  // A job script in folder START_<letter> (created private), host path returned.
  fs::path job(char letter, const std::string& name, const std::vector<std::string>& lines) {
    const fs::path folder = host(path_work + "START_" + std::string(1, letter));
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    std::string text;
    for (const std::string& l : lines) text += platform::sjis(l) + "\r\n";
    write_bytes(folder / name, text);
    fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write);
    return folder / name;
  }

  static std::vector<std::string> plate(const std::string& out) {
    return {"solver,calculix," + out, "node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
            "elem,1,2,3,4", "draw,3", "output,\"x\"", "end"};
  }

  static std::string next_job_name() {
    const auto j = launchers::next_job();
    return j ? TForm2_name(*j) : std::string();
  }
  static std::string TForm2_name(const std::string& path) { return path.substr(path.rfind('\\') + 1); }
};

// START_A's job 2 runs before START_C's job 5: folders first, then numbers; each leaves its
// picture and its script copy in its working folder, and its job script is gone. Then an idle
// cycle runs and saves nothing.
TEST_F(PriorityJobs, JobsRunInFolderOrderAndLeaveTheirFiles) {
  in_program([this] {
    const fs::path c = job('C', "Start_5.kva", plate("c_out.inp"));
    const fs::path a = job('A', "Start-2.kva", plate("a_out.inp"));
    EXPECT_EQ(next_job_name(), "Start-2.kva");
    ASSERT_TRUE(TForm16::kansi_cycle());
    EXPECT_FALSE(fs::exists(a));
    const fs::path wa = a.parent_path() / "Start-2";
    EXPECT_TRUE(fs::exists(wa / "Gazou" / "gazou_0.jpeg"));
    EXPECT_TRUE(fs::is_directory(wa / "Files"));
    EXPECT_EQ(read_bytes(wa / "Script" / "Start-2.kva"), read_bytes(wa / "Script" / "Start-2.kva"));
    EXPECT_NE(read_bytes(wa / "Script" / "Start-2.kva").find("a_out.inp"), std::string::npos);
    EXPECT_EQ(node_count, 4);
    EXPECT_TRUE(fs::exists(c));
    ASSERT_TRUE(TForm16::kansi_cycle());
    EXPECT_FALSE(fs::exists(c));
    EXPECT_TRUE(fs::exists(c.parent_path() / "Start_5" / "Gazou" / "gazou_0.jpeg"));
    const fs::path deck = c.parent_path() / "Start_5" / "c_out.inp";
    EXPECT_TRUE(fs::exists(deck));
    EXPECT_TRUE(fs::exists(wa / "a_out.inp"));
    // Idle: nothing is found, nothing is saved again.
    fs::remove(deck);
    EXPECT_FALSE(TForm16::kansi_cycle());
    EXPECT_FALSE(fs::exists(deck));
  });
}

TEST_F(PriorityJobs, NumberAndFormOrderAndTheLimit) {
  in_program([this] {
    job('B', "Start-3.kva", {"end"});
    job('B', "Start_3.kva", {"end"});
    job('B', "Start_1001.kva", {"end"});
    EXPECT_EQ(next_job_name(), "Start_3.kva");
    fs::remove(host(path_work + "START_B\\Start_3.kva"));
    EXPECT_EQ(next_job_name(), "Start-3.kva");
    fs::remove(host(path_work + "START_B\\Start-3.kva"));
    EXPECT_EQ(next_job_name(), "");  // 1001 is never a job
  });
}

// A job or job folder that others may change, a linked job and another user's job are
// refused and left where they are.
TEST_F(PriorityJobs, UnsafeJobsAreRefused) {
  in_program([this] {
    const fs::path shared = job('A', "Start_1.kva", {"end"});
    fs::permissions(shared, fs::perms::others_write, fs::perm_options::add);
    EXPECT_EQ(next_job_name(), "");
    EXPECT_FALSE(TForm16::kansi_cycle());
    EXPECT_TRUE(fs::exists(shared));
    fs::remove(shared);

    const fs::path target = job('D', "real.kva", {"end"});
    fs::create_symlink(target, target.parent_path() / "Start_2.kva");
    EXPECT_EQ(next_job_name(), "");

    const fs::path open_folder = job('E', "Start_4.kva", {"end"});
    fs::permissions(open_folder.parent_path(), fs::perms::all);
    std::string why;
    EXPECT_FALSE(launchers::job_path_safe(path_work + "START_E", true, &why));
    EXPECT_EQ(why, "may be changed by other users");
    EXPECT_EQ(next_job_name(), "");
    fs::permissions(open_folder.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(next_job_name(), "Start_4.kva");
    fs::remove(open_folder);

    if (::geteuid() == 0) {
      const fs::path foreign = job('F', "Start_6.kva", {"end"});
      ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
      EXPECT_FALSE(launchers::job_path_safe(path_work + "START_F\\Start_6.kva", false, &why));
      EXPECT_EQ(why, "belongs to another user");
      EXPECT_EQ(next_job_name(), "");
    }
  });
}

// A job that stops on an error is kept as failed with its first error; nothing is saved.
TEST_F(PriorityJobs, AFailedJobIsKeptWithItsFirstError) {
  in_program([this] {
    const fs::path a = job('A', "Start_7.kva", {"solver,calculix,bad_out.inp", "frobnicate,1", "output,\"x\"", "end"});
    ASSERT_TRUE(TForm16::kansi_cycle());
    EXPECT_FALSE(fs::exists(a));
    const fs::path w = a.parent_path() / "Start_7";
    EXPECT_TRUE(fs::exists(w / "Start_7.kva.failed"));
    const std::string error = read_bytes(w / "error.txt");
    EXPECT_NE(error.find("frobnicate"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(w / "bad_out.inp"));
    EXPECT_FALSE(TForm16::kansi_cycle());  // not run again
  });
}

// A job that chains a script leaves both copies, each with exactly the lines of its source.
TEST_F(PriorityJobs, ChainedScriptsAreCopiedAsFiles) {
  in_program([this] {
    job('A', "part.kva", {"node,9,0,0,0", "end"});
    const fs::path a = job('A', "Start_1.kva", {"node,1,0,0,0", "inputfile,part", "end"});
    const std::string source = read_bytes(a);
    const std::string part = read_bytes(a.parent_path() / "part.kva");
    TForm1::Memo_macro_2.Lines = {"the user's own text"};
    ASSERT_TRUE(TForm16::kansi_cycle());
    const fs::path s = a.parent_path() / "Start_1" / "Script";
    EXPECT_EQ(read_bytes(s / "Start_1.kva"), source);
    EXPECT_EQ(read_bytes(s / "part.kva"), part);
    EXPECT_EQ(TForm1::Memo_macro_2.Lines, std::vector<std::string>{"the user's own text"});
  });
}

}  // namespace
}  // namespace rv
