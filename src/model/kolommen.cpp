// Column tables of the model grids and the maps from the value positions of a model file to grid columns; the
// scenario columns of a model file depend on its version line.
#include "model/kolommen.h"

#include <initializer_list>

#include "model/declaratie.h"

namespace qv {

std::array<std::array<std::string, 26>, 8> kolomkoppen;
std::array<int, 26> kolomindex0{};
std::array<int, 26> kolomindex1{};
std::array<int, 26> kolomindex2{};
std::array<int, 26> kolomindex3{};

const std::array<const char*, 10> koppenopeningen = {
    "naam", "Re", "Omh", "B", "H", "opg./type", "gevel/omhullende", "brandruimte", "brandw/dicht", "balkon"};
const std::array<const char*, 9> koppengevels = {"Naam",   "LO_X",     "LO_Y",   "RO_X",     "RO_Y",
                                                 "Hoogte", "Hoek hor", "Omhoog", "Wanddikte"};
const std::array<const char*, 11> koppenbrandruimten = {
    "Naam",  "Breed",    "Diep",      "Hoog",          "Gered.",           "Nivo",
    "Soort", "wbdbo/qm", "d.plafond", "Samenstelling", "Gekoppelde gevels"};

namespace {

using NamenKolommen = std::initializer_list<const char*>;

const NamenKolommen kBrandruimten = {
    "naam", "breed", "diep", "hoog", "gered", "nivo", "a_vert", "vuurb", "d.plafond", "samen", "Gekoppelde gevels"};
const NamenKolommen kGevelsKolommen = {"naam", "lo_x", "lo_y", "ro_x", "ro_y", "hoogte", "hoek hor", "omhoog", "blok"};
const NamenKolommen kOpeningenKolommen = {"naam",    "rechts", "omhoog",      "breedte",  "hoogte",
                                          "opgaand", "gevel",  "brandruimte", "blokkade", "balkon"};
const NamenKolommen kScenarios = {"calc_nr",
                                  "brandruimte",
                                  "gevelopening",
                                  "Observatie_pos",
                                  "rechts",
                                  "omhoog",
                                  "terug",
                                  "hoek",
                                  "Versie NEN6068",
                                  "kW/m2",
                                  "Commentaar",
                                  "Tf",
                                  "R",
                                  "Deff",
                                  "Hn",
                                  "Opp",
                                  "Toelichting"};

// Writes the names into the table from index `eerste` on and clears every later place.
void Vul(std::array<std::string, 26>& tabel, int eerste, NamenKolommen namen) {
    for (auto& t : tabel) {
        t.clear();
    }
    int i = eerste;
    for (const char* n : namen) {
        tabel[i++] = n;
    }
}

// The scenario value positions of a model file with the given version line.
NamenKolommen ScenarioBestandsKolommen(const std::string& versie) {
    static const NamenKolommen kVoorV33 = {"calc_nr", "brandruimte", "gevelopening", "Observatie_pos",
                                           "rechts",  "omhoog",      "kW/m2"};
    static const NamenKolommen kV33 = {"calc_nr", "brandruimte", "gevelopening", "Observatie_pos", "rechts",
                                       "omhoog",  "terug",       "kW/m2",        "Commentaar"};
    static const NamenKolommen kV33j = {"calc_nr", "brandruimte", "gevelopening", "Observatie_pos", "rechts",
                                        "omhoog",  "terug",       "hoek",         "kW/m2"};
    static const NamenKolommen kV33s = {"calc_nr",        "brandruimte", "gevelopening", "Observatie_pos",
                                        "rechts",         "omhoog",      "terug",        "hoek",
                                        "Versie NEN6068", "kW/m2",       "Commentaar"};
    // Plain code-unit comparison, as the version texts are ASCII.
    if (versie >= "versie:V33z") {
        return kScenarios;
    }
    if (versie >= "versie:V33s") {
        return kV33s;
    }
    if (versie >= "versie:V33j") {
        return kV33j;
    }
    if (versie >= "versie:V33") {
        return kV33;
    }
    return kVoorV33;
}

// Builds one map: position k of the file table goes to the first column of the current table with that name.
// A name that is not found gives 26 for the input grids and leaves the scenario map's entry as it was.
void MaakIndex(std::array<int, 26>& index, const std::array<std::string, 26>& bestand,
               const std::array<std::string, 26>& huidig, bool invoergrid) {
    for (int k = 1; k < 26 && !bestand[k].empty(); ++k) {
        int gevonden = -1;
        for (int j = 0; j < 26; ++j) {
            if (huidig[j] == bestand[k]) {
                gevonden = j;
                break;
            }
        }
        if (gevonden >= 0) {
            index[k] = gevonden;
        } else if (invoergrid) {
            index[k] = 26;
        }
    }
}

} // namespace

void InitGridColumnHeaders() {
    Vul(kolomkoppen[0], 1, kBrandruimten);
    Vul(kolomkoppen[1], 1, kGevelsKolommen);
    Vul(kolomkoppen[2], 1, kOpeningenKolommen);
    Vul(kolomkoppen[3], 0, kScenarios);

    Vul(kolomkoppen[7], 1, ScenarioBestandsKolommen(bestandsversie));
    Vul(kolomkoppen[4], 1, kBrandruimten);
    Vul(kolomkoppen[5], 1, kGevelsKolommen);
    Vul(kolomkoppen[6], 1, kOpeningenKolommen);

    for (int k = 1; k < 26; ++k) {
        kolomindex0[k] = 26;
    }
    MaakIndex(kolomindex0, kolomkoppen[7], kolomkoppen[3], false);
    MaakIndex(kolomindex1, kolomkoppen[6], kolomkoppen[2], true);
    MaakIndex(kolomindex2, kolomkoppen[5], kolomkoppen[1], true);
    MaakIndex(kolomindex3, kolomkoppen[4], kolomkoppen[0], true);
}

} // namespace qv
