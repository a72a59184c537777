#include "shell/user_batches.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/batch_process.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/information_window.h"
#include "shell/instance_control.h"

namespace rv {

namespace {

void start_user_batch(const std::string& utf8_path) {
  if (platform::ParamCount() > 0 || ui_task_state == -2) return;
  const std::string path = platform::utf8_to_cp932(utf8_path);
  if (!platform::file_exists(path) || !user_batch_is_safe(path)) return;
  // The batch runner carries it out in a process of its own: the program does not wait for
  // it, and the end batch goes on after the program has ended. A batch that does not start
  // is not reported.
  platform::start_batch_process(path);
}

}  // namespace

bool user_batch_is_safe(const std::string& program_path) {
  const auto host = platform::host_path(program_path);
  struct stat st {};
  if (!host || ::lstat(host->c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace rv

namespace rv::TForm1 {

void Execute_Batch_top() { start_user_batch(TForm13::edit27.Text); }
void Execute_Batch_end() { start_user_batch(TForm13::edit28.Text); }

}  // namespace rv::TForm1
