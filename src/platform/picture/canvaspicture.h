// A recorded canvas drawn into a raster picture, so that a window that draws itself on a canvas can be saved or
// put on the clipboard as a picture.
#pragma once

#include "platform/scene/nodes.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/morecontrols.h"

class QPainter;

namespace qv::picture {

// Draws the canvas's calls on a picture of width x height pixels filled with `achtergrond` first. Texts need the
// desktop's fonts and are left out when no graphical application runs (a program without a display). False, with
// out emptied, for a size below 1 pixel.
bool DrawCanvas(const ui::Canvas& canvas, int width, int height, ui::Color achtergrond, scene::Image& out);

// Draws one recorded call of a canvas with the painter; a text without a size of its own gets standaardGrootte
// points (0: the painter's own font size).
void DrawCanvasOp(QPainter& p, const ui::DrawOp& op, int standaardGrootte);

// The same picture as a clipboard bitmap.
ui::Bitmap ToBitmap(const scene::Image& image);

} // namespace qv::picture
