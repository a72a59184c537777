// The temperature-sensor display of the heat-exchanger model: the sensor wires are node pairs
// found by the model's numbering rules; their total length, elongation under the displacements
// of the last result and the elongation in percent are shown in the main window's Panel28,
// and the sensor nodes are marked in the view.
#pragma once

#include <cstdint>

#include "platform/widgets.h"

namespace rv {

// Values of the parameter title line that pick the wires: V (10000 at run start, the panel
// opens only from 10001) and the code K0.
extern double hx_title_v13, hx_title_v13_code;

namespace hx {

// Which wires count: all, the front and back wires, or the side wires.
enum class SensorChoice { All, FrontBack, Sides };

struct SensorValues {
  double length = 0, elongation = 0;
  double percent = 0;
  bool has_percent = false;  // false without any length
  std::int64_t pairs = 0;
  std::int64_t missing = 0;   // pairs left out because a node number has no node
};

// Sums the wires of the choice and marks their nodes (flag [1] of node_flag, every other
// node's flag cleared).
SensorValues sensor_values(SensorChoice choice);

void wire_temperature_sensors();
void reset_sensor_title_values();

}  // namespace hx

}  // namespace rv

namespace rv::TForm1 {
// The panel (made with the main window): total length, elongation and elongation in percent
// of the sensor wires, the wire choice, the two display buttons and the close button.
extern platform::Panel Panel28;
extern platform::Label Label22;
extern platform::Edit Edit27, Edit28, Edit29;
extern platform::RadioButton RadioButton5, RadioButton6, RadioButton7;
extern platform::Button BitBtn10, BitBtn12, Button11;

void osensClick();
void Ondo_h();
}  // namespace rv::TForm1
