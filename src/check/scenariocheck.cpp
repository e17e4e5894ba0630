// The scenario check: every field is tested on its own, in a fixed order, and each finding is reported.
#include "check/scenariocheck.h"

#include <string>

#include "model/checkreport.h"
#include "model/declaratie.h"
#include "model/fouten.h"
#include "model/gridchecks.h"
#include "model/normversie.h"
#include "model/texthelpers.h"

namespace qv {

namespace {

const std::string versielijst = " NEN6068_2020 NEN6068_2016 NEN6060_INDUSTRIE NEN6060_OVERIG NEN6058 NEN6058_COMPACT";

void MeldScenariocheck(const std::string& tekst, int scenario) {
    MeldTekstOnce(tekst, scenariochecklimiet, scenario, 0, 0, 0);
}

} // namespace

void CheckScenario(int scenario) {
    if (!GeldigeIndex(scenario, nrscenarios, scenarios)) {
        return;
    }
    const Tbrandscenario& s = scenarios[scenario];
    if (s.brandruimte.empty() && s.opening.empty()) {
        return;
    }

    // Whole names only: a part of a position's name ("boven") is no position.
    if (!IsPositie(s.positie)) {
        ernstfout = true;
        MeldScenariocheck(PositieFoutTekst(s.positie, s.naam, s.gridindex), scenario);
    }

    // Whole editions only, as the window's check: two editions in one cell would mix their rules and limits.
    if (!IsEditie(UpperCase(s.versie))) {
        ernstbuitennorm = true;
        MeldScenariocheck("Versie  " + s.versie + "  bestaat niet. Maak een keuze uit " + versielijst +
                              " evt. aangevuld met SEMI",
                          scenario);
    }

    bool viaAlias = false;
    if (!s.brandruimte.empty() && FindBrandruimteByName(s.brandruimte, viaAlias) == 0) {
        ernstbuitennorm = true;
        MeldScenariocheck("Brandruimte  " + s.brandruimte + "  bestaat niet ..", scenario);
    }

    if (FindOpeningByName(s.opening) < 1 && !BevatTekst(s.opening, "staal")) {
        ernstfout = true;
        MeldScenariocheck("Opening  " + s.opening + "  bestaat niet ..", scenario);
    }
}

} // namespace qv
