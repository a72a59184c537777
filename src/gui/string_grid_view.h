// A string grid: Cells[col][row] in a table with the grid's fixed rows and columns, cell size
// and current cell.
#pragma once

#include <FL/Fl_Table_Row.H>

#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv::gui {

class StringGridView : public Fl_Table_Row {
 public:
  explicit StringGridView(platform::Widget& grid);
  // Takes the grid's size and cells; redraws when they changed.
  void refresh();
  int handle(int event) override;

 protected:
  void draw_cell(TableContext context, int row, int col, int x, int y, int w, int h) override;

 private:
  const std::string& cell(int col, int row) const;

  platform::Widget& grid_;
  std::vector<std::vector<std::string>> shown_;
  int cols_ = -1, rows_ = -1;
  int col_width_ = -1, row_height_ = -1;
  int current_col_ = -1, current_row_ = -1;
};

}  // namespace rv::gui
