// The window control that shows a scene: a panel of the headless window layer that owns the scene's viewer state.
// The desktop front end binds it to an OpenGL widget that renders the viewer's scene; headless, it only keeps the
// viewer's size and background colour in step with the control.
#pragma once

#include <string>

#include "platform/scene/viewer.h"
#include "platform/ui/controls.h"

namespace qv::scene {

class SceneViewer : public ui::Panel {
public:
    explicit SceneViewer(ui::Form* owner = nullptr, std::string name = {});
    const char* kind() const override { return "SceneViewer"; }

    // The viewer state: its size follows the control's client size, its background the control's colour.
    Viewer& viewer() { return viewer_; }
    const Viewer& viewer() const { return viewer_; }

    // The background colour of a window colour (0x00BBGGRR).
    static Color FromWindowColor(ui::Color c);

protected:
    void sizeChanged() override;

private:
    Viewer viewer_;
};

} // namespace qv::scene
