// Well-known folders of the running user and program: application data, configuration, temporary files, the
// program's own folder.
// Results carry no trailing "/" (except the root folder "/").
#pragma once

#include <string>

namespace qv::os {

// The user's application-data folder: $XDG_DATA_HOME, or ~/.local/share when it is unset or empty.
std::string appDataFolder();

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
std::string configFolder();

// The folder for temporary files: $TMPDIR, or /tmp when it is unset or empty.
std::string tempFolder();

// The folder of the running executable (from /proc/self/exe); empty when it cannot be determined.
std::string programFolder();

} // namespace qv::os
