// Creation of every window of the program, once, in the start-up order, and their removal (for tests).
#pragma once

namespace qv {

// Creates the windows when they do not exist yet (the main window first) and makes message boxes silent while a
// batch run is going. Runs on the user-interface thread.
void CreateForms();

// Destroys the windows CreateForms made and clears their global pointers.
void DestroyForms();

} // namespace qv
