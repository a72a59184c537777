// View projection: model coordinates of the nodes, the axis-frame points and the selection
// frame become screen x, screen y (pixels of the back buffer) and depth, turned about the
// turn centre by the three view angles (degrees, applied about x, then y, then z).
#pragma once

namespace rv::TForm1 {

// Full projection with a new turn centre.
void Kaiten(double xj, double yj, double zj);
// The turn centre Kaiten finds, and the view window's texts and turn state it leaves, without
// projecting the frames or turning the nodes (the node rows hold the unturned projection):
// for a fitting that projects the whole view again after it.
void Kaiten_centre(double xj, double yj, double zj);
// The same about the current turn centre.
void Kaiten_no_Scale(double xj, double yj, double zj);
// Only the depth column of the node rows as Kaiten_no_Scale writes it (the screen x and y,
// the frames and the view window's angle boxes stay), for a search that reads only depths
// before the view is projected again.
void Kaiten_no_Scale_depth(double xj, double yj, double zj);
// Only the selection frame and the axis frame, about the current turn centre.
void Kaiten_no_Scale_Fr(double xj, double yj, double zj);
// Sizing projection: the turned model in model units, for the view fitting.
void Kaiten_2(double xj, double yj, double zj);
// One model point with the current view into view_point_xy.
void Kaiten_xyz(double x, double y, double z);
// Rewrites the depth column of every node row.
void Kaiten_zahyou_6(double xj, double yj, double zj);
// Node depth keys for the coincident-node merge: face_depth[i] and face_order[i] = i.
void Kaiten_Zbuf(double xj, double yj, double zj);
// Fills view_model_box.
void define_max_min_xyz();
// Moves a model part just read as an addition beside the old part along x.
void Idou();

}  // namespace rv::TForm1
