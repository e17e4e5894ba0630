// The settings file: the display options of the 3D view and the automatic-backup switch, kept between runs in the
// user data folder; and the addresses of the update check.
#pragma once

#include <string>

namespace qv {

// Name of the settings file in gebruikersmap.
inline constexpr const char* kInstellingenNaam = "quorvane_settings.ini";

// Writes the settings of the 3D options window, the viewer's background colour and rekenkernen to gebruikersmap +
// "/quorvane_settings.ini". A failure shows "Opslaan settings in " + file name + " is mislukt".
void WriteSettings();

// Reads the settings file into the 3D options window, the viewer's colour, autosave and rekenkernen; the reading stops
// silently at a line whose value is no whole number. A file saved in UTF-16 is not read, with a message that names it.
// The options window applies its controls afterwards in every case.
void ReadSettings();

// The update check's download servers (addresses such as "http://host", without the "/download/" folder) and the
// installer's file name in that folder. Empty servers: no network call is made. Their start values come from the
// build.
extern std::string updateserver1;
extern std::string updateserver2;
extern std::string installatienaam;

} // namespace qv
