// The quick update of the 3D view: the flames of the active fire worked out again on the model as it stands,
// without converting the grids, checking the model or rebuilding the scene.
#include <string>

#include "calc/afstandgeblust.h"
#include "calc/effectivedepth.h"
#include "calc/vlamdispatch.h"
#include "calc/worldtransforms.h"
#include "check/hellendegevels.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"

namespace qv {

void Tvisualform::updatesnelClick() {
    SluitHellendeGevelsAan();
    WisOpeningDebieten();
    // Each compartment of the active fire in the order of the full calculation: its burning openings and depth,
    // the distances between their flames, then the flames by the rules of the edition's year.
    for (int i = 1; i <= nractievebranden && i < static_cast<int>(actievebranden.size()); ++i) {
        // A copy: the fire chain may refill the list of names meanwhile.
        const std::string naam = actievebranden[static_cast<std::size_t>(i)];
        CalcDiepte(naam);
        BerekenAfstandGeblust(naam);
        if (rekenopties.jaartal < 2020) {
            BerekenBrandVoor2020(naam);
        } else {
            BerekenBrand2020(naam);
        }
    }
}

} // namespace qv
