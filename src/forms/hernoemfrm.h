// The rename dialog: gives one facade or one compartment a new name and carries it into every reference by name.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qv {

class Thernoembrandform : public ui::Form {
public:
    Thernoembrandform();

    ui::Label Label1{this, "Label1"}; // "Huidige naam"
    ui::Label Label2{this, "Label2"}; // "Nieuwe naam"
    ui::Edit edHuidignaam{this, "edHuidignaam"};
    ui::Edit edNewnaam{this, "edNewnaam"};
    // Which kind of object gets the new name: "brandruimte" (item 0) or "gevel" (item 1); never shown.
    ui::ComboBox cbotype{this, "cbotype"};
    ui::Button Button1{this, "Button1"}; // "Ok"
    ui::Button Button2{this, "Button2"}; // "Cancel"

    void FormActivate();
    // Renames; closes on success, otherwise puts the current name back into the new-name field.
    void Button1Click();
    void Button2Click();
};

extern Thernoembrandform* hernoembrandform;

} // namespace qv
