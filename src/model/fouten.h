// The model error table (`fouten`, declared with the model tables) with its two add operations, and the look-ups
// that turn the name links of the model into table indices.
#pragma once

#include <string>

#include "model/declaratie.h"

namespace qv {

// Adds one entry with both index sets unless an entry with exactly this text exists; the table takes at most 998
// entries this way, further calls are dropped.
void AddFoutRecord(const std::string& tekst, int scenario, int scenario2, int opening, int opening2, int gevel,
                   int gevel2, int brandruimte, int brandruimte2);

// Adds one entry with the first index set (the second set 0) unless an entry with exactly this text exists;
// the table takes at most 1001 entries.
void AddFoutTextOnce(const std::string& tekst, int scenario, int opening, int gevel, int brandruimte);

// True when an entry of the error table holds exactly this text.
bool FoutTekstBestaat(const std::string& tekst);

// The first opening 1..nropeningen whose name equals `name`, letters a to z compared without case;
// -1 when none matches, the name is empty or there are no openings.
int FindOpeningByName(const std::string& name);

// The first facade 1..nrgevels whose name equals `name`, letters a to z compared without case as every name is;
// -1 when none matches, the name is empty or there
// are no facades.
int FindGevelByName(const std::string& name);

// The first compartment 1..nrbrandruimten whose naam or alias equals `name` (letters a to z without case); 0 when
// none matches or the name is empty. viaAlias tells that the found compartment's alias equals the name.
int FindBrandruimteByName(const std::string& name, bool& viaAlias);

// The path before its last "/", without it; empty when the path holds no "/".
std::string ExtractFolderOrEmpty(const std::string& path);

} // namespace qv
