// Reading IFC2X3 files (STEP clear text) into the import's entity tables: the line table (one record per entity
// instance, its lines joined) and its number index, the typed tables of products, placements, points, faces and
// properties, their look-ups, the classification of the lines and the placement and face geometry.
#pragma once

#include "forms/vectorj.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// --- records -------------------------------------------------------------------------------------------------

// A point, direction or vector in file coordinates (Z up).
struct TIFCcoords {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    int IFCnr = 0;
};

// One entity instance of the data section, from its number up to its closing ';', its lines joined and its comments
// left out. The texts point into the reader's own copy of the instances, which lives until the next read; the record
// keeps positions only, so that an instance costs little beside its text.
struct TIFCline {
    // The whole line, lower-cased.
    std::string_view IFSstring() const { return {tekst, lengte}; }
    // Between the first "=" and the first "(", trimmed.
    std::string_view IFCObjectType() const { return {tekst + soortBegin, soortLengte}; }
    // Between the first "(" and the last ")", trimmed.
    std::string_view IFCObjectValue() const { return {tekst + waardeBegin, waardeLengte}; }

    const char* tekst = "";
    int IFCnr = 0;
    std::uint32_t lengte = 0;
    std::uint32_t soortBegin = 0, soortLengte = 0;
    std::uint32_t waardeBegin = 0, waardeLengte = 0;
};

// A piece of a wall's axis curve in the wall's own placement axes (millimetres): straight from `begin` to `eind`, or,
// when `zwaai` is not 0, along the arc of radius `straal` about `midden` turning through `zwaai` radians
// (anticlockwise seen from above positive).
struct TIFCAsStuk {
    TIFCcoords begin, eind, midden;
    double straal = 0.0, zwaai = 0.0;
};

// A wall's measures as the analysis of the file gives them, which a conversion may replace by what it derives from
// the wall's body (a faceted wall followed along its plan, a measured thickness); each conversion starts from these.
struct TIFCWandMaten {
    bool gezet = false;
    bool HeeftAs = false;
    TIFCcoords AsBegin, AsEind, AsLinks;
    std::vector<TIFCAsStuk> AsBoog;
    double IFCHeight = 0.0, IFCLength = 0.0, IFCWidth = 0.0;
    bool HeeftVlakken = false;
    double VlakMin = 0.0, VlakMax = 0.0;
    bool TeVeelWerk = false;
};

struct TIFCObject {
    int IFCLocalPlacementnr = 0;
    int IFCProductDefitionShapeNr = 0;
    std::string_view IFCObjectType; // the texts point into the reader's copy of the lines
    std::string_view IFCObjectName;
    double IFCHeight = 0.0;
    double IFCLength = 0.0;
    double IFCWidth = 0.0;
    std::string_view IFCLocationLine;
    int IFCLocationLineType = 0;
    int IFCnr = 0;
    std::string VeltroGevelNaam;
    int IFCClosedShellNr = 0;
    // The closed shells of every faceted brep of its body, in order (the first is IFCClosedShellNr).
    std::vector<int> IFCClosedShellNrs;
    // A window: the opening element it fills and the wall that opening voids (entity numbers, 0 when none), and the
    // corners of a box around that opening's extruded profile in world coordinates, file units (nrOpeningHoeken 0:
    // unknown); an opening whose body is made of faces has those faces' loops instead, in world coordinates.
    int IFCOpeningNr = 0;
    int IFCWandNr = 0;
    int nrOpeningHoeken = 0;
    TIFCcoords OpeningHoeken[8];
    std::vector<std::vector<TIFCcoords>> OpeningVlakken;
    // A wall with an 'Axis' curve: its ends in the wall's own placement axes, millimetres (HeeftAs false: none read).
    bool HeeftAs = false;
    TIFCcoords AsBegin, AsEind;
    // An axis that holds an arc: its pieces from AsBegin to AsEind (empty for a straight axis). Such a wall becomes
    // one facade per chord that follows it; BoogGevels then names them from the axis start to its end (the first is
    // VeltroGevelNaam), BoogPunten holds the chords' ends on the axis, world coordinates (millimetres), and BoogLinks
    // the unit vector left of the axis at each, world axes.
    std::vector<TIFCAsStuk> AsBoog;
    std::vector<std::string> BoogGevels;
    std::vector<TIFCcoords> BoogPunten, BoogLinks;
    // Its body is an extrusion (IFCHeight then holds the extruded height, after any clipping).
    bool HeeftExtrusie = false;
    // Its clipping, profile or body was left unread, or read in part, because the file's work ran out.
    bool TeVeelWerk = false;
    // A clip of its body with numbers beyond any building was left out: its height may not be clipped.
    bool KlipBuitenMaat = false;
    // A body of faces (shell, surface model, brep) whose points give a height: their z extent, millimetres.
    bool HeeftLichaamHoogte = false;
    double LichaamHoogte = 0.0;
    // The wall's two faces as offsets (millimetres) from its axis towards AsLinks, the unit vector left of the axis
    // in the wall's own axes (HeeftVlakken false: not known).
    bool HeeftVlakken = false;
    double VlakMin = 0.0, VlakMax = 0.0;
    TIFCcoords AsLinks{0.0, 1.0, 0.0, 0};
    // Set when the wall became a facade row: its axis start and end in world coordinates (millimetres) and AsLinks
    // in world axes.
    TIFCcoords WereldBegin, WereldEind, WereldLinks;
    // Its file gives no thickness that reads, and wrote one that does not (a layer or profile width "NaN").
    bool DikteOnleesbaar = false;
    // Set with them: a wall read by its faceted body whose facade runs along the file's straight axis, from its start
    // to its end, so that the file's path connections name the facade's ends as they name the axis's.
    bool AsZin = false;
    // A wall without an axis whose line comes from its placement: how far clips that take away the bottom of its
    // body raise its base above the placement, along the placement's Z axis (millimetres).
    double Opstap = 0.0;
    // The measures above as the analysis gave them (gezet false: not yet kept).
    TIFCWandMaten Gelezen;
};

