// The scene viewer control: keeps its viewer state's size and background colour in step with the control.
#include "platform/scene/viewercontrol.h"

#include <utility>

namespace qv::scene {

SceneViewer::SceneViewer(ui::Form* owner, std::string name) : ui::Panel(owner, std::move(name)) {
    setBevel(ui::Bevel::None);
    viewer_.backgroundColor = FromWindowColor(color());
    addObserver([this](ui::Control&, const ui::Change& ch) {
        if (ch.prop != ui::Prop::Style) return;
        viewer_.backgroundColor = FromWindowColor(color());
        viewer_.invalidate();
    });
}

Color SceneViewer::FromWindowColor(ui::Color c) {
    if (c == ui::clDefault) return {0.0f, 0.0f, 0.0f, 1.0f};
    return {ui::RedOf(c) / 255.0f, ui::GreenOf(c) / 255.0f, ui::BlueOf(c) / 255.0f, 1.0f};
}

void SceneViewer::sizeChanged() {
    ui::Panel::sizeChanged();
    viewer_.setSize(width(), height());
}

} // namespace qv::scene
