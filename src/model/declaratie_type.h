// Record types of the model: points, facets, facades, walls, openings, compartments, scenarios, error entries,
// calculation rules, display options, underlays and the small helper records.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "forms/vectorj.h"
#include "model/lazyarray.h"

namespace qv::scene {
// A node of the scene graph that shows a model object; owned by the 3D view.
struct Node;
} // namespace qv::scene

namespace qv {

// A list of texts; the scene lists of the records and the reuse pools hold scene-object indices as decimal texts.
using TStringList = std::vector<std::string>;

// One corner point of a flame with its gas temperature (K).
struct Thoekpunt {
    TVectorj punt;
    double temp = 0.0;
};

// Corner points of a flame, used 1..100 (element 0 unused); memory only once written.
using Thoekpunten = LazyArray<Thoekpunt, 101>;

// One flat radiating facet of a flame or a construction. vierkant: the parallelogram a, b, b + c - a, c;
// otherwise the triangle a, b, c.
struct TVlamvlak {
    TVectorj a;
    TVectorj b;
    TVectorj c;
    TVectorj normaal;
    double atemp = 0.0;
    double ctemp = 0.0;
    bool vierkant = false;
    bool active = false;
    scene::Node* poly = nullptr;
    int polyGL = 0;
};

// Facets of a flame or of the constructions around an opening, indexed 0..100; memory only once written.
using Tvlamvlakken = LazyArray<TVlamvlak, 101>;
// Window facets of an opening, used 0-based with a separate count.
using TRaamvlakken = std::vector<TVlamvlak>;

// One triangle of a triangulation: corner indices in the triangulated polygon and the corner points.
struct Tdrieindex {
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    TVectorj v1;
    TVectorj v2;
    TVectorj v3;
};

// One facade, built from one row of the facade grid and completed by the geometry code.
struct Tgevel {
    bool changed = false;
    std::string name;
    bool u3d_tekenen = false;
    int gridindex = 0;
    TVectorj a;
    TVectorj b;
    TVectorj c;
    TVectorj d;
    TVectorj normaal;
    TVectorj bnormaal;
    TVectorj cuta;
    TVectorj cutb;
    TVectorj cutc;
    TVectorj cutd;
    double snijlinks = 0.0;
    double snijrechts = 0.0;
    TVectorj c2;
    TVectorj d2;
    double omhoog = 0.0;
    double breed = 0.0;
    double hoogte = 0.0;
    double alfa = 0.0;
    double afstandtotkijker = 0.0;
    TVectorj v_rechts;
    TVectorj v_omhoog;
    std::string bloknaam;
    double wanddikte = 0.0;
    bool schuingerekend = false;
    bool schilderen = false;
    bool selected = false;
    bool ramenverkeerd = false;
    bool foutonzichtbaar = false;
    bool onzichtbaar = false;
    std::string MemGridTekst;
    bool MemOk = false;
    bool dummy = false;
    bool dubbel = false;
    bool flaming = false;
    bool opkijklijn = false;
    double clinks = 0.0;
    double crechts = 0.0;
    double cmidden = 0.0;
    double zichtnivomin = 0.0;
    double zichtnivomax = 0.0;
    double zpickmin = 0.0;
    double zpickmax = 0.0;
    TStringList GLpoly;
    TStringList GLlijn;
    TStringList GLNaam;
    TStringList GLCone;
    bool VideOfDakGevel = false;
    int voorkantGL = 0;
    int achterkantGL = 0;
    int naamGL = 0;
    int omlijningGL = 0;
};

// One wall of a compartment, one per position of its facade ring.
struct TWand {
    int topvlakGL = 0;
    int wandvlakGL = 0;
    int omlijningGL = 0;
    int snijlijnGL = 0;
    int verdiepingslijnGL = 0;
    int gevelnr = 0;
    TVectorj cuta;
    TVectorj cutb;
    TVectorj cutc;
    TVectorj cutd;
    TVectorj a;
    TVectorj b;
    TVectorj c;
    TVectorj d;
    bool tekenen = false;
    bool draai = false;
    bool dummygevel = false;
    double snijlinks = 0.0;
    double snijrechts = 0.0;
    double breed = 0.0;
};

// One opening of a facade, a roof opening, a dormer or a roof window. Large: pass by reference.
struct TOpening {
    bool changed = false;
    std::string name;
    bool u3d_tekenen = false;
    bool onzichtbaar = false;
    // Flame facets, construction facets and corner points take memory only in an opening that has them: see
    // ReleaseFacetStorage (model/facetstorage.h) for when they are given back.
    Tvlamvlakken Vlamvlakken;
    int nrvlamvlak = 0;
    Tvlamvlakken ConstructieVlakken;
    int nrConstructievlak = 0;
    TRaamvlakken RaamVlakken;
    int nrRaamVlakken = 0;
    Thoekpunten hoekpunten;
    TVectorj v_omhoog;
    TVectorj v_rechts;
    TVectorj normaal;
    TVectorj normaalHor;
    TVectorj MO;
    TVectorj LO;
    TVectorj RO;
    TVectorj LB;
    TVectorj RB;
    TVectorj MM;
    TVectorj rLO;
    TVectorj rLB;
    TVectorj rRO;
    TVectorj rRB;
    double rechts = 0.0;
    double breed = 0.0;
    double nivo = 0.0;
    double topnivo = 0.0;
    double hoogte = 0.0;
    double bnivo = 0.0;
    double btopnivo = 0.0;
    double rnivo = 0.0;
    double rtopnivo = 0.0;
    double gridhoogte = 0.0;
    std::string gridbrandwerend;
    std::string gridbalkon;
    double omhoog = 0.0;
    double warehoogte = 0.0;
    double alfa = 0.0;
    double sinalfa = 0.0;
    double cos_alfa = 0.0;
    double wareomhoog = 0.0;
    double Ri = 0.0;
    double Pvi = 0.0;
    double Xi = 0.0;
    double Zi = 0.0;
    double Toi = 0.0;
    double Tf = 0.0;
    double Di = 0.0;
    double wi_ori = 0.0;
    double wi = 0.0;
    double hi = 0.0;
    double bi = 0.0;
    double AwH = 0.0;
    double nfrac = 0.0;
    double inuitflow = 0.0;
    bool selected = false;
    bool dakopening = false;
    bool dakkapel = false;
    bool dakraam = false;
    bool flaming = false;
    bool brandend = false;
    bool doorlopend = false;
    int number = 0;
    int gridindex = 0;
    int Oindex = 0;
    std::string g_name;
    std::string b_name;
    std::string scen_naam;
    std::string ActieveBrand;
    int g_index = 0;
    int b_index = 0;
    int DakopeningB_index = 0;
    std::vector<TVectorj> posarr;
    std::vector<Tdrieindex> Triangle;
    int nrTriangle = 0;
    int AantalGevels = 0;
    double brandwerend = 0.0;
    double balkon = 0.0;
    double overstek = 0.0;
    double dplafond = 0.0;
    double bhoogte = 0.0;
    double balkonMem = 0.0;
    std::array<double, 6> stap{}; // 0..5
    bool enkelzijdig = false;
    bool enkel_aangepast = false;
    bool rechtsbrandwerend = false;
    bool tekenen = false;
    bool semiopening = false;
    bool schilderen = false;
    // [1..12][1..3]: pressure coefficient, discharge coefficient, flow (kg/s) per wind direction.
    std::array<std::array<double, 4>, 13> EC2wind{};
    double EC2Muitmax = 0.0;
    double dakoppervlak = 0.0;
    double dakomtrek = 0.0;
    double Vref = 0.0;
    std::string MemGridTekst;
    bool MemOk = false;
    TStringList GLpoly;
    TStringList GLlijn;
    TStringList GLNaam;
    TStringList GLCone;
    double VlamStartY = 0.0;
    double VlamTipY = 0.0;
    double dTdH = 0.0;
    int OmlijningGL = 0;
    int SpiegelNaamGL = 0;
    int NaamGL = 0;
    int snijlijnGL = 0;
    bool AchterSemi = false;
    double Allnodig = 0.0;
};

// One fire compartment; "#" in naam separates a main compartment from a sub-compartment.
struct Tbrandruimte {
    bool changed = false;
    bool brandend = false;
    bool onzichtbaar = false;
    bool concaaf = false;
    bool u3d_tekenen = false;
    int u3d_g_count = 0;
    int u3d_o_count = 0;
    int u3d_balkon_count = 0;
    int u3d_dakkapel_count = 0;
    int aantalvlak = 0;
    int gridindex = 0;
    int index = 0;
    double bd = 0.0;
    double bb = 0.0;
    double Vref = 0.0;
    double plafond = 0.0;
    double bH = 0.0;
    double wbtot = 0.0;
    double nivo = 0.0;
    double topnivo = 0.0;
    bool reductie = false;
    bool schilderen = false;
    bool ActieveDakopeningen = false;
    double R = 0.0;
    double R_fbc = 0.0;
    double Tf = 0.0;
    // The fire model gave Tf and R in the latest build of a fire: false for a compartment that was not built as a
    // fire, or whose build stopped before its fire model (a patio or void chosen as the fire, a ring without fire).
    bool brandmodel = false;
    double red_factor = 0.0;
    double cdiepte = 0.0;
    double aw = 0.0;
    double awh = 0.0;
    double neutraal = 0.0;
    std::string naam;
    std::string samenstelling;
    std::string bloknaam;
    std::string soort;
    std::string alias;
    double opp = 0.0;
    double opp_eff = 0.0;
    double omtrek = 0.0;
    double PlafondOpp = 0.0;
    double WandOpp = 0.0;
    double VideOpp = 0.0;
    double Videperc1 = 0.0;
    double Videperc2 = 0.0;
    double AwDak = 0.0;
    double h_law = 0.0;
    std::vector<TWand> wanden;
    int vloervlakGL = 0;
    int dakvlakGL = 0;
    int naamGL = 0;
    int nrblokgevels = 0;
    std::vector<int> blokgevels;
    int nrpos = 0;
    std::vector<TVectorj> Posarr;
    std::vector<TVectorj> PosarrOut;
    std::vector<TVectorj> PosarrIn;
    int PosarrNr = 0;
    int PosarrNrOut = 0;
    std::vector<int> vides;
    int nrVides = 0;
    std::vector<int> wintertuinen;
    int nrWintertuinen = 0;
    std::vector<int> CombiBranden;
    int nrCombiBranden = 0;
    bool DakCompartiment = false;
    double aftreklengte = 0.0;
    std::string MemGridtekst;
    bool MemOk = false;
    bool combibrandend = false;
    int combibrandnr = 0;
    bool gesloten = false;
};

// One row of the scenario grid.
struct Tbrandscenario {
    bool changed = false;
    bool onzichtbaar = false;
    std::string commentaar;
    std::string naam;
    std::string brandruimte;
    std::string opening;
    std::string positie;
    std::string versie;
    std::string toelichting;
    double rechts = 0.0;
    double omhoog = 0.0;
    double terug = 0.0;
    double hoek = 0.0;
    double resultaat = 0.0;
    // The fire compartment's figures as the row shows them; NaN where its cell is empty (the run computed none).
    double Tf = 0.0;
    double R = 0.0;
    double cdiepte = 0.0;
    double neutraal = 0.0;
    double opp = 0.0;
    double opp_eff = 0.0;
    // The run gave only a verdict and no number: `resultaat` 999 as for no result, `commentaar` the verdict.
    bool alleenoordeel = false;
    TVectorj obs;
    TVectorj normaal;
    bool tegenover = false;
    bool SemiDicht = false;
    int gridindex = 0;
    std::string MemGridTekst;
    int coneGL = 0;
    int lijnGL = 0;
    int naamGL = 0;
    int spiegelnaamGL = 0;
};

// One entry of an error table: the message and two sets of 1-based object indices (0 for none).
struct Tfout {
    std::string tekst;
    int opening = 0;
    int gevel = 0;
    int brandruimte = 0;
    int scenario = 0;
    int opening2 = 0;
    int gevel2 = 0;
    int brandruimte2 = 0;
    int scenario2 = 0;
};

// The calculation rules in force.
struct Trekenopties {
    int jaartal = 0;
    std::string versie;
    bool calc_neutraal = false;
    bool eff_diepte = false;
    bool hin_max3 = false;
    bool Lawmodel = false;
    bool semidicht = false;
};

// Result of the wind analysis of the forced-draught rules: per wind direction 1..12 (element 0 unused) the total
// inflow through the burning openings (kg/s) and the inflow-weighted mean distance from the inflow to the outflow
// openings (m), and the largest of each over the directions.
struct Twindresultaat {
    std::array<double, 13> instroom{};
    std::array<double, 13> stroomafstand{};
    double maxinstroom = 0.0;
    double maxstroomafstand = 0.0;
};

// Display and drawing options of the 3D view.
struct TOpties {
    bool openingnamen = false;
    bool gevelnamen = false;
    bool scenarionamen = false;
    bool scenariopunten = false;
    bool brandplafond = false;
    bool plafonds = false;
    bool assenkruis = false;
    bool noordpijl = false;
    bool achtergrondkleur = false;
    bool statuszichtbaar = false;
    double openingtekstschaal = 0.0;
    double scentekstschaal = 0.0;
    double geveltekstschaal = 0.0;
    double kegelschaal = 0.0;
    bool geveltekenen = false;
    bool ramentekenen = false;
    bool brandwand = false;
    bool wanden = false;
    bool hulplijnen = false;
    bool snapgrid = false;
    bool snaphoek = false;
    std::string zender;
};

// One underlay picture placed in the model (floor plan or facade elevation).
struct Tfiguur3D {
    std::string bitmapnaam;
    double bitmap_xsize = 0.0;
    double bitmap_ysize = 0.0;
    double bitmap_xscale = 0.0;
    double bitmap_yscale = 0.0;
    double Ox = 0.0;
    double Oy = 0.0;
    double w1x = 0.0;
    double w1y = 0.0;
    double b1x = 0.0;
    double b1y = 0.0;
    double w2x = 0.0;
    double w2y = 0.0;
    double b2x = 0.0;
    double b2y = 0.0;
    double w3x = 0.0;
    double w3y = 0.0;
    double b3x = 0.0;
    double b3y = 0.0;
    double scx = 0.0;
    double scy = 0.0;
    double width = 0.0;
    double height = 0.0;
    double hoek = 0.0;
    std::string naam;
    double nivo = 0.0;
    bool IsPDF = false;
    bool IsPlattegrond = false;
    std::string gevelnaam;
    int gevelIndex = 0;
    std::string origevelnaam;
    int oriGevelIndex = 0;
    TVectorj up;
    TVectorj normaal;
    TVectorj pos;
};

// Input and result of the single-compartment calculation.
struct TNPRinvoer {
    double brandbreedte = 0.0;
    double branddiepte = 0.0;
    double brandhoogte = 0.0;
    int ventilatie = 0;
    bool gereduceerd = false;
    bool omhoog = false;
    int WBOeis = 0;
    int NENversie = 0;
    double openingbreedte = 0.0;
    double openinghoogte = 0.0;
    double tussenafstand = 0.0;
    bool opgaand = false;
    double obsafstand = 0.0;
    double resultaat = 0.0;
    std::string soort;
};

// One entry of the report's figure list.
struct Tfiglijst {
    std::string bijschrift;
    std::string bestand;
    std::string select;
};

// One row of a grid's undo snapshot: the texts of columns 0..ColCount (the last one past the grid's end).
using tgridundo = std::vector<std::string>;

// One grid's undo snapshot: RowCount + 2 rows. The rows are immutable once stored and shared between snapshots,
// so a step that changes one cell of a large grid costs one new row and a table of pointers.
class Tgridsnapshot {
public:
    using Row = std::shared_ptr<const tgridundo>;
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    void clear() { rows_.clear(); }
    const tgridundo& operator[](size_t i) const { return *rows_[i]; }
    const tgridundo& back() const { return *rows_.back(); }
    const Row& row(size_t i) const { return rows_[i]; }
    std::vector<Row>& rows() { return rows_; }

private:
    std::vector<Row> rows_;
};

// One entry of the index maps used when facades are copied with their openings.
struct TCopietjes {
    int oldindex = 0;
    int copyindex = 0;
    int dakbrandindex = 0;
};

// A point of a polygon being triangulated, with its angle.
struct Ttessel {
    int i = 0;
    double hoek = 0.0;
    TVectorj v;
};
using Tindexarr = std::vector<Ttessel>;

} // namespace qv