struct TIFCaxis2placement3D {
    int IFCcartesianPointNr = 0;
    int IFCDirectionNr1 = 0; // Axis: the local Z
    int IFCDirectionNr2 = 0; // RefDirection: the local X
    int IFCnr = 0;
};

struct TIFCLocalPlacement {
    int IFCPrevLocalPlacementNr = 0;
    int IFCaxis2placement3Dnr = 0;
    TIFCcoords dirX, dirY, dirZ;
    TIFCcoords DeltaWC;
    TIFCcoords WC;
    bool DeltaWCdone = false;
    bool WCdone = false;
    int IFCnr = 0;
    bool OriginFound = false;
    // Its location or axes, or those of a placement it rests on, hold a number that does not read, or its world
    // position overflowed: WC and the axes are then no place (they read as the defaults).
    bool Onleesbaar = false;
};

struct TIFCReldefinesByProperties {
    int IFCnrObject = 0;
    int IFCnr = 0;
    int IFCnrPropertySet = 0;
};

struct TIFCPropertySet {
    int ObjectIFCnr = 0;
    std::string PropertySetName;
    std::string PropertyType;            // "ifcpropertyset" or "elementquantity"
    std::vector<int> PropertyListIFCnrs; // 1-based
    int nrProperties = 0;
    int IFCnr = 0;
};

struct TIFCproperty {
    std::string_view PropertyType;   // the property's argument text
    double PropertyValueFloat = 0.0; // also set for a whole-number value
    int PropertyValueInt = 0;
    std::string_view PropertyValueText;
    int PropertyValueType = 0; // 1 whole number, 2 floating point, 3 text
    int IFCnr = 0;
    bool IsLengte = false; // a length quantity, scaled to millimetres
};

struct TIFCPolyLoops {
    int IFCnr = 0;
    int nrIFCPoints = 0;
    std::vector<int> IFCPointNrs; // 1-based
    std::string_view IFCPointSet;
    double HoekHor = 0.0;
    double Hoogte = 0.0;
    double breedte = 0.0;
    bool IsWall = false;
    int CPground1IFCnr = 0;
    int CPground2IFCnr = 0;
    TIFCcoords normaal;
};

struct TIFCClosedShell {
    int IFCnr = 0;
    int nrIFCPolyLoops = 0;
    std::vector<int> IFCPolyLoopNrs; // 1-based
    std::string IFCPolyloopSet;
    // Once the faces are read, 1-based as IFCPolyLoopNrs: 1 where the face's bound runs its loop backwards (.F.).
    std::vector<char> Omgekeerd;
};

