#include "import/face_numbering.h"

#include <string>

#include "interpreter/words.h"
#include "view/main_window.h"

namespace rv {

std::array<int, 7> face_no_hexa{0, 1, 2, 3, 4, 5, 6};
std::array<int, 6> face_no_wedge{0, 1, 2, 3, 4, 5};
std::array<int, 5> face_no_tetra{0, 1, 2, 3, 4};
std::array<int, 6> face_no_pyramid{0, 1, 2, 3, 4, 5};
bool face_buttons_from_zero = false;

void reset_face_numbering() {
  face_no_hexa = {0, 1, 2, 3, 4, 5, 6};
  face_no_wedge = {0, 1, 2, 3, 4, 5};
  face_no_tetra = {0, 1, 2, 3, 4};
  face_no_pyramid = {0, 1, 2, 3, 4, 5};
  face_buttons_from_zero = false;
}

namespace {

void caption_buttons(int first) {
  platform::Panel* buttons[] = {&TForm1::me1, &TForm1::me2, &TForm1::me3, &TForm1::me4, &TForm1::me5, &TForm1::me6};
  for (int k = 0; k < 6; ++k) buttons[k]->Caption = std::to_string(first + k);
}

}  // namespace

void TForm5::face_no_set() {
  const std::string head = words::lower(TForm1::face_label.Text.substr(0, 3));
  if (head == "nis" || head == "fro" || head == "cal" || head == "aba") {
    face_no_hexa = {0, 1, 3, 4, 5, 6, 2};
    face_no_wedge = {0, 1, 3, 4, 5, 2};
    face_no_tetra = {0, 1, 2, 3, 4};
    face_no_pyramid = {0, 1, 2, 3, 4, 5};
  } else if (head == "mar" || head == "men") {
    face_no_hexa = {0, 5, 1, 2, 3, 4, 6};
    face_no_wedge = {0, 4, 1, 2, 3, 5};
    face_no_tetra = {0, 4, 1, 2, 3};
    face_no_pyramid = {0, 5, 1, 2, 3, 4};
  }
  // Mentat counts faces from 0: the face buttons say so.
  const bool from_zero = head == "men";
  if (from_zero != face_buttons_from_zero) {
    caption_buttons(from_zero ? 0 : 1);
    face_buttons_from_zero = from_zero;
  }
}

void TForm1::face_labelClick() { TForm5::face_no_set(); }

}  // namespace rv
