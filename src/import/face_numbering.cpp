#include "import/face_numbering.h"

#include "shell/start_values.h"

#include <string>

#include "interpreter/words.h"
#include "shell/colour_set.h"
#include "view/area_volume_panel.h"
#include "view/main_window.h"

namespace rv {

std::array<int, 7> face_no_hexa{0, 1, 2, 3, 4, 5, 6};
std::array<int, 6> face_no_wedge{};
std::array<int, 5> face_no_tetra{};
std::array<int, 6> face_no_pyramid{};

namespace {

const StartValues kFaceNumberingStart(face_no_hexa, face_no_wedge, face_no_tetra, face_no_pyramid);

}  // namespace

void reset_face_numbering() { kFaceNumberingStart.restore(); }

namespace {

// The face buttons and the area panel's face list numbered from `first`, keeping the face
// chosen in the list; the list's font colour marks numbering from 0.
void number_faces_from(int first) {
  platform::Panel* buttons[] = {&TForm1::me1, &TForm1::me2, &TForm1::me3, &TForm1::me4, &TForm1::me5, &TForm1::me6};
  for (int k = 0; k < 6; ++k) buttons[k]->Caption = std::to_string(first + k);
  platform::ComboBox& list = TForm1::men_panel;
  const int chosen = list.ItemIndex;
  list.Items.clear();
  for (int k = 0; k < 6; ++k) list.Items.push_back(std::to_string(first + k));
  list.Font.Color = first == 0 ? TForm1::RColor(0, 0, 100) : platform::clBlack;
  list.ItemIndex = chosen;
  if (chosen >= 0 && chosen < 6) list.Text = list.Items[static_cast<std::size_t>(chosen)];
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
  // Mentat counts faces from 0: the face buttons and the area panel's face list say so.
  const bool numbered_from_zero = TForm1::men_panel.Font.Color != platform::clBlack;
  if (head == "men" && !numbered_from_zero) number_faces_from(0);
  if (head != "men" && numbered_from_zero) number_faces_from(1);
}

void TForm1::face_labelClick() { TForm5::face_no_set(); }

}  // namespace rv
