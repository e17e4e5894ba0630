// Flame model dispatch: the flame model each edition chooses per opening, the builder the fire calculation really
// runs for each of them, the compartments a name selects, the capped depth of the earlier fire model, openings
// that do not burn, and degenerate input: openings without width or height and facets without area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/brandverloop.h"
#include "calc/flame_fixture.h"
#include "calc/vlamdispatch.h"
#include "calc/vlamvlakken.h"
#include "model/declaratie.h"

namespace qvtest {
namespace {

using namespace qv;

struct Soort {
    double balkon = 0.0;
    double overstek = 0.0;
    bool dakopening = false;
    bool dakraam = false;
    bool dakkapel = false;
};

struct Keuze {
    const char* versie;
    int jaartal;
    Soort soort;
    Vlammodel model;
};

// Every flame model of each edition, one case per path, and the precedence between them.
constexpr Keuze keuzes[] = {
    // From 2020 on: overhang, roof opening, window; a balcony is not looked at.
    {"NEN6068_2020", 2020, {0.0, 1.0}, Vlammodel::Overstek2020},
    {"NEN6068_2020", 2020, {1.0, 1.0}, Vlammodel::Overstek2020},
    {"NEN6068_2020", 2020, {0.0, 1.0, true}, Vlammodel::Overstek2020},
    {"NEN6068_2020", 2020, {0.0, 0.0, true}, Vlammodel::Dakopening},
    {"NEN6068_2020", 2020, {}, Vlammodel::Gevel2020},
    {"NEN6068_2020", 2020, {1.0, 0.0}, Vlammodel::Gevel2020},
    {"NEN6068_2020", 2020, {0.0, 0.0, false, true, true}, Vlammodel::Gevel2020},
    {"EC2F", 2020, {}, Vlammodel::Gevel2020},
    // Earlier editions: balcony before overhang before roof opening, roof window, dormer, forced draught, window.
    {"NEN6068_2011", 2011, {1.0, 0.0}, Vlammodel::Balkon},
    {"NEN6068_2011", 2011, {1.0, 1.0, true, true, true}, Vlammodel::Balkon},
    {"NEN6068_2011", 2011, {0.0, 1.0, true, true, true}, Vlammodel::Overstek},
    {"NEN6068_2011", 2011, {0.0, 0.0, true, true, true}, Vlammodel::Dakopening},
    {"NEN6068_2011", 2011, {0.0, 0.0, false, true, true}, Vlammodel::Dakraam},
    {"NEN6068_2011", 2011, {0.0, 0.0, false, false, true}, Vlammodel::Dakkapel},
    {"EC2F", 2007, {0.0, 0.0, false, false, true}, Vlammodel::Dakkapel},
    {"EC2F", 2007, {1.0, 0.0}, Vlammodel::Balkon},
    {"EC2G", 2007, {0.0, 1.0}, Vlammodel::Overstek},
    {"EC2F", 2007, {}, Vlammodel::EC2F},
    {"EC2G", 2007, {}, Vlammodel::EC2G},
    {"NEN6068_2011", 2011, {}, Vlammodel::Gevel},
    // Depths of 1e-12 and less count as absent; the forced-draught rules only by their whole text.
    {"NEN6068_2011", 2011, {1e-12, 1e-12}, Vlammodel::Gevel},
    {"NEN6068_2020", 2020, {0.0, 1e-12}, Vlammodel::Gevel2020},
    {"EC2F_X", 2007, {}, Vlammodel::Gevel},
    {"ec2g", 2007, {}, Vlammodel::Gevel},
};

void Zet(TOpening& o, const Soort& s) {
    o.balkon = s.balkon;
    o.overstek = s.overstek;
    o.dakopening = s.dakopening;
    o.dakraam = s.dakraam;
    o.dakkapel = s.dakkapel;
}

std::string Naam(const Keuze& c) {
    return std::string(c.versie) + " balkon " + std::to_string(c.soort.balkon) + " overstek " +
           std::to_string(c.soort.overstek) + " dakopening " + std::to_string(c.soort.dakopening) + " dakraam " +
           std::to_string(c.soort.dakraam) + " dakkapel " + std::to_string(c.soort.dakkapel);
}

// The two flames are the same: facet count, every facet and every corner point.
::testing::AssertionResult ZelfdeVlam(const TOpening& a, const TOpening& b) {
    if (a.nrvlamvlak != b.nrvlamvlak)
        return ::testing::AssertionFailure() << "nrvlamvlak " << a.nrvlamvlak << " vs " << b.nrvlamvlak;
    if (a.Zi != b.Zi || a.Xi != b.Xi || a.Toi != b.Toi || a.Tf != b.Tf)
        return ::testing::AssertionFailure() << "flame dimensions differ";
    for (int k = 0; k <= a.nrvlamvlak; ++k) {
        const TVlamvlak& v = a.Vlamvlakken[k];
        const TVlamvlak& w = b.Vlamvlakken[k];
        if (Distance(v.a, w.a) != 0.0 || Distance(v.b, w.b) != 0.0 || Distance(v.c, w.c) != 0.0 || v.atemp != w.atemp ||
            v.ctemp != w.ctemp || v.active != w.active || v.vierkant != w.vierkant)
            return ::testing::AssertionFailure() << "facet " << k << " differs";
    }
    for (int k = 1; k < 101; ++k)
        if (Distance(a.hoekpunten[k].punt, b.hoekpunten[k].punt) != 0.0 || a.hoekpunten[k].temp != b.hoekpunten[k].temp)
            return ::testing::AssertionFailure() << "corner point " << k << " differs";
    return ::testing::AssertionSuccess();
}

class FlameDispatch : public FlameTest {
protected:
    // The window of the fixture in compartment "K" with the fields the fire models read.
    static TOpening& Brandend() {
        TOpening& o = Window(3.0, 1.0);
        Tbrandruimte& b = K();
        b.bd = 10.0;
        b.bb = 10.0;
        b.opp_eff = 100.0;
        b.omtrek = 40.0;
        b.cdiepte = 6.0;
        b.aw = 3.0;
        b.awh = 3.0 * std::sqrt(1.5);
        b.PlafondOpp = 100.0;
        b.WandOpp = 110.0;
        b.Vref = 60.0;
        o.AwH = 3.0 * std::sqrt(1.5);
        o.Di = 10.0;
        o.brandend = true;
        // A through draught for the rules "EC2G", as a wind analysis with openings on opposite sides leaves it.
        windresultaat.maxinstroom = 2.0;
        windresultaat.maxstroomafstand = 10.0;
        o.EC2Muitmax = 1.0;
        // The facade leans back a little, so that the upright flame of a dormer differs from the window flame.
        gevels[1].alfa = 0.3;
        return o;
    }
    static void Regels(const Keuze& c) {
        Fresh(c.versie);
        rekenopties.versie = c.versie;
        rekenopties.jaartal = c.jaartal;
    }
    static void Bereken(int jaartal, const std::string& naam) {
        if (jaartal >= 2020)
            BerekenBrand2020(naam);
        else
            BerekenBrandVoor2020(naam);
    }
};

TEST_F(FlameDispatch, ChoosesTheFlameModelOfEachEdition) {
    for (const Keuze& c : keuzes) {
        SCOPED_TRACE(Naam(c));
        TOpening o;
        Zet(o, c.soort);
        const Vlammodel gekozen = c.jaartal >= 2020 ? KiesVlammodel2020(o) : KiesVlammodelVoor2020(o, c.versie);
        EXPECT_EQ(gekozen, c.model);
        // The choice under the rules in force is the one of their edition.
        rekenopties.versie = c.versie;
        rekenopties.jaartal = c.jaartal;
        EXPECT_EQ(KiesVlammodel(o), c.model);
    }
}

TEST_F(FlameDispatch, BuildsTheChosenFlame) {
    for (const Keuze& c : keuzes) {
        SCOPED_TRACE(Naam(c));
        Regels(c);
        TOpening& o = Brandend();
        Zet(o, c.soort);
        o.Vref = 0.0;
        TOpening voor = o;
        Bereken(c.jaartal, "K");
        ASSERT_FALSE(ernstfout) << ::testing::PrintToString(Lines());
        EXPECT_EQ(o.Vref, K().Vref);
        EXPECT_TRUE(std::isfinite(o.Zi) && std::isfinite(o.Toi)) << o.Zi << " " << o.Toi;

        // The same builder on the opening as it was, after the fire model, gives the same flame ...
        TOpening verwacht = voor;
        verwacht.Vref = K().Vref;
        TOpening raam = verwacht;
        MaakVlam(c.model, 1, verwacht);
        ASSERT_FALSE(ernstfout) << "expected";
        EXPECT_TRUE(ZelfdeVlam(o, verwacht));
        // ... and one that the plain window flame of the edition does not give.
        const Vlammodel gewoon = c.jaartal >= 2020 ? Vlammodel::Gevel2020 : Vlammodel::Gevel;
        if (c.model != gewoon) {
            MaakVlam(gewoon, 1, raam);
            ASSERT_FALSE(ernstfout) << "window";
            EXPECT_FALSE(ZelfdeVlam(o, raam));
        }
    }
}

// Every active facet of the flame spans an area between finite corners and has a unit normal.
::testing::AssertionResult GaveVlakken(const TOpening& o) {
    for (int k = 0; k <= o.nrvlamvlak; ++k) {
        const TVlamvlak& v = o.Vlamvlakken[k];
        if (!v.active) continue;
        for (const TVectorj* p : {&v.a, &v.b, &v.c})
            if (!std::isfinite(p->X) || !std::isfinite(p->Y) || !std::isfinite(p->Z))
                return ::testing::AssertionFailure() << "facet " << k << " has a corner " << Text(*p);
        const double oppervlak = VecLength(VecCross(VecSub(v.b, v.a), VecSub(v.c, v.a)));
        if (!(oppervlak >= geenvlakoppervlak))
            return ::testing::AssertionFailure() << "facet " << k << " encloses " << oppervlak << " m2";
        if (std::abs(VecLength(v.normaal) - 1.0) > 1e-9)
            return ::testing::AssertionFailure() << "facet " << k << " has the normal " << Text(v.normaal);
    }
    return ::testing::AssertionSuccess();
}

// An opening without width or height is valid input that does not flame: no builder reports an input error, the
// builders whose flame would reach to infinity (the earlier window, dormer and balcony flames and the forced-draught
// flames) leave every facet inactive, the others build a flame without empty or infinite facets, and no corner point
// lies at infinity.
TEST_F(FlameDispatch, OpeningWithoutWidthOrHeightGetsNoInfiniteFlame) {
    for (const Keuze& c : keuzes) {
        for (const bool breedte : {true, false}) {
            SCOPED_TRACE(Naam(c) + (breedte ? " wi 0" : " hi 0"));
            Regels(c);
            TOpening& o = Brandend();
            Zet(o, c.soort);
            (breedte ? o.wi : o.hi) = 0.0;
            Bereken(c.jaartal, "K");
            EXPECT_FALSE(ernstfout);
            EXPECT_EQ(Lines(), std::vector<std::string>{});
            EXPECT_EQ(nrfouten, 0);
            const bool geenVlam = c.model == Vlammodel::EC2F || c.model == Vlammodel::EC2G ||
                                  c.model == Vlammodel::Gevel || c.model == Vlammodel::Dakkapel ||
                                  c.model == Vlammodel::Balkon;
            if (geenVlam) {
                EXPECT_EQ(Active(o, o.nrvlamvlak), std::set<int>{});
            }
            EXPECT_TRUE(GaveVlakken(o));
            for (int k = 0; k < 101; ++k) {
                const TVectorj& p = o.hoekpunten[k].punt;
                EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z) &&
                            std::isfinite(o.hoekpunten[k].temp))
                    << "corner point " << k << " " << Text(p);
            }
        }
    }
}

