// The model object: every table, flag and working value the calculation chain reads or writes, from the rebuild of a
// compartment to the radiation sum. The main window has one instance; a worker of a parallel run has its own copy.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/declaratie_type.h"
#include "model/visitorder.h"
#include "platform/os/largetable.h"

namespace qv {

// The opening table runs to tens of megabytes in large models: it lives on huge pages.
using OpeningTabel = std::vector<TOpening, os::LargeTableAllocator<TOpening>>;

// Capacity of the error table: entries 1..foutenmax (element 0 unused).
inline constexpr int foutenmax = 1001;

// The triangulation of one plan polygon, read by the areas, the depth and the point-in-floor tests after the call.
struct TTesselatie {
    // The polygon to triangulate, points from 1; filled by the polygon builders.
    std::vector<TVectorj> tesspunten;
    // The triangles, from 1; grows by 100 entries when full.
    std::vector<Tdrieindex> driehoeken;
    // Number of triangles; callers set it to 0 before a triangulation.
    int nrdriehoeken = 0;
    // Success mark; callers set it before a triangulation; cleared when the triangle list cannot grow.
    bool tesselok = true;
};

// The rows of a scenario grid, row 0 the header, as plain texts.
using TGridrijen = std::vector<std::vector<std::string>>;

struct Tmodel {
    // Record tables: element 0 is an empty placeholder, live elements are 1..count.
    std::vector<Tgevel> gevels = std::vector<Tgevel>(1);
    int nrgevels = 0;
    OpeningTabel openingen = OpeningTabel(1);
    int nropeningen = 0;
    std::vector<Tbrandruimte> brandruimtes = std::vector<Tbrandruimte>(1);
    int nrbrandruimten = 0;
    std::vector<Tbrandscenario> scenarios = std::vector<Tbrandscenario>(1);
    int nrscenarios = 0;
    std::vector<Tfiguur3D> figuren;
    int nrfiguren = 0;
    std::vector<Tbrandruimte> brandruimtes2;
    std::vector<Tfout> invoerfouten;
    int nrinvoerfouten = 0;
    std::vector<std::string> actievebranden;
    int nractievebranden = 0;
    std::vector<std::string> woorden;
    std::vector<std::string> woorden2;

    // Error table and severity flags.
    std::array<Tfout, foutenmax + 1> fouten;
    int nrfouten = 0;
    bool ernstwaarschuwing = false;
    bool ernstbuitennorm = false;
    bool ernstfout = false;
    // A finding of the last conversion of the grids put the model outside the standard (or exceeded a limit): the
    // checks of a run start with cleared flags and never convert again, so every row's verdict asks this.
    bool invoerbuitennorm = false;

    // Limits of the standard edition in force.
    double maxraamhoogte = 0.0;
    double maxbrandruimtehoogte = 0.0;
    double maxbreedte = 0.0;
    double maxdiepte = 0.0;
    double maxeffdiepte = 0.0;
    double maxhoogte15 = 0.0;
    double maxgevelhelling = 0.0;
    double mingevelhelling = 0.0;

    // Options, flags and the active fire of a calculation.
    Trekenopties rekenopties;
    Twindresultaat windresultaat;
    bool invoergewijzigd = true;
    bool vlamwaarneempunt = false;
    bool staalvariant = false;
    int brandcomboindex = 0;
    std::string gekozenbrand;
    std::string actievenamen;
    std::string actievebrand;
    double zoektolerantie = 0.01;
    std::string rekensleutel;

    // Working values of the fire chain.
    double vlamparameter = 0.0;
    TVectorj waarneemnormaal;
    TTesselatie tesselatie;
    std::vector<int> brandendeopeningen;
    int nrbrandendeopeningen = 0;
    std::vector<int> brandendeopeningen2;
    int nrbrandendeopeningen2 = 0;
    TVisitOrderTable balkonvolgorde{};
    TVisitOrderTable overstekvolgorde{};
    int totaalpunten = 0;
    std::string rekenlog;

    // A worker's copy: it runs without windows. Its scenario grid is `scenariogrid` (read by the scenario conversion,
    // written by the run) and the messages meant for the error list go to `foutlijst`.
    bool werkkopie = false;
    TGridrijen scenariogrid;
    std::vector<std::string> foutlijst;
};

// The main window's model.
Tmodel& Hoofdmodel();

// The model the calling thread works on: the main window's model unless the thread bound another before it touched
// any model value (BindModel).
Tmodel& GebondenModel();

// Binds m to the calling thread. Only a thread that has not yet touched a model value can be bound, and only once:
// a worker does it first thing and keeps m for its life. Returns false when it came too late.
bool BindModel(Tmodel& m);

// A worker's copy of bron: the same tables and values, marked as a copy, with the given scenario grid rows.
Tmodel RekenKopie(const Tmodel& bron, TGridrijen scenariogrid);

} // namespace qv
