// Starting the desktop program without touching Qt types: makes the Qt application and the front end, lets the
// caller create its forms, gives them windows and runs the event loop.
#pragma once

#include <functional>

namespace qv::qtfe {

// createForms runs once the application exists (it creates the forms and sets the main form); returns the exit
// code of the event loop.
int RunDesktop(int& argc, char** argv, const std::function<void()>& createForms);

} // namespace qv::qtfe
