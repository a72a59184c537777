// The priority-script monitor: a small window whose polling loop runs job scripts dropped
// into the job folders of the work folder (priority_jobs), each as a start-up run. The
// window class also holds the command dispatchers of the script run.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv::TForm16 {

extern platform::Form Form;
extern platform::Panel Panel1;  // the frame with the running label
extern platform::Label Label1;  // "優先スクリプト探索処理　　稼動中"
extern platform::Panel Panel3;  // "優先処理スクリプト開始": start
extern platform::Panel Panel2;  // "処理停止": stop
extern platform::Panel Panel5;  // "画面非表示": hide or show the main window
extern platform::Panel Panel4;  // "閉じる"
extern platform::Panel Panel6, Panel7;  // "* モニタ中 *"
extern platform::ProgressBar ProgressBar1;

// Wires the window's handlers; the start-up sequence calls it before the windows are created,
// resets keep them.
void wire_priority_monitor();
void place_window();  // centred on the main window, 120 below its top
void show_idle();     // the window in its idle state (start and close)
void Panel3Click();   // start: the polling loop
void kansi_start();   // the polling loop, until stopped or closed
// One cycle of the loop: scan, and when a job was claimed, the wait and its start-up run.
// Returns whether a job ran.
bool kansi_cycle();
void Panel2Click();   // stop
void Panel5Click();   // hide or show the main window
void Panel4Click();   // close
void FormShow();
void FormClose();

}  // namespace rv::TForm16

namespace rv::TForm4 {

// Scans the job folders for the next job; a job found is claimed and recorded in the
// priority panel (Edit31 blue). Returns whether one was.
bool yusen__check();

}  // namespace rv::TForm4

namespace rv::TForm14 {

// Copies the script P as a file into the running job's "Script" folder.
void yusen_hozon(const std::string& P);

}  // namespace rv::TForm14