// Flames of degenerate input leave facets without area, which are switched off: a 2020 overhang flame of no
// length (an "industrie" compartment: Xi = 1e-12) and one under a slab of no thickness (dplafond 0).
TEST_F(FlameDispatch, FacetsWithoutAreaAreSwitchedOff) {
    const struct {
        const char* wat;
        const char* soort;
        double dplafond;
        std::set<int> actief;
    } cases[] = {
        {"no length", "industrie", 0.3, {1, 6}},
        {"no slab", "brandruimte", 0.0, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wat);
        Fresh("NEN6068_2020");
        TOpening& o = Brandend();
        K().soort = c.soort;
        o.overstek = 1.0;
        o.dplafond = c.dplafond;
        BerekenBrand2020("K");
        ASSERT_FALSE(ernstfout) << ::testing::PrintToString(Lines());
        ASSERT_EQ(o.nrvlamvlak, 21);
        EXPECT_EQ(Active(o, 21), c.actief);
        EXPECT_TRUE(GaveVlakken(o));
    }
}

TEST_F(FlameDispatch, OnlyBurningOpeningsOfTheNamedCompartments) {
    for (int jaartal : {2020, 2011}) {
        SCOPED_TRACE(jaartal);
        Fresh(jaartal >= 2020 ? "NEN6068_2020" : "NEN6068_2011");
        rekenopties.versie = jaartal >= 2020 ? "NEN6068_2020" : "NEN6068_2011";
        rekenopties.jaartal = jaartal;
        TOpening& o = Brandend();
        K().alias = "groep";
        o.nrvlamvlak = 3;
        o.Vlamvlakken[2].atemp = 777.0;
        // Another name builds nothing.
        Bereken(jaartal, "X");
        EXPECT_EQ(o.nrvlamvlak, 3);
        EXPECT_EQ(o.Vlamvlakken[2].atemp, 777.0);
        // A burning opening of the compartment named by its name or its alias, in any case, gets its flame.
        for (const char* naam : {"k", "groep", "GROEP"}) {
            o.nrvlamvlak = 3;
            Bereken(jaartal, naam);
            EXPECT_EQ(o.nrvlamvlak, 14) << naam;
        }
        // An opening that does not burn keeps its facets.
        o.brandend = false;
        o.nrvlamvlak = 3;
        o.Vlamvlakken[2].atemp = 777.0;
        o.Vref = 1.0;
        Bereken(jaartal, "K");
        EXPECT_EQ(o.nrvlamvlak, 3);
        EXPECT_EQ(o.Vlamvlakken[2].atemp, 777.0);
        EXPECT_EQ(o.Vref, 1.0);
    }
}

