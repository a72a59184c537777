// Display values of OpenFOAM results (velocity components, speed, pressure) and the picture
// of velocity arrows that the post panel draws for the item "Velocity-vector".
#pragma once

namespace rv::TForm11 {

// The item of the post panel as one value per node: "U", "V", "W" the velocity components,
// "P" the pressure, "Velocity" and "Velocity-vector" the speed. Another item changes nothing.
void foam_set();

// Draws an arrow per shown moving node into the back buffer (the axes, the arrows coloured
// by the speed's band, the colour scale; not the model's faces): the fastest node's arrow is
// 40 pixels long with a 20-pixel open head. Nothing but the scale when nothing moves.
void draw_velocity_vect();

}  // namespace rv::TForm11
