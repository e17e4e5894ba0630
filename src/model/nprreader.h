// The project file reader: a ".npr" file into the main window's fields and the four model grids (replacing them,
// or appended with a name prefix), with the upgrade of older versions, the check line, the underlays and the
// rebuild of the model from the grids.
#pragma once

#include <string>

namespace qv {

// Reads fileName into the model (the main window's read_inputfile). With insert the file's rows are appended to
// the grids and every object name gets invoegprefix in front (the caller sets it); otherwise invoegprefix is
// cleared first and the file replaces the model: it starts from the clean model of a fresh start (InitModel, empty
// memo, error lists and selections), so the same file always gives the same model. The whole file is read and checked
// before anything changes: a file that cannot be read, holds counts it cannot hold, or breaks off inside its blocks
// leaves the model as it was and shows "openen van het bestand is mislukt......" with the file's name and the reason
// on the lines below; a file saved in UTF-16 leaves it as it was too, with "<name> is in UTF-16 opgeslagen; sla het
// op als ANSI of UTF-8". A UTF-8 byte order mark at its start is skipped and is no part of the check. A wrong check
// line only warns
// ("Bestand is beschadigd!"); broken underlays are reported and the rest is loaded. A loaded file other than the demo
// model "demoV7.npr" goes to the top of the main window's hidden list of recent model files (RecentModelBovenaan).
// True when the file's model was loaded.
bool read_inputfile(const std::string& fileName, bool insert);

} // namespace qv