// Where a path connection meets a wall.
enum class IFCVerbindingssoort { Onbekend, Begin, Eind, Pad };

struct TIFCRelConnect {
    int IFCnr = 0;
    int IFCnr1 = 0;
    int IFCnr2 = 0;
    IFCVerbindingssoort Soort1 = IFCVerbindingssoort::Onbekend; // RelatingConnectionType: .atstart. .atend. .atpath.
    IFCVerbindingssoort Soort2 = IFCVerbindingssoort::Onbekend; // RelatedConnectionType
};

// --- tables: entry 0 stays empty, live entries are 1..count; they grow in steps without moving their entries ----

// A table of records in blocks of a fixed number of entries: growing never moves or copies an entry, and costs at
// most one partly used block. Indexed like an array; new entries are empty records.
template <class T> class TIFCTabel {
public:
    using value_type = T;
    static constexpr std::size_t Blok = 256;

    explicit TIFCTabel(std::size_t n = 0) { resize(n); }
    TIFCTabel(const TIFCTabel& ander) { *this = ander; }
    TIFCTabel& operator=(const TIFCTabel& ander) {
        if (this == &ander) return *this;
        resize(0);
        resize(ander.size());
        for (std::size_t i = 0; i < ander.size(); ++i)
            (*this)[i] = ander[i];
        return *this;
    }

    T& operator[](std::size_t i) { return blokken_[i / Blok][i % Blok]; }
    const T& operator[](std::size_t i) const { return blokken_[i / Blok][i % Blok]; }
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    // Growing makes the new entries empty; shrinking keeps the blocks for later growth.
    void resize(std::size_t n) {
        while (blokken_.size() * Blok < n)
            blokken_.push_back(std::make_unique<T[]>(Blok));
        for (std::size_t i = n_; i < n; ++i)
            (*this)[i] = T{};
        n_ = n;
    }

private:
    std::vector<std::unique_ptr<T[]>> blokken_;
    std::size_t n_ = 0;
};

// Entity number -> index of the last line with that number (0: none). Kept sparse: only numbers that occur cost
// memory. Negative numbers are not indexed.
class TIFCIndex {
public:
    int operator[](int nr) const;
    void clear();
    // Records the line; the index answers only after build().
    void add(int nr, int line);
    void build();

private:
    std::vector<std::pair<int, int>> paren_; // (number, line), sorted by number after build
    std::vector<int> dicht_;                 // dense form, used when the numbers lie close together
    bool isDicht_ = false;
};

extern TIFCTabel<TIFCline> IFCLines;
extern int nrIFCLines;
extern TIFCIndex IFCIndex;
extern TIFCTabel<TIFCcoords> IFCDirections;
extern int nrIFCDirections;
extern TIFCTabel<TIFCcoords> IFCcartesianpoints;
extern int nrIFCcartesianpoints;
extern TIFCTabel<TIFCObject> IFCObjects;
extern int nrIFCObjects;
extern TIFCTabel<TIFCaxis2placement3D> IFCAxis2Placements;
extern int nrIFCAxis2Placements;
extern TIFCTabel<TIFCLocalPlacement> IFCLocalPlacements;
extern int nrIFCLocalPlacements;
extern TIFCTabel<TIFCPolyLoops> IFCPolyLoopTable;
extern int nrIFCPolyLoopTable;
extern TIFCTabel<TIFCClosedShell> IFCClosedShells;
extern int nrIFCClosedShells;
extern TIFCTabel<TIFCReldefinesByProperties> IFCRelDefines;
extern int nrIFCRelDefines;
extern TIFCTabel<TIFCPropertySet> IFCPropertySets;
extern int nrIFCPropertySets;
extern TIFCTabel<TIFCproperty> IFCProperties;
extern int nrIFCProperties;
extern TIFCTabel<TIFCRelConnect> IFCRelConnects;
extern int nrIFCRelConnects;

// Entity numbers of points and lengths whose value could not be read, in the order met (empty after InitIFC).
extern std::vector<int> IFCOnleesbaar;

// Millimetres per length unit of the file (1 for millimetres, 1000 for metres); points and length quantities are
// scaled by it when the file is analysed.
extern double IFCLengteFactor;
// Empty when the file's length unit was read; otherwise which unit was assumed and why (Dutch, for the summary).
extern std::string IFCLengteMelding;