TEST_F(FlameDispatch, EarlierFireModelGetsTheCappedDepth) {
    Fresh("NEN6068_2016");
    rekenopties.versie = "NEN6068_2016";
    rekenopties.jaartal = 2016;
    rekenopties.calc_neutraal = true; // the depth enters the burning rate with the neutral plane
    Brandend();
    Tbrandruimte& b = K();
    const auto R = [&b](double diepte) {
        double red = 0.0, Tf = 0.0, R = 0.0, R_fbc = 0.0;
        BerekenBrandverloop(b.naam, b.reductie, b.soort, b.opp_eff, b.omtrek, diepte, b.bd, b.bb, b.bH, b.wbtot, b.aw,
                            b.awh, b.Vref, red, Tf, R, R_fbc);
        return R;
    };
    // The depth must matter here, or the test below could not tell the capped depth from the stored one.
    ASSERT_GT(std::abs(R(2.0) - R(6.0)), 1e-6);
    struct Case {
        bool eff_diepte;
        double maxeffdiepte, diepte;
    } const cases[] = {{true, 2.0, 2.0}, {false, 2.0, 6.0}, {true, 8.0, 6.0}};
    for (const Case& c : cases) {
        rekenopties.eff_diepte = c.eff_diepte;
        maxeffdiepte = c.maxeffdiepte;
        BerekenBrandVoor2020("K");
        EXPECT_EQ(b.R, R(c.diepte)) << c.eff_diepte << " " << c.maxeffdiepte;
        EXPECT_EQ(b.cdiepte, 6.0);
    }
}

} // namespace
} // namespace qvtest
