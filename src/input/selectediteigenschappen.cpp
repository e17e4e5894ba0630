// The bulk editing window's property, standard-frame and observation-point panels and their operations.
#include "forms/selecteditfrm.h"

namespace qv {

void Tselecteditform::PlaatsEigenschappenpanelen() {}

void Tselecteditform::KoppelEigenschappenpanelen() {}

// Temporary stand-ins until the property part lands.
void Tselecteditform::RadioButton6Click() {
    ZetPanelen();
}
void Tselecteditform::brand_comboChange() {}
void Tselecteditform::gevel_comboChange() {}
void Tselecteditform::opgaand_comboChange() {}
void Tselecteditform::cb_omhoogClick() {}
void Tselecteditform::btn_selectallClick() {}
void Tselecteditform::btn_verwijderscenarioClick() {}
bool Tselecteditform::ControleerInstellen(const std::vector<int>&) {
    return true;
}
void Tselecteditform::InstellenToepassen(const std::vector<int>&) {}
void Tselecteditform::KozijnToepassen(const std::vector<int>&) {}
bool Tselecteditform::ControleerObservatiepuntenToevoegen(const std::vector<int>&) {
    return true;
}
void Tselecteditform::ObservatiepuntenToevoegen(const std::vector<int>&) {}
void Tselecteditform::ObservatiepuntenVerwijderen(const std::vector<int>&) {}

} // namespace qv