// --- messages ------------------------------------------------------------------------------------------------

inline constexpr const char* IFCSchemaMelding = "IFC schema is niet \"IFC2X3\"; bestand kan niet woren geïmporteerd";
inline constexpr const char* IFCGeenGegevensMelding = "geen IFC gegevens gevonden";
inline constexpr const char* IFCLeesfoutMelding = "IFC-bestand kan niet worden gelezen: ";
// Files with more entity lines than this are refused: every line costs a table entry, so the limit bounds the
// memory that a file of very many tiny lines can claim.
constexpr int MaxIFCRegels = 5000000;
// Longer entity instances are skipped, and named; so is the rest of a line that is longer (256 MB; a build option).
extern const std::size_t MaxIFCRegel;
// The size of the blocks the reader keeps the instances' text in (1 MB; a build option).
extern const std::size_t IFCRegelBlok;
inline constexpr const char* IFCTeGrootMelding = "IFC-bestand is te groot: meer dan 5000000 regels";
inline constexpr const char* IFCKringMelding =
    "kringverwijzing in de plaatsingen aangetroffen; elke plaatsing van de kring is één keer meegeteld";

// --- reader --------------------------------------------------------------------------------------------------

// Empties every table.
void InitIFC();
// To be called after entries of the tables were changed other than by this module (the look-ups rebuild their
// indexes).
void ifcTabellenGewijzigd();
// Changes with every change of the tables made through this module or announced by ifcTabellenGewijzigd.
unsigned ifcTabelversie();
// Starts the messages of an import afresh (the placement loop message is shown once per import).
void ifcNieuweImport();
// Reads the file into the line table and its index; AnalyseIFCbestand then fills the entity tables from it. False
// (tables empty, message shown) when the file cannot be read, names another schema than IFC2X3, or holds no entity
// lines. Instances that do not end on a ';' outside a string
// (read as far as they go) or are too long (skipped) are named in one message. maxRegel: the longest instance and
// line that is read (the program keeps MaxIFCRegel; tests of the limit take a smaller one, for smaller files).
bool ReadIFCbestand(const std::string& pad, std::size_t maxRegel = MaxIFCRegel);
// The entity number of a line ("#12=..." gives 12), 0 when it has none.
int IFCRegelNummer(std::string_view line);

// Look-ups: the first entry with that entity number, 0 when none.
int ZoekIFCObject(int nr);
int ZoekIFCPolyLoop(int nr);
int ZoekIFCClosedShell(int nr);
int ZoekIFCProperty(int nr);
int ZoekIFCPropertySet(int nr);
int ZoekIFCDirection(int nr);
int ZoekIFCAxis2Placement3D(int nr);
int ZoekIFCCartesianPoint(int nr);
int ZoekIFCLocalPlacement(int nr);

// --- classification -------------------------------------------------------------------------------------------

// Runs the classification, the length unit, the placements, the product properties and the faces over all lines.
void AnalyseIFCbestand();
// Keeps a wall's measures as the analysis gave them (IFCBewaarWandMaten), or puts them back (IFCHerstelWandMaten;
// false when none were kept).
void IFCBewaarWandMaten(TIFCObject& o);
bool IFCHerstelWandMaten(TIFCObject& o);
// Classifies line LineIndex into the tables it matches.
bool ReadIFCObject(int LineIndex);
void LoadIFCObjectProps();
// The shapes, materials and relations of walls and windows: axis ends, extruded height, thickness from the material
// layers or the profile, window sizes, the opening a window fills and its corners, and the wall that opening voids.
void LeesIFCVormen();
// X, Y and Z from the first three comma fields; a field that does not read leaves its coordinate as it was.
void IFCLeesCoords(std::string_view text, TIFCcoords& c);
// The reference in comma field n of the text with its brackets removed ("#" dropped); 0 when it does not read.
int IFCNummerUitLijst(std::string_view text, int n);
// The first unit of the project's unit assignment that `past` accepts; none when the file names none.
const TIFCline* IFCProjectEenheid(const std::function<bool(const TIFCline&)>& past);
// The length unit named by the project's unit assignment, in millimetres: an SI metre with any prefix, or a
// conversion-based unit through its measure with unit. 1 (millimetres) when none reads; `melding` then says why, for
// the summary, and is empty otherwise.
double IFCBepaalLengteFactor(std::string& melding);
// A length written in the file, in millimetres; false when the field does not read as a finite number.
bool IFCLengteInMm(std::string_view veld, double& mm);

