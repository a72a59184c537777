/*
 * Drives the main window's progress bar for the lifetime of one object: the constructor shows it,
 * step moves it and the destructor hides it.
 */
#include "import/item_progress.h"

#include <algorithm>

#include "platform/application.h"
#include "view/main_window.h"

namespace rv::import {

namespace {
constexpr int kMaximum = 10000;
constexpr int kAdvance = 1000;
constexpr std::int64_t kEvery = 10000;
}  // namespace

ItemProgress::ItemProgress() {
  TForm1::ProgressBar1.Max = kMaximum;
  TForm1::ProgressBar1.Position = 1;
  TForm1::ProgressBar1.Show();
}

ItemProgress::~ItemProgress() {
  TForm1::ProgressBar1.Hide();
  TForm1::ProgressBar1.Position = 1;
}

void ItemProgress::step(std::int64_t count) {
  // Counts 1, 10001, 20001 and so on pass.
  if (count % kEvery != 1) return;
  platform::ProgressBar& bar = TForm1::ProgressBar1;
  // The bar runs 1, 1001, up to 9001, then 10000 by the cap, then 1001 again.
  if (bar.Position >= bar.Max) bar.Position = 1;
  bar.Position = std::min(bar.Position + kAdvance, bar.Max);
  platform::ProcessMessages();
}

}  // namespace rv::import
