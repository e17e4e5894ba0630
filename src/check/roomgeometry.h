// The compartment geometry builder: turns a compartment's facade ring into a closed plan outline at floor level,
// decides per wall whether its facade runs against the ring, and checks that the ring encloses a room.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/declaratie_type.h"

namespace qv {

// Builds the outline of compartment `brandruimte` (1-based) into the shared scratch polygon `tesspunten` with its
// count in the compartment's `nrpos` (0: no usable outline), and fills the ring's wall records. With rapporteer
// the findings go to the error list and the error table; without it most only keep the outline from being used.
// True only when the triangulation of the outline passes the final validation.
bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer);
// The same with the roof openings of the model given as DakopeningenVanModel() gives them, for a pass that builds
// many compartments while the openings stay as they are.
bool MaakBrandruimteGeometrie(int brandruimte, bool rapporteer, std::span<const int> dakopeningen);
// The ring of the compartment closes: it has three facades or more and the bottom edges of every two consecutive
// ones meet as the builder requires (not parallel, at an end of one of them, within both). A compartment whose ring
// does not close has no floor, no area and no fire. Reads the facades only; the builder reports why.
bool RingSluit(int brandruimte);
bool RingSluit(const Tbrandruimte& ruimte);
// The facade at ring position pos (1-based) of a closed ring runs against the ring, as the builder decides it from the
// meetings of its bottom edge with those of its neighbours (a patio's ring runs the other way round). Its flames would
// come out on the inside, and an observation point on it looks into the building.
bool RingGevelOmgekeerd(const Tbrandruimte& ruimte, int pos);
// The closed ring of a compartment (not a patio, a void or a fire over several storeys, which have their own rules)
// runs clockwise seen from above: its facades are built with their outsides towards the inside, whichever way each
// runs, so it has no fire and its facades no side to look out of.
bool RingRechtsom(const Tbrandruimte& ruimte);
// The error text of compartment `ruimte`, whose ring runs clockwise.
std::string RechtsomRingTekst(const std::string& ruimte);
// Lists every compartment (roof openings aside) whose ring runs clockwise (RingRechtsom), with ernstbuitennorm.
void MeldRechtsomGekoppeldeRingen();
// The first ring position of a closed ring whose facade runs against the ring and holds an opening between the
// compartment's levels (a connecting facade, which stands in the ring both ways, aside), with that opening in
// `opening`; 0 when there is none or the ring does not close.
int OmgekeerdeGevelMetOpening(const Tbrandruimte& ruimte, int& opening);
// The error text of facade `gevel`, which holds opening `opening` and runs against the ring of compartment `ruimte`.
std::string OmgekeerdeGevelTekst(const std::string& gevel, const std::string& opening, const std::string& ruimte);
// The compartment that the facade of `opening` belongs to: the compartment the opening names when its ring holds the
// facade, otherwise the one compartment whose ring holds it, with the facade's ring position in pos; 0 (and pos 0)
// when the facade stands in no ring or in several without the compartment named. A compartment over several storeys
// is never the answer: the run builds no ring for it.
int RuimteVanOpeningGevel(int opening, int& pos);

// While it lives, every compartment build on this thread checks its ring as the 3D view checks a chosen fire (wall
// thickness beside a connecting facade, neighbours in line, facades with openings turned against the ring, openings
// past a neighbouring facade, coinciding corners), with `gevelnamen` as the fire's facade lists (each name between
// blanks), whatever fire the 3D view chose. A run holds one for the fire of each scenario it rebuilds.
class BrandVoorRingbouw {
public:
    explicit BrandVoorRingbouw(const std::string& gevelnamen);
    ~BrandVoorRingbouw();
    BrandVoorRingbouw(const BrandVoorRingbouw&) = delete;
    BrandVoorRingbouw& operator=(const BrandVoorRingbouw&) = delete;

private:
    const std::string* vorige_;
};

// While it lives, every compartment build on this thread checks no ring for a fire, whatever fire the 3D view chose:
// for a build that only shapes an outline, such as the compartment under a roof opening when the grids are converted.
class BouwZonderBrand {
public:
    BouwZonderBrand();
    ~BouwZonderBrand();
    BouwZonderBrand(const BouwZonderBrand&) = delete;
    BouwZonderBrand& operator=(const BouwZonderBrand&) = delete;

private:
    const std::string* vorige_;
};

// The openings 1..nropeningen that are roof openings, ascending.
std::vector<int> DakopeningenVanModel();

// The triangles of the shared list fit the outline tesspunten[1..n]: every outline edge i -> next(i) lies on at
// most one triangle, no outline corner lies strictly inside a triangle, and no outline edge crosses a triangle's
// side away from the ends of both.
bool TriangulatieVolgtOmtrek(int n);

} // namespace qv
