// Mouse navigation of the 3D view: orbiting the camera about its target, panning the model, and the wheel zoom.
#pragma once

#include "platform/ui/control.h"

namespace qv {

class Tvisualform;

namespace scene {
struct Camera;
struct Group;
} // namespace scene

// Degrees of orbit per pixel of drag.
constexpr double GradenPerPixel = 0.7;
// The orbit keeps the line of sight at least this many degrees away from straight up and straight down.
constexpr double PoolMarge = 1.0;

// Orbits the camera by dX and dY pixels (pitch dY * 0.7, turn dX * 0.7 degrees), the pitch limited so that the
// line of sight stays off the vertical.
void DraaiCamera(scene::Camera& camera, int dX, int dY);
// Shifts the model root sideways and up and down on the screen by dX and dY pixels; the camera stays. Nothing moves
// while the camera has no target or looks along its up direction.
void SchuifModel(const scene::Camera& camera, scene::Group& modelwortel, int dX, int dY);
// One wheel step of `delta` (120 a notch; reversed when `omkeren`): the distance to the target times
// 1.1^(delta / 100), the focal length 35 times the new distance with the scene scale keeping the apparent size.
// Returns the new distance to the target.
double ZoomCamera(scene::Camera& camera, int delta, bool omkeren);
// The height by which a floor-plan underlay lies under the drawing plane at a camera distance: d / 1000, at most
// 0.01.
double ZoomStap(double afstand);

// What a drag with this button and key state does.
enum class Sleepactie { Geen, Draaien, Schuiven };
Sleepactie SleepactieVan(ui::ShiftState shift);

// The closing steps of a pointer move over the viewer: the pixels since the previous press or move (`mdx`, `mdy`,
// updated here) orbit the camera (left button; not while an underlay is scaled) or pan the model (right button, or
// Shift with the left button).
void NavigeerNaBeweging(Tvisualform& v, const ui::MouseEvent& e);

} // namespace qv