// --- placements and faces --------------------------------------------------------------------------------------

// The placement's own axes, unit length and square to each other (a placement without directions keeps the file's
// axes).
void BepaalIFCAssen(TIFCLocalPlacement& placement);
// Axes from an Axis (local Z) and RefDirection (local X) direction: normalised, X made square to Z, Y = Z x X; a
// missing or zero direction gives the default axis.
void IFCAssenUitRichtingen(const TIFCcoords& as, const TIFCcoords& ref, bool heeftAs, bool heeftRef, TIFCcoords& X,
                           TIFCcoords& Y, TIFCcoords& Z);
// A vector given in the placement's axes, expressed in the axes of the file.
TIFCcoords IFCNaarOuderAssen(const TIFCLocalPlacement& ouder, const TIFCcoords& v);
// A point given in the placement's coordinates, in world coordinates: turned by its axes, moved by its WC.
TIFCcoords IFCNaarWereld(const TIFCLocalPlacement& plaatsing, const TIFCcoords& p);
void BepaalIFCDeltaWC(TIFCLocalPlacement& placement);
// World positions and world axes of all placements, composed along the parent chain (each placement once; the
// outermost placement's location counts for nothing; a chain that loops is summed once round the loop, with one
// message per import, and its placements keep their own axes).
void BepaalIFCWCAlle();
void BepaalIFCWC(TIFCLocalPlacement& placement);
void LoadIFCClosedShellProps(int CSnr);
void LoadIFCPolyLoopProps(int PLnr);
// The unit normal of a face through its loop of points, over all its points (zero when they enclose no area).
TIFCcoords IFCVlakNormaal(const std::vector<TIFCcoords>& punten);
// A faceted wall measured by its body in world coordinates (file units). Its faces are grouped into planes (normals
// within 1 degree either way, within 1 mm of each other); the wall faces are the largest plane wider and higher than
// 0.5 m and the largest such plane nearly parallel to it that faces away from it, which side either faces found
// from where the planes lie, not from the sense the faces are written in.
struct TIFCWandvlakken {
    // The centre line at the body's lowest point, between the two planes, spanning the body's extent along them.
    TIFCcoords P, Q;
    // The outward unit normal of the wall plane whose face the shell lists first.
    TIFCcoords normaal;
    double hoek = 90.0;  // slope in degrees seen from that plane's side (90 upright)
    double kier = 0.0;   // the horizontal distance between the planes at the base
    double dikte = 0.0;  // the distance between the planes, square to them
    double hoogte = 0.0; // the body's highest point above its lowest
};
// False when the shell's body has no two such planes or reaches beyond any building.
bool IFCWandvlakken(const TIFCClosedShell& schil, const TIFCLocalPlacement& pl, TIFCWandvlakken& uit);
// The same over the faces of several shells together (a body of several faceted breps), listed in their order.
bool IFCWandvlakken(std::span<const TIFCClosedShell* const> schillen, const TIFCLocalPlacement& pl,
                    TIFCWandvlakken& uit);
void LaadIFCShellLoops();
void TelIFCWandVlakken();

TIFCcoords IFCcoordsPlus(const TIFCcoords& a, const TIFCcoords& b);
TIFCcoords IFCcoordsMin(const TIFCcoords& a, const TIFCcoords& b);
TIFCcoords IFCcoordsKruis(const TIFCcoords& a, const TIFCcoords& b);
TIFCcoords IFCcoordsMaal(const TIFCcoords& a, double s);
double IFCcoordsInproduct(const TIFCcoords& a, const TIFCcoords& b);
double IFCcoordsLengte(const TIFCcoords& a);
double IFCcoordsCosHoek(const TIFCcoords& a, const TIFCcoords& b);
TIFCcoords IFCcoordsNormeer(const TIFCcoords& a);
TVectorj IFCcoordsNaarMeters(const TIFCcoords& a);
TVectorj IFCcoordsNaarModel(const TIFCcoords& a);

} // namespace qv
