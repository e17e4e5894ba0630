// The model tables, status flags and program-wide values shared by every part of the program, and InitDeclaratie,
// which puts them in their start-up state. The model's values are names for the members of the calling thread's
// model object (rekenmodel.h): the main window's, or a worker's own copy.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/declaratie_type.h"
#include "model/rekenmodel.h"
#include "platform/os/largetable.h"

namespace qv {

// ---- Model tables: element 0 is an empty placeholder, live elements are 1..count -------------------------------

extern thread_local std::vector<Tgevel>& gevels;
extern thread_local int& nrgevels;
extern thread_local OpeningTabel& openingen;
extern thread_local int& nropeningen;
extern thread_local std::vector<Tbrandruimte>& brandruimtes;
extern thread_local int& nrbrandruimten;
extern thread_local std::vector<Tbrandscenario>& scenarios;
extern thread_local int& nrscenarios;
extern thread_local std::vector<Tfiguur3D>& figuren;
extern thread_local int& nrfiguren;

// The last live index of a table: its count, but never past the table's end (element 0 is the placeholder).
template <typename T, typename A> int LaatsteIndex(int count, const std::vector<T, A>& table) {
    return std::min(count, static_cast<int>(table.size()) - 1);
}

// True when index is a live element of the table: 1..count and inside the table.
template <typename T, typename A> bool GeldigeIndex(int index, int count, const std::vector<T, A>& table) {
    return index >= 1 && index <= LaatsteIndex(count, table);
}

// Scratch compartments of the distance between flaming openings; `index` holds qualifying openings from 1.
extern thread_local std::vector<Tbrandruimte>& brandruimtes2;
// Findings of the last grid column check, 1..nrinvoerfouten.
extern thread_local std::vector<Tfout>& invoerfouten;
extern thread_local int& nrinvoerfouten;
// Names of the compartments of the active fire, 1..nractievebranden.
extern thread_local std::vector<std::string>& actievebranden;
extern thread_local int& nractievebranden;
// Word buffers of the text splitting in the grid conversion.
extern thread_local std::vector<std::string>& woorden;
extern thread_local std::vector<std::string>& woorden2;
// Cells of clipboard text pasted into a grid, [line][cell] from 1; [0][0] and [0][1] the counts of the last read.
extern std::vector<std::vector<std::string>> klembord;

// ---- Error table and severity flags ------------------------------------------------------------------------------

extern thread_local std::array<Tfout, foutenmax + 1>& fouten;
extern thread_local int& nrfouten;
extern thread_local bool& ernstwaarschuwing; // level 1: a size or limit of the standard is exceeded
extern thread_local bool& ernstbuitennorm;   // level 2: the model lies outside the scope of the standard
extern thread_local bool& ernstfout;         // level 3: an input error, no result

// ---- Limits of the standard edition in force (set by SetNormConstants) ------------------------------------------

extern thread_local double& maxraamhoogte;
extern thread_local double& maxbrandruimtehoogte;
extern thread_local double& maxbreedte;
extern thread_local double& maxdiepte;
extern thread_local double& maxeffdiepte;
extern thread_local double& maxhoogte15;
extern thread_local double& maxgevelhelling; // degrees
extern thread_local double& mingevelhelling; // degrees

// ---- Status flags ------------------------------------------------------------------------------------------------

extern bool bestandgewijzigd;
extern bool resultatenverouderd;
// The scenario grid's results are those a run gave for the model as it stands (model/resultatenvlag.h).
extern bool resultatenpassend;
extern thread_local bool& invoergewijzigd;
extern bool herstelpositienodig;
extern bool modelgecentreerd;
extern bool rekenthreadactief;
extern bool batchloopt;
extern bool reeksloopt;
extern bool autosave;
extern bool geenundo;
extern bool brandcomboherstellen;
extern bool achtergrondwissel;
extern bool schalingactief;
extern bool slepen;
extern bool snelbuttonszichtbaar;
// Set by the input screen's "view opening 3D": the 3D window brings its tool palette back at its next paint.
extern bool wachtopupdate;
extern bool gevelsverborgen;
extern bool selectieactief;
extern bool zichthoogtegewijzigd;
extern bool brandruimtegewijzigd;
extern thread_local bool& vlamwaarneempunt;
extern bool hernoemd;
extern thread_local bool& staalvariant;
extern bool rapportbezig;
extern bool alleselecteren;

// ---- Program-wide values -----------------------------------------------------------------------------------------

extern std::string programmaversie;
extern std::string gebruikersmap; // application-data folder + "/dezerezoduro"
extern std::string mrumap;
extern std::string instellingenbestand;
extern std::string invoerbestand;
extern std::string invoegprefix;
extern std::string bestandsversie;
extern std::string verbodentekens;
extern int nrverbodentekens;
// Observation position names, 1..9.
extern std::array<std::string, 10> posities;
extern thread_local Trekenopties& rekenopties;
// Result of the last wind analysis (forced-draught rules).
extern thread_local Twindresultaat& windresultaat;
extern TOpties tekenopties;
extern TOpties tekenoptiesbewaard;
extern double noordhoek;
extern double tekstschaal;
extern double zoomstap;
extern int jpegkwaliteit;
extern TVectorj verticaal;
// Plan directions used to move along the axes, 1..4: +X, -X, +Z, -Z.
extern std::array<TVectorj, 5> richtingen;
extern std::array<int, 16> gltellers;
// Reuse pools of scene objects: child indices as decimal texts.
extern TStringList glpolygonen;
extern TStringList glvlakken2;
extern TStringList glvlakken3;
extern TStringList glkegels;
extern TStringList glpolylijnen;
extern TStringList glreserve;
// Record slots that already have their scene lists.
extern int nropeningengl;
extern int nrgevelsgl;
extern int nrbrandruimtengl;
// Index maps of copying facades with their openings.
extern std::vector<TCopietjes> kopietjes;
extern std::vector<TCopietjes> kopietjes2;
extern std::vector<TCopietjes> kopietjes3;

// ---- Fire selection of the 3D view ------------------------------------------------------------------------------

extern int vorigebrandcomboindex;
extern thread_local int& brandcomboindex;
extern thread_local std::string& gekozenbrand;
extern thread_local std::string& actievenamen; // each name with a blank before and after it
extern thread_local std::string& actievebrand;

// ---- Values kept by the editing windows and the 3D view, read by the grid conversion ----------------------------

extern int nrnieuwegevels;
extern int nrnieuweopeningen;
// The same counters under the names the editing windows use.
inline int& aantalnieuwegevels = nrnieuwegevels;
inline int& aantalnieuweopeningen = nrnieuweopeningen;
extern int geselecteerdeopening; // 0 or less: none

// ---- Runs, backups and messages ----------------------------------------------------------------------------------

extern std::string eindmelding;
extern std::string foutbron; // "3D", "invoerfout" or empty
extern thread_local double& zoektolerantie;
// Scenario run: first and last selected grid row, the row at which the grid scrolls next, the start of the run (days,
// as the application clock gives them), the compartment and edition of the last compartment rebuild, and whether the
// calculation thread got through all rows.
extern int beginrij;
extern int eindrij;
extern int gridrij;
extern double rekenstarttijd;
extern thread_local std::string& rekensleutel;
extern bool rekenklaar;
extern int batchstap;
extern int nrbatchstappen;
extern bool batchkopschrijven;
// Workers of the batch, variant and series runs: 0 (the default) one per core, 1 the one-core run; the settings
// file's "Rekenkernen=".
extern int rekenkernen;
// Series state: the built-in parameter series, rows 1..reeksgrootte of 26 texts (columns 0..25); 4510 rows from
// start-up, filled by the series builder. reeksafmeting: [0] the number of rows, [1] the opening width/spacing
// pairs; reekswaarden[1..11]: the number of values of each parameter.
using Treeksrij = std::array<std::string, 26>;
inline constexpr int reekstabelrijen = 4510;
extern std::vector<Treeksrij> reekstabel;
extern int reeksgrootte;
extern std::array<int, 2> reeksafmeting;
extern std::array<int, 12> reekswaarden;
extern int reekspositie;
extern std::vector<Tbrandscenario> scenariosbewaard;
extern int rijmarkering;
// Series runs: a step searches the safe height or distance instead of calculating at the single-compartment window's
// value; the candidate series' current candidate and the scenario-grid row that receives it.
extern bool zoekveiligewaarde;
extern int startserienr;
extern int startserierij;
extern double laatsteautosave; // time of the last backup, in days
extern int autosavenummer;

// ---- Undo ring ---------------------------------------------------------------------------------------------------

// Snapshots per grid, slots 1..100; a slot is a table of rows.
extern std::array<Tgridsnapshot, 101> undoscenariogrid;
extern std::array<Tgridsnapshot, 101> undoopeninggrid;
extern std::array<Tgridsnapshot, 101> undogevelgrid;
extern std::array<Tgridsnapshot, 101> undobrandruimtegrid;
extern int undopositie;
extern int undooudste;
extern int undonieuwste;
extern std::string stapbron;
extern std::string celnieuw0, celnieuw1, celnieuw2, celnieuw3;
extern std::string celoud0, celoud1, celoud2, celoud3;
extern std::string laatstegrid;
// Name of the input grid that last got the focus ("StringGrid1", "StringGrid2" or "StringGrid3"); empty at start.
extern std::string zoekgrid;

// ---- 3D view: model box, drawing and underlay state ----------------------------------------------------------------

struct Tmodelgrenzen {
    double minX = 0.0, maxX = 0.0;
    double minY = 0.0, maxY = 0.0;
    double minZ = 0.0, maxZ = 0.0;
};
extern Tmodelgrenzen modelgrenzen;
// Widens the range [laag, hoog] of a box by v. A box starts open (999 above -999), and its first value on an axis
// becomes both bounds, so that a model lying beyond 999 m from the origin gets its own box. NaN is passed over.
inline void VerbreedBereik(double& laag, double& hoog, double v) {
    if (v != v) return;
    if (laag > hoog) {
        laag = hoog = v;
    } else {
        laag = std::min(laag, v);
        hoog = std::max(hoog, v);
    }
}
extern TVectorj modelmidden;
extern double gridstap;
extern double hoeksnap;
extern int muiszone;
extern int tekenactief;
extern TVectorj vorigerichting;
extern std::string toetsgetal;
extern double tekenniveau;
extern int actievefiguur;
extern int schaalstap;
extern double figuurstap;
extern std::string onderleggerbestand;
extern double pdfdiagonaal;

// ---- 3D view: opening handles and Ctrl anchors ---------------------------------------------------------------------

// The opening and facade grabbed by the first click of a handle edit.
extern int bewerkopening;
extern int bewerkgevel;
// Results of a handle drag, read by the committing click: the new right or left edge along the facade, or the
// horizontal displacement of a move (sleeprechts); the displacement of the bottom or top edge, or the vertical
// displacement of a move (sleepomhoog).
extern double sleeprechts;
extern double sleepomhoog;
// The Ctrl anchors: taken once while Ctrl is held (ctrlvast); on the facade in opening drawing (ctrl_rechts,
// ctrl_omhoog) and on the drawing plane in facade drawing (ctrlpunt).
extern bool ctrlvast;
extern double ctrl_rechts;
extern double ctrl_omhoog;
extern TVectorj ctrlpunt;

// ---- 3D view: openings by click ------------------------------------------------------------------------------------

// The second corner of a new opening along and up the facade, left by the pointer moves for the committing click.
extern double muisomhoogexact;
// The compartment of a new opening, fixed at its first click (0: none).
extern int tekenbrandruimte;
// Target compartment of the last Ctrl-click copy of openings (its facade is `objecttekst`, with the pick state); the
// names of the openings the copies added, each followed by a blank; the number of openings selected at that copy.
extern std::string gekozenobject;
extern std::string objectomschrijving;
extern int selectieaantal;

// ---- Picture export and report -----------------------------------------------------------------------------------

extern std::string jpgbestand;
extern std::string bmpbestand;
extern std::string hudtekst;
// Report sections: [0] scenarios, [1] compartments, [2] facades, [3] openings, [4] explanation, [5] figures.
extern std::array<bool, 6> rapportonderdelen;
// Report figure list; element 0 stays empty, element i is item i - 1 of the list.
extern std::vector<Tfiglijst> figuurlijst;

// Puts the model itself in its start-up state: the record tables hold only their placeholders and every count is 0;
// the error table, the severity flags, the wind result, the active fire, the selection counters, the underlays and
// the undo ring are empty. Scene objects the records hold are not given back (InvalidateGeometry does that first when a
// scene exists). InitDeclaratie ends with it; a model file that replaces the model starts from here.
void InitModel();

// Puts every table and global above in its start-up state; the facade, opening, compartment and scenario tables
// end with length 1 (an empty model). Creates the user data folder when missing (failures are ignored).
void InitDeclaratie();

} // namespace qv
