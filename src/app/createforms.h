// Creation of every window of the program, once, in the start-up order, and their removal (for tests).
#pragma once

#include <string>
#include <vector>

namespace qv {

// Creates the windows when they do not exist yet (the main window first) and makes message boxes silent while a
// batch run is going. Runs on the user-interface thread.
void CreateForms();

// Starts the main window on the program's parameters: it shows (and first activates, which may open a file and
// show a message) from the event loop, once every window exists, so that no message comes before the window.
void StartMainWindow(std::vector<std::string> parameters);

// Registers the work of the higher floors that the model's reader and conversions start (model/services.h).
// CreateForms does this; a test that converts without making the windows calls it itself.
void RegisterModelServices();

// Destroys the windows CreateForms made and clears their global pointers.
void DestroyForms();

} // namespace qv
