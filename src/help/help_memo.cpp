// The page memo as a grid of numbered lines, and the picture area under it.
#include "help/help_window.h"
#include "help/help_window_ops.h"

namespace rv::THELP {

std::string memo_line(int k) {
  if (k < 0 || k >= static_cast<int>(list_top.Lines.size())) return {};
  return list_top.Lines[static_cast<std::size_t>(k)];
}

void memo_set(int k, const std::string& utf8) {
  if (k < 0) return;
  // A page is never cut: a line past the end extends the memo first.
  if (k >= static_cast<int>(list_top.Lines.size())) list_top.Lines.resize(static_cast<std::size_t>(k) + 1);
  list_top.Lines[static_cast<std::size_t>(k)] = utf8;
}

void memo_pad(int count) {
  if (count > static_cast<int>(list_top.Lines.size())) list_top.Lines.resize(static_cast<std::size_t>(count));
}

void Picture_del() {
  for (platform::Image* p : pictures()) p->Hide();
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{
           &Panel18, &image_idou, &Edit_box, &zokusei_2, &Rcover_kakuL, &image_touroku_mis2, &click_setumei, &Panel7,
           &Panel12, &Panel10, &Panel16})
    w->Hide();
}

void List_top_shokika() {
  for (std::string& line : list_top.Lines) line = " ";
  Picture_del();
}

int full_list_height() { return TabControl1.Height - ListBox1.Top - 3; }

void place_picture_area() {
  Panel1.Top = list_top.Top + list_top.Height + 3;
  Panel1.Height = TabControl1.Top + ListBox1.Top + ListBox1.Height - Panel1.Top;
}

void show_routine_pictures() {
  platform::Image& t1 = *picture("teikei_1");
  platform::Image& t2 = *picture("teikei_2");
  t2.Left = 3;
  t2.Top = t1.Top;
  t1.Left = t2.Left + t2.Width + 2;
  t1.Show();
  t2.Show();
}

}  // namespace rv::THELP
