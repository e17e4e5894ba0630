// Shared steps of the tool palette's commands: giving the keyboard back to the 3D view.
#pragma once

namespace qv {

// After a command the keyboard goes back to the 3D view (when it is shown).
void FocusOpDrieD();
// As FocusOpDrieD, with the viewer as the 3D view's focused control.
void FocusOpViewer();

} // namespace qv
