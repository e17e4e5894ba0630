// Fixture of the balcony, overhang and roof flame tests: a vertical facade along +X with its normal along +Z (so a
// point at (along, up, out) from a window's bottom-left corner LO lies at LO + (along, up, out)), a compartment
// with a ceiling slab and one window in it, and the set of active facets of a flame.
#pragma once

#include <set>
#include <vector>

#include "calc/fire_fixture.h"
#include "calc/vlambalkon.h"
#include "calc/vlamgevel.h"
#include "calc/vlamoverstek.h"
#include "model/declaratie.h"
#include "model/visitorder.h"

namespace qvtest {

class FlameTest : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        EarlierSwitches();
    }

    // An empty model for the next case of a table, with the switches of the fixture.
    static void Fresh(const char* regels = "NEN6068_2020") {
        Reset(regels);
        EarlierSwitches();
    }

    // Without the neutral plane (nfrac 1/3) and without the cap of the depth term.
    static void EarlierSwitches() {
        qv::rekenopties.calc_neutraal = false;
        qv::rekenopties.hin_max3 = false;
    }

    // Facade "G" from the origin 10 m along +X, 8 m high; compartment "K" with its floor at 0, bH high under a
    // 0.3 m ceiling slab, fire temperature 1100 K, burning rate R and window factor wbtot * red_factor = 1; and
    // window "w" 2 m wide and 1.5 m high whose sill lies 1 m above the floor, 2 m along: LO = (2, 1, 0), the top
    // of the window at Y 2.5. Returns the window.
    static qv::TOpening& Window(double bH, double R) {
        using namespace qv;
        AddFacade("G", 0.0, 0.0, 10.0, 0.0, 8.0);
        const int k = AddCompartment("K", {1}, 0.0, bH);
        Tbrandruimte& b = brandruimtes[k];
        b.plafond = 0.3;
        b.Tf = 1100.0;
        b.R = R;
        b.wbtot = 1.0;
        b.red_factor = 1.0;
        b.awh = 4.0;
        TOpening& o = openingen[AddWindow("w", 1, k, 2.0, 1.0, 2.0, 1.5)];
        o.bhoogte = bH + 0.3;
        o.dplafond = 0.3;
        o.AwH = 1.0;
        return o;
    }

    static qv::Tbrandruimte& K() { return qv::brandruimtes[1]; }

    // A kind of flame of window 1: what it is, the rules it is built under and how.
    struct VlamSoort {
        const char* wat;
        const char* regels;
        void (*bouw)(qv::TOpening&);
    };

    // The flames of every kind, for the tables that run each.
    static const std::vector<VlamSoort>& VlamSoorten() {
        using namespace qv;
        static const std::vector<VlamSoort> soorten = {
            {"window 2020", "NEN6068_2020", [](TOpening& o) { MaakVlamGevel2020(1, o); }},
            {"window earlier", "NEN6068_2016",
             [](TOpening& o) {
                 o.nfrac = 0.5;
                 MaakVlamGevel(1, o);
             }},
            {"balcony", "NEN6068_2016",
             [](TOpening& o) {
                 InitFacetVisitOrder();
                 o.balkon = 2.0;
                 MaakVlamBalkon(1, o);
             }},
            {"overhang earlier", "NEN6068_2016",
             [](TOpening& o) {
                 InitFacetVisitOrder();
                 o.overstek = 1.0;
                 MaakVlamOverstek(1, o);
             }},
            {"overhang 2020", "NEN6068_2020",
             [](TOpening& o) {
                 InitFacetVisitOrder2();
                 o.overstek = 1.0;
                 MaakVlamOverstek2020(1, o);
             }},
        };
        return soorten;
    }

    // Indices of the active facets 0 .. last.
    static std::set<int> Active(const qv::TOpening& o, int last) {
        std::set<int> s;
        for (int k = 0; k <= last; ++k)
            if (o.Vlamvlakken[k].active) s.insert(k);
        return s;
    }

    // The corners a, b, c of facet k are the given corner points of the flame.
    static ::testing::AssertionResult Corners(const qv::TOpening& o, int k, int a, int b, int c) {
        const qv::TVlamvlak& v = o.Vlamvlakken[k];
        const int nr[3] = {a, b, c};
        const qv::TVectorj* got[3] = {&v.a, &v.b, &v.c};
        for (int i = 0; i < 3; ++i) {
            if (qv::Distance(*got[i], o.hoekpunten[nr[i]].punt) > 1e-12)
                return ::testing::AssertionFailure()
                       << "facet " << k << " corner " << i << " is " << Text(*got[i]) << ", not point " << nr[i] << " "
                       << Text(o.hoekpunten[nr[i]].punt);
        }
        return ::testing::AssertionSuccess();
    }
};

} // namespace qvtest
