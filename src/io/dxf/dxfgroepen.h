// Reading DXF drawings group by group: the shared reader state, the polyline, vertex and line readers, a driver
// that walks the ENTITIES section and hands every polyline to its caller, the strict driver of the imports, the
// recognition of files that are no DXF text, the drawing unit of the header, and four small comparisons.
#pragma once

#include "platform/os/textreader.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// One point of a DXF drawing, in drawing units.
struct punt {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// What went wrong while reading a drawing.
enum class DxfFoutSoort {
    Lezen,        // the file cannot be read
    NietGevonden, // no such file
    GeenRechten,  // no permission to read it
    Map,          // a folder
    GeenBestand,  // a pipe, device or the like
    TeVeelPunten, // a polyline beyond MaxDxfAllePunten
    Groep,        // a group code or number value that is none
    Afgekapt,     // the file ends inside an entity or section
    Bereik,       // a coordinate beyond MaxDxfCoordinaat
    GeenTekst     // no text at all (a picture, an archive)
};

// Every failure of the DXF reading: a file that cannot be opened or read, a group code that is no number, a
// number value that is no number. `regel` is the file's line (from 1) where a broken group stands, 0 when unknown.
class DxfError : public std::runtime_error {
public:
    explicit DxfError(const std::string& wat, DxfFoutSoort soort = DxfFoutSoort::Lezen, std::size_t regel = 0)
        : std::runtime_error(wat), soort_(soort), regel_(regel) {}
    DxfFoutSoort soort() const { return soort_; }
    std::size_t regel() const { return regel_; }
    void setRegel(std::size_t r) { regel_ = r; }

private:
    DxfFoutSoort soort_;
    std::size_t regel_;
};

// The message the DXF imports show for any DxfError; the first line of DxfFoutTekst.
inline constexpr const char* DxfFoutmelding =
    "fout (102) opgetreden bij de invoer van het dxf-bestand, zie help-bestand";

// The reason of a failure in Dutch, for the user.
std::string DxfFoutReden(const DxfError& e);
// The full message of a failure while reading `pad`: DxfFoutmelding, then the file and the reason.
std::string DxfFoutTekst(const std::string& pad, const DxfError& e);

// A polyline keeps at most this many points; later vertices are dropped (LWPOLYLINE) or overwrite the last point
// (POLYLINE).
constexpr int MaxDxfPunten = 250;
// Value lines are kept up to this many bytes; the rest of a longer line is skipped.
constexpr std::size_t MaxDxfRegel = 1 << 20;

// The reader state, shared with the callers.
extern os::TextReader dxfbestand;
extern int dxfgroepcode;
extern std::string dxfwaarde;
extern int nrdxflijnen;
extern int nrdxfobjecten;
// Points 1..aantal of the polyline read last; element 0 stays empty.
extern std::vector<punt> dxfpunten;
// Every vertex of the polyline read last, from index 0, however many there are (the buffer above keeps 250).
extern std::vector<punt> dxfallepunten;
// The bulge (group 42) of each of those vertices: the segment from it to the next vertex is an arc whose bulge is
// the tangent of a quarter of its angle, positive counter-clockwise; 0 for a straight segment.
extern std::vector<double> dxfbulges;
// The extrusion direction of the polyline read last (groups 210, 220, 230); (0, 0, 1) when it gives none.
extern punt dxfextrusie;
// The group 70 of the polyline read last (0 when it gives none).
extern int dxfpolylijnvlag;
// The elevation of the polyline read last: group 38, or the z of a POLYLINE's own point; 0 when it gives none.
extern double dxfelevatie;
// The entity read last lies in paper space (its group 67 is 1).
extern bool dxfpapierruimte;
// Per drawing, from the drivers below: paper-space entities passed over, and LINE, ARC, CIRCLE and INSERT
// entities of model space passed over (only polylines are taken).
extern int nrdxfpapierruimte;
extern int nrdxfandere;
// Per drawing, from ReadDxfPolylijnen: polygon and polyface meshes of model space passed over.
extern int nrdxfnetten;
// A polyline with more vertices than this ends the reading with a DxfError.
constexpr std::size_t MaxDxfAllePunten = 1000000;

// Reads one group: the group code (blanks and line ends before it skipped, the rest of its line skipped), then the
// whole next line as the value. At the end of the file the group is code 0 with an empty value.
void ReadDxfGroup(int& code, std::string& waarde);

// Reads an LWPOLYLINE whose name group is current; ends on the group 0 after it (or at the end of the file).
// Closed when bit 1 of its first group 70 is set (1 and 129 alike).
void ReadDxfLwPolyline(bool& gesloten, int& aantal);
// Reads a POLYLINE whose name group is current, up to its SEQEND group (current on return); without SEQEND it
// ends on the next entity's group 0. VERTEX and SEQEND count only as the value of a group 0. Closed when bit 1 of
// the group 70 before its first VERTEX is set. A vertex flagged 16 (a control point of a spline-fit polyline's frame,
// which lies off the curve) is passed over; the fit vertices are kept.
void ReadDxfPolylineVertices(bool& gesloten, int& aantal);
// Steps over a LINE whose name group is current: counts it and reads up to its group 31, or up to the next
// entity's group 0.
void ReadDxfLine();
// Reads one vertex point: groups up to code 10 (the current group counts), x from it, y and z from the next two
// groups' values whatever their codes. Stops at a group 0 (the next entity), which stays current; false when no
// group 10 was found before it.
bool ReadDxfVertexPunt(punt& p);

double MaxFloat(double a, double b);
double MinFloat(double a, double b);
int MaxInteger(int a, int b);
int MinInteger(int a, int b);

// Called for every polyline read: its closed flag and number of points (in dxfpunten[1..aantal]); returns false to
// stop reading.
using DxfPolylineHandler = std::function<bool(bool gesloten, int aantal)>;

// Reads a whole drawing as the imports do: resets the counters, finds the ENTITIES section (a group 0 SECTION
// followed by a group 2 ENTITIES) and reads every POLYLINE and LWPOLYLINE entity in it (LINE entities are stepped
// over when `lijnenOverslaan`; only a group 0 starts an entity), with "." as the decimal separator for the time it
// reads. The file is always closed again. Throws DxfError. Paper-space polylines are handed over too, with
// dxfpapierruimte set; nrdxfpapierruimte and nrdxfandere count what the drawing holds besides model-space polylines.
void ReadDxfTekening(const std::string& pad, const DxfPolylineHandler& perPolyline, bool lijnenOverslaan = false);

// The object coordinate system of an extrusion direction by the arbitrary axis algorithm: its unit axes in world
// coordinates. A direction of no length or not finite counts as (0, 0, 1).
struct DxfAssen {
    punt x{1.0, 0.0, 0.0};
    punt y{0.0, 1.0, 0.0};
    punt z{0.0, 0.0, 1.0};
};
DxfAssen DxfObjectAssen(const punt& extrusie);
punt DxfNaarWereld(const DxfAssen& assen, const punt& p);
// A point of the polyline read last in world coordinates: a 3D polyline's (flag 8) as it is; a 2D polyline's
// taken from its object coordinates at its elevation (dxfextrusie, dxfelevatie).
punt DxfWereldPunt(const punt& p);

// A polyline as the imports take it: every vertex in drawing units, in world coordinates (`punten`), and in the
// coordinates of its own plane (`eigen`: the object coordinates of a 2D polyline, the world's of a 3D one).
struct DxfPolylijn {
    bool gesloten = false;
    std::vector<punt> punten;
    std::vector<punt> eigen;
    // Its plane stands upright: its extrusion direction is horizontal (a 3D polyline never).
    bool verticaal = false;
    // The bulge of each vertex (dxfbulges; all 0 for a 3D polyline), and the axes of its plane in the world.
    std::vector<double> bulges;
    DxfAssen assen;
};
using DxfPolylijnHandler = std::function<bool(const DxfPolylijn&)>;

// The largest x or y (drawing units) the imports take; sums and differences of such coordinates stay finite.
constexpr double MaxDxfCoordinaat = 1e12;

// True when every coordinate of the point lies within MaxDxfCoordinaat (and is a number).
inline bool DxfBinnenBereik(const punt& p) {
    return std::abs(p.x) <= MaxDxfCoordinaat && std::abs(p.y) <= MaxDxfCoordinaat && std::abs(p.z) <= MaxDxfCoordinaat;
}

// Reads the polylines of a drawing for the imports. As ReadDxfTekening (LINE entities passed over), but each
// polyline comes with all its vertices (dxfallepunten) and their bulges, in world and in its own plane's coordinates;
// paper-space polylines are passed over (counted in nrdxfpapierruimte). The reading ends at the ENTITIES section's
// ENDSEC. A file that ends inside a polyline or inside the section, or without any ENTITIES section or EOF, is cut
// short: DxfError, and the polyline it cut is not handed over. Polygon and polyface meshes (POLYLINE flags 16 and 64)
// are surfaces, no outlines: they are read and not handed over (counted in nrdxfnetten). A polyline with an x or y
// beyond MaxDxfCoordinaat (or no number) too. A byte-order mark before the first group is passed over.
void ReadDxfPolylijnen(const std::string& pad, const DxfPolylijnHandler& perPolylijn);

// What the first bytes of a file say it is: DXF text, empty (nothing but blanks and line ends), binary DXF, a DWG
// drawing, text saved in UTF-16 (its byte order mark), or something else that holds no text.
enum class DxfSoort { Tekst, Leeg, Binair, Dwg, Utf16, GeenTekst };
// Throws DxfError when the file cannot be opened or read.
DxfSoort HerkenDxfSoort(const std::string& pad);

inline constexpr const char* DxfLeegMelding = "Het dxf-bestand is leeg; er is niets ingevoerd.";
inline constexpr const char* DxfBinairMelding =
    "Dit is een binair dxf-bestand; dat kan niet worden ingelezen. Sla de tekening op als dxf-tekstbestand "
    "(ASCII) en lees dat in.";
inline constexpr const char* DxfDwgMelding =
    "Dit is een dwg-tekening, geen dxf-bestand; dat kan niet worden ingelezen. Sla de tekening in het "
    "tekenprogramma op als dxf-bestand (ASCII) en lees dat in.";

// The value of $INSUNITS in the drawing's HEADER section; 0 when it has none or the file cannot be read.
int LeesDxfInsunits(const std::string& pad);

// A drawing unit: its name in the unit list and its length in metres.
struct DxfEenheid {
    std::string naam;
    double meter = 1.0;
};
// The unit of a $INSUNITS value 1 to 24; false for 0 (no unit) and any other value.
bool DxfInsunitsEenheid(int insunits, DxfEenheid& uit);
// The text of a unit in the window's unit list: the four units the list always holds ("mm", "cm", "dm", "m") by
// their name, any other with its length in metres, such as "inch (0.0254 m)".
std::string DxfEenheidTekst(const DxfEenheid& e);
// The length in metres of a unit text of the list (the four and those of DxfEenheidTekst); 1 for any other text.
double DxfEenheidFactor(const std::string& tekst);

} // namespace qv
