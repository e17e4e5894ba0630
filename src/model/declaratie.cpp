// Definitions of the model tables and shared globals, and their start-up state (InitDeclaratie).
#include "model/declaratie.h"

#include <filesystem>
#include <system_error>

#include "model/resultatenbestand.h"
#include "model/variantregels.h"
#include "platform/os/folders.h"

namespace qv {

// Each thread_local name here is a reference, bound once per thread to a member of the model that
// GebondenModel() returns at that moment. A reference cannot be pointed elsewhere, so the thread's
// model has to be chosen before its first use of a name; choosing another one later would leave
// all these names on the earlier object.
thread_local std::vector<Tgevel>& gevels = GebondenModel().gevels;
thread_local int& nrgevels = GebondenModel().nrgevels;
thread_local OpeningTabel& openingen = GebondenModel().openingen;
thread_local int& nropeningen = GebondenModel().nropeningen;
thread_local std::vector<Tbrandruimte>& brandruimtes = GebondenModel().brandruimtes;
thread_local int& nrbrandruimten = GebondenModel().nrbrandruimten;
thread_local std::vector<Tbrandscenario>& scenarios = GebondenModel().scenarios;
thread_local int& nrscenarios = GebondenModel().nrscenarios;
thread_local std::vector<Tfiguur3D>& figuren = GebondenModel().figuren;
thread_local int& nrfiguren = GebondenModel().nrfiguren;
thread_local std::vector<Tbrandruimte>& brandruimtes2 = GebondenModel().brandruimtes2;
thread_local std::vector<Tfout>& invoerfouten = GebondenModel().invoerfouten;
thread_local int& nrinvoerfouten = GebondenModel().nrinvoerfouten;
thread_local std::vector<std::string>& actievebranden = GebondenModel().actievebranden;
thread_local int& nractievebranden = GebondenModel().nractievebranden;
thread_local std::vector<std::string>& woorden = GebondenModel().woorden;
thread_local std::vector<std::string>& woorden2 = GebondenModel().woorden2;
// Without thread_local this is a single object for the whole program, as are the other plain
// globals below; worker threads do not get their own copy.
std::vector<std::vector<std::string>> klembord;

// One element more than foutenmax, so that foutenmax itself is still a valid index.
thread_local std::array<Tfout, foutenmax + 1>& fouten = GebondenModel().fouten;
thread_local int& nrfouten = GebondenModel().nrfouten;
thread_local bool& ernstwaarschuwing = GebondenModel().ernstwaarschuwing;
thread_local bool& ernstbuitennorm = GebondenModel().ernstbuitennorm;
thread_local bool& ernstfout = GebondenModel().ernstfout;

thread_local double& maxraamhoogte = GebondenModel().maxraamhoogte;
thread_local double& maxbrandruimtehoogte = GebondenModel().maxbrandruimtehoogte;
thread_local double& maxbreedte = GebondenModel().maxbreedte;
thread_local double& maxdiepte = GebondenModel().maxdiepte;
thread_local double& maxeffdiepte = GebondenModel().maxeffdiepte;
thread_local double& maxhoogte15 = GebondenModel().maxhoogte15;
thread_local double& maxgevelhelling = GebondenModel().maxgevelhelling;
thread_local double& mingevelhelling = GebondenModel().mingevelhelling;

// Many of the start values below are assigned again by InitDeclaratie and its helpers, so a
// changed default has to be changed in both places.
bool bestandgewijzigd = false;
bool resultatenverouderd = true;
bool resultatenpassend = false;
thread_local bool& invoergewijzigd = GebondenModel().invoergewijzigd;
bool herstelpositienodig = false;
bool modelgecentreerd = false;
bool rekenthreadactief = false;
bool batchloopt = false;
bool reeksloopt = false;
bool autosave = false;
bool geenundo = false;
bool brandcomboherstellen = false;
bool achtergrondwissel = false;
bool schalingactief = false;
bool slepen = false;
bool snelbuttonszichtbaar = true;
bool wachtopupdate = false;
bool gevelsverborgen = false;
bool selectieactief = false;
bool zichthoogtegewijzigd = false;
bool brandruimtegewijzigd = false;
thread_local bool& vlamwaarneempunt = GebondenModel().vlamwaarneempunt;
bool hernoemd = false;
thread_local bool& staalvariant = GebondenModel().staalvariant;
bool rapportbezig = false;
bool alleselecteren = false;

std::string programmaversie;
std::string gebruikersmap;
std::string mrumap;
std::string instellingenbestand;
std::string invoerbestand;
std::string invoegprefix;
std::string bestandsversie;
std::string verbodentekens;
int nrverbodentekens = 0;
std::array<std::string, 10> posities;
thread_local Trekenopties& rekenopties = GebondenModel().rekenopties;
thread_local Twindresultaat& windresultaat = GebondenModel().windresultaat;
TOpties tekenopties;
TOpties tekenoptiesbewaard;
double noordhoek = 0.0;
double tekstschaal = 1.0;
double zoomstap = 0.001;
int jpegkwaliteit = 96;
TVectorj verticaal{0.0, 1.0, 0.0};
std::array<TVectorj, 5> richtingen;
std::array<int, 16> gltellers{};
TStringList glpolygonen;
TStringList glvlakken2;
TStringList glvlakken3;
TStringList glkegels;
TStringList glpolylijnen;
TStringList glreserve;
int nropeningengl = 0;
int nrgevelsgl = 0;
int nrbrandruimtengl = 0;
std::vector<TCopietjes> kopietjes;
std::vector<TCopietjes> kopietjes2;
std::vector<TCopietjes> kopietjes3;

int vorigebrandcomboindex = 0;
thread_local int& brandcomboindex = GebondenModel().brandcomboindex;
thread_local std::string& gekozenbrand = GebondenModel().gekozenbrand;
thread_local std::string& actievenamen = GebondenModel().actievenamen;
thread_local std::string& actievebrand = GebondenModel().actievebrand;

int nrnieuwegevels = 0;
int nrnieuweopeningen = 0;
int geselecteerdeopening = 0;

std::string eindmelding;
std::string foutbron;
thread_local double& zoektolerantie = GebondenModel().zoektolerantie;
int beginrij = 0;
int eindrij = 0;
int gridrij = 0;
double rekenstarttijd = 0.0;
thread_local std::string& rekensleutel = GebondenModel().rekensleutel;

// The working values of the fire chain, declared with the code that uses them. Every name of the model is defined in
// this file, so that one thread start-up sets them all: a thread's first touch of any of them sets every one.
thread_local double& vlamparameter = GebondenModel().vlamparameter;
thread_local TVectorj& waarneemnormaal = GebondenModel().waarneemnormaal;
thread_local TTesselatie& tesselatie = GebondenModel().tesselatie;
// This name and the next three refer to members inside the object that tesselatie names, not to
// copies. Assigning a whole new value to tesselatie therefore changes what they show, and they
// stay valid.
thread_local std::vector<TVectorj>& tesspunten = GebondenModel().tesselatie.tesspunten;
thread_local std::vector<Tdrieindex>& driehoeken = GebondenModel().tesselatie.driehoeken;
thread_local int& nrdriehoeken = GebondenModel().tesselatie.nrdriehoeken;
thread_local bool& tesselok = GebondenModel().tesselatie.tesselok;
thread_local std::vector<int>& brandendeopeningen = GebondenModel().brandendeopeningen;
thread_local int& nrbrandendeopeningen = GebondenModel().nrbrandendeopeningen;
thread_local std::vector<int>& brandendeopeningen2 = GebondenModel().brandendeopeningen2;
thread_local int& nrbrandendeopeningen2 = GebondenModel().nrbrandendeopeningen2;
thread_local TVisitOrderTable& balkonvolgorde = GebondenModel().balkonvolgorde;
thread_local TVisitOrderTable& overstekvolgorde = GebondenModel().overstekvolgorde;
thread_local int& totaalpunten = GebondenModel().totaalpunten;
thread_local std::string& rekenlog = GebondenModel().rekenlog;

namespace {

// The main thread sets its names at program start, before any code reads one (a compiler may move a name's first read
// above its thread start-up; worker threads do the same in BindModel).
[[maybe_unused]] const bool hoofddraadgereed = [] {
    // The value is not wanted, only the use of the name, which makes the thread bind its
    // references; the cast marks the unused result as intended.
    static_cast<void>(nrgevels);
    return true;
}();

} // namespace

// Sets the calling thread's names (BindModel calls it once the thread's model is chosen).
void RaakModelAan() {
    // The references are bound here for the rest of the thread's life. On a thread that has
    // already used one of the names this does nothing, and the names keep the model they were
    // bound to.
    static_cast<void>(nrgevels);
}
bool rekenklaar = false;
int batchstap = 0;
int nrbatchstappen = 0;
// None of the reset functions in this file assigns this value, so a number set earlier outlasts
// them.
int rekenkernen = 0;
bool batchkopschrijven = false;
// The full length is allocated at once: 4510 rows of 26 texts, 117260 in all. ResetOtherState asks
// ResetTable for the same length, which lets the rows be emptied in place.
std::vector<Treeksrij> reekstabel(reekstabelrijen);
int reeksgrootte = 0;
std::array<int, 2> reeksafmeting{};
std::array<int, 12> reekswaarden{};
int reekspositie = 0;
std::vector<Tbrandscenario> scenariosbewaard;
int rijmarkering = 0;
bool zoekveiligewaarde = false;
int startserienr = 0;
int startserierij = 0;
double laatsteautosave = 0.0;
int autosavenummer = 0;

std::array<Tgridsnapshot, 101> undoscenariogrid;
std::array<Tgridsnapshot, 101> undoopeninggrid;
std::array<Tgridsnapshot, 101> undogevelgrid;
std::array<Tgridsnapshot, 101> undobrandruimtegrid;
int undopositie = 1;
int undooudste = 1;
int undonieuwste = 1;
std::string stapbron;
std::string celnieuw0, celnieuw1, celnieuw2, celnieuw3;
std::string celoud0, celoud1, celoud2, celoud3;
std::string laatstegrid;
std::string zoekgrid;

Tmodelgrenzen modelgrenzen;
TVectorj modelmidden;
double gridstap = 0.0;
double hoeksnap = 0.0;
int muiszone = 0;
int tekenactief = 0;
TVectorj vorigerichting{1.0, 0.0, 0.0};
int bewerkopening = 0;
int bewerkgevel = 0;
double sleeprechts = 0.0;
double sleepomhoog = 0.0;
bool ctrlvast = false;
double ctrl_rechts = 0.0;
double ctrl_omhoog = 0.0;
TVectorj ctrlpunt;
// Openings by click.
double muisomhoogexact = 0.0;
int tekenbrandruimte = 0;
std::string gekozenobject;
std::string objectomschrijving;
int selectieaantal = 0;
std::string toetsgetal;
double tekenniveau = 0.0;
int actievefiguur = 0;
int schaalstap = 0;
double figuurstap = 0.0;
std::string onderleggerbestand;
double pdfdiagonaal = 0.0;

std::string jpgbestand;
std::string bmpbestand;
std::string hudtekst;
std::array<bool, 6> rapportonderdelen{};
std::vector<Tfiglijst> figuurlijst;

namespace {

// A record back in its start state; texts and rows of texts keep their storage.
template <typename T> void ClearRecord(T& record) {
    // A fresh value gives every field its default, so a field added to a record type is reset
    // without a change here.
    record = T{};
}
// This overload and the next must stay above ResetTable. Their argument types belong to namespace
// std, so a call inside that template finds only the overloads declared before it; placed lower,
// they would be passed over without an error and the general version would throw the text storage
// away.
void ClearRecord(std::string& text) {
    text.clear();
}
// A row is a std::array of texts, which the general version would replace as a whole, giving up
// the storage of its 26 texts.
void ClearRecord(Treeksrij& row) {
    for (std::string& text : row) {
        text.clear();
    }
}

// Replaces a table by `length` fresh records. A table that already has exactly that length and storage is cleared
// in place: the large fixed tables (the series table holds over 100000 texts) are not allocated anew on every call.
template <typename T, typename A> void ResetTable(std::vector<T, A>& table, std::size_t length) {
    // Capacity counts as well as length, so a table that once grew gives its memory back. A table
    // holding one placeholder in storage for one is cleared in place; after 40 facades have been
    // added its length is 41 and it takes the path below. Pointers to records survive only the
    // in-place path.
    if (table.size() == length && table.capacity() == length) {
        for (T& record : table) {
            ClearRecord(record);
        }
        return;
    }
    // The order matters: resize alone would keep the first `length` old records, and shrinking
    // before the clear would keep storage for all of them. If shrink_to_fit leaves spare capacity,
    // which it may, the next call just comes this way again.
    table.clear();
    table.shrink_to_fit();
    table.resize(length);
}

// The limits of the standard in force.
void ResetLimits() {
    // These names reach the calling thread's model only, so the limits in another thread's model
    // are not touched. They stay 0 until SetNormConstants fills them.
    maxraamhoogte = 0.0;
    maxbrandruimtehoogte = 0.0;
    maxbreedte = 0.0;
    maxdiepte = 0.0;
    maxeffdiepte = 0.0;
    maxhoogte15 = 0.0;
    maxgevelhelling = 0.0;
    mingevelhelling = 0.0;
}

// Flags and values that the start-up order does not name but whose start state is fixed.
void ResetOtherState() {
    bestandgewijzigd = false;
    herstelpositienodig = false;
    rekenthreadactief = false;
    autosave = false;
    gevelsverborgen = false;
    selectieactief = false;
    zichthoogtegewijzigd = false;
    brandruimtegewijzigd = false;
    hernoemd = false;
    staalvariant = false;
    rapportbezig = false;
    alleselecteren = false;
    // File names and the prefix given before InitDeclaratie are lost here, so they have to be set
    // after it.
    instellingenbestand.clear();
    invoerbestand.clear();
    invoegprefix.clear();
    bestandsversie.clear();
    // The assignment goes through the reference and overwrites the options inside the calling
    // thread's model; tekenopties and tekenoptiesbewaard are shared by the whole program.
    rekenopties = Trekenopties{};
    tekenopties = TOpties{};
    tekenoptiesbewaard = TOpties{};
    eindmelding.clear();
    foutbron.clear();
    zoektolerantie = 0.01;
    beginrij = 0;
    eindrij = 0;
    gridrij = 0;
    rekenstarttijd = 0.0;
    rekensleutel.clear();
    rekenklaar = false;
    batchstap = 0;
    nrbatchstappen = 0;
    batchkopschrijven = false;
    ResetTable(reekstabel, reekstabelrijen);
    reeksgrootte = 0;
    reeksafmeting.fill(0);
    reekswaarden.fill(0);
    reekspositie = 0;
    scenariosbewaard.clear();
    rijmarkering = 0;
    zoekveiligewaarde = false;
    startserienr = 0;
    startserierij = 0;
    InitVariantRegels();
    laatsteautosave = 0.0;
    autosavenummer = 0;
    gridstap = 0.0;
    hoeksnap = 0.0;
    muiszone = 0;
    tekenactief = 0;
    // A unit vector along +X instead of the zero vector, so that a reader gets a usable direction
    // before one has been stored.
    vorigerichting = TVectorj{1.0, 0.0, 0.0};
    bewerkopening = 0;
    bewerkgevel = 0;
    sleeprechts = 0.0;
    sleepomhoog = 0.0;
    ctrlvast = false;
    ctrl_rechts = 0.0;
    ctrl_omhoog = 0.0;
    ctrlpunt = TVectorj{};
    // Openings by click.
    muisomhoogexact = 0.0;
    tekenbrandruimte = 0;
    gekozenobject.clear();
    objectomschrijving.clear();
    selectieaantal = 0;
    toetsgetal.clear();
    tekenniveau = 0.0;
    schaalstap = 0;
    figuurstap = 0.0;
    onderleggerbestand.clear();
    pdfdiagonaal = 0.0;
    jpgbestand.clear();
    bmpbestand.clear();
    hudtekst.clear();
    rapportonderdelen.fill(false);
    figuurlijst.clear();
    zoekgrid.clear();
}

// The undo ring: empty snapshots, positions at slot 1, no step source.
void ResetUndo() {
    // The list holds addresses because a list of the arrays themselves would hold copies. All 101
    // slots of each ring are emptied, slot 0 included, although the positions start at 1.
    for (auto* ring : {&undoscenariogrid, &undoopeninggrid, &undogevelgrid, &undobrandruimtegrid}) {
        for (auto& slot : *ring) {
            slot.clear();
        }
    }
    undopositie = 1;
    undooudste = 1;
    undonieuwste = 1;
    for (auto* cel : {&celnieuw0, &celnieuw1, &celnieuw2, &celnieuw3, &celoud0, &celoud1, &celoud2, &celoud3}) {
        cel->clear();
    }
    laatstegrid.clear();
    stapbron.clear();
}

// The user data folder, created when missing; a failure is left to the later reads and writes in it.
void SetUserFolder() {
    gebruikersmap = os::appDataFolder() + "/dezerezoduro";
    mrumap = gebruikersmap;
    // With an error code create_directories reports a file system failure through ec instead of
    // throwing, so start-up goes on and gebruikersmap keeps its path either way. A folder that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(gebruikersmap, ec);
}

} // namespace

// Besides the calling thread's model this empties plain globals such as the copy maps and the undo
// ring, so a call on a worker thread would also wipe what the rest of the program shares. The
// limits, the calculation options and the file names stay as they are; only InitDeclaratie resets
// those.
void InitModel() {
    // Errors and their severity.
    fouten.fill(Tfout{});
    nrfouten = 0;
    ernstwaarschuwing = false;
    ernstbuitennorm = false;
    ernstfout = false;
    // This flag has no short name among the references above, so it is reached through the model
    // object.
    GebondenModel().invoerbuitennorm = false;
    ResetTable(invoerfouten, 300);
    nrinvoerfouten = 0;
    vlamwaarneempunt = false;

    // Results of the last calculation.
    windresultaat = Twindresultaat{};

    // The active fire and the selections of the 3D view.
    ResetTable(actievebranden, 1000);
    // The table keeps its 1000 elements; the count alone tells how many names are live, from index
    // 1.
    nractievebranden = 0;
    vorigebrandcomboindex = 0;
    brandcomboindex = 0;
    brandcomboherstellen = false;
    gekozenbrand.clear();
    actievenamen.clear();
    actievebrand.clear();
    nrnieuwegevels = 0;
    nrnieuweopeningen = 0;
    geselecteerdeopening = 0;
    kopietjes.clear();
    kopietjes2.clear();
    kopietjes3.clear();

    // The records: only the placeholders, no scene lists, no underlays.
    ResetTable(brandruimtes2, 300);
    // The table has 100 records while its count is 0, so none is live: LaatsteIndex gives min(0,
    // 99) = 0 and GeldigeIndex refuses index 1.
    ResetTable(figuren, 100);
    nrfiguren = 0;
    actievefiguur = 0;
    nropeningen = 0;
    nrgevels = 0;
    nrbrandruimten = 0;
    nrscenarios = 0;
    // These three must drop together with the tables. Fresh records have no scene lists, and a
    // counter left at 12 would make slots 1 to 12 pass for having them.
    nropeningengl = 0;
    nrgevelsgl = 0;
    nrbrandruimtengl = 0;
    // The length is 1 and not 0 because element 0 must exist as the placeholder; on an empty table
    // LaatsteIndex would give -1.
    ResetTable(gevels, 1);
    ResetTable(openingen, 1);
    ResetTable(brandruimtes, 1);
    ResetTable(scenarios, 1);
    // Six zeros are not the open box that VerbreedBereik starts from: widening 0..0 by 5 gives
    // 0..5, while 999..-999 gives 5..5. Code that measures the model has to open the box first.
    modelgrenzen = Tmodelgrenzen{};
    modelmidden = TVectorj{};

    ResetUndo();
}

void InitDeclaratie() {
    ResetLimits();
    ResetOtherState();
    InitResultatenState();

    programmaversie = "V7.6";
    batchloopt = false;
    slepen = false;
    noordhoek = 0.0;
    tekstschaal = 1.0;
    achtergrondwissel = false;
    resultatenverouderd = true;
    // No run has given results yet, so the two flags start opposite: outdated is true, fitting is
    // false.
    resultatenpassend = false;
    invoergewijzigd = true;
    modelgecentreerd = false;
    reeksloopt = false;

    SetUserFolder();

    jpegkwaliteit = 96;
    verbodentekens = " &%$@!()<>,.";
    // Taken from the text so that the two cannot differ; the leading blank counts too, which makes
    // 12.
    nrverbodentekens = static_cast<int>(verbodentekens.size());

    gltellers.fill(0);
    verticaal = TVectorj{0.0, 1.0, 0.0};
    snelbuttonszichtbaar = true;
    wachtopupdate = false;

    ResetTable(woorden, 500);
    ResetTable(woorden2, 500);
    // Lines and cells both run from 0 to 199, and pasted text starts at 1, so 199 lines of 199
    // cells fit. The assign also discards earlier contents and any longer size.
    klembord.assign(200, std::vector<std::string>(200));

    // Index 0 stays empty. The names run column by column from the left, each from top to bottom,
    // so the index is 3 * (column - 1) + row: the middle column's top is 3 * 1 + 1 = 4.
    posities = {"",
                "Linksboven",
                "Linksmidden",
                "Linksonder",
                "Middenboven",
                "Middenmidden",
                "Middenonder",
                "Rechtsboven",
                "Rechtsmidden",
                "Rechtsonder"};
    geenundo = false;
    // Indices 1 and 2 are opposites, as are 3 and 4; Y is 0 in each because verticaal points along
    // Y. Index 0 is a zero vector and gives no movement.
    richtingen = {TVectorj{}, TVectorj{1.0, 0.0, 0.0}, TVectorj{-1.0, 0.0, 0.0}, TVectorj{0.0, 0.0, 1.0},
                  TVectorj{0.0, 0.0, -1.0}};

    schalingactief = false;
    zoomstap = 0.001;

    // The pools hold indices of scene children, so entries left from an earlier scene would point
    // at objects that need not exist any more.
    glpolygonen.clear();
    glvlakken2.clear();
    glvlakken3.clear();
    glkegels.clear();
    glpolylijnen.clear();
    glreserve.clear();

    // An empty model: every record table holds only its placeholder.
    InitModel();
}

} // namespace qv
