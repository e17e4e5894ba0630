// The single-compartment input window: one rectangular compartment with a row of equal openings, calculated on its
// own or handed to the series as one row; the scenario calculation writes into three of its fields.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace qv {

class TNPR : public ui::Form {
public:
    TNPR();

    // The compartment.
    ui::Label lblBreed{this, "lblBreed"};
    ui::Label lblDiep{this, "lblDiep"};
    ui::Label lblHoog{this, "lblHoog"};
    ui::Edit b_breed{this, "b_breed"}; // width, 36
    ui::Edit b_diep{this, "b_diep"};   // depth, 18
    ui::Edit b_hoog{this, "b_hoog"};   // height, 4
    ui::Label lblVentilatie{this, "lblVentilatie"};
    ui::Label lblBrandtype{this, "lblBrandtype"};
    ui::Label lblEis{this, "lblEis"};
    ui::Label lblBerekentype{this, "lblBerekentype"};
    ui::Label lblVersie{this, "lblVersie"};
    ui::Label lblIndustrie{this, "lblIndustrie"};
    ui::ComboBox ventilatiebox{this, "ventilatiebox"};   // "Eenzijdig", "Tweezijdig"
    ui::ComboBox brandtypebox{this, "brandtypebox"};     // "Volledige brand", "Gereduceerde brand"
    ui::ComboBox eisbox{this, "eisbox"};                 // requirement in minutes, "60"
    ui::ComboBox berekentypebox{this, "berekentypebox"}; // "Omhoog", "Tegenover"
    ui::ComboBox versiebox{this, "versiebox"};           // "1997", "2003"
    ui::ComboBox Industriebox{this, "Industriebox"};     // "Ja", "Nee"
    // The openings.
    ui::Label lblOBreed{this, "lblOBreed"};
    ui::Label lblOHoog{this, "lblOHoog"};
    ui::Label lblTussenafstand{this, "lblTussenafstand"};
    ui::Label lblOpgaand{this, "lblOpgaand"};
    ui::Edit o_breed{this, "o_breed"};                 // width, 2
    ui::Edit o_hoog{this, "o_hoog"};                   // height, 2
    ui::Edit o_tussenafstand{this, "o_tussenafstand"}; // spacing, 2
    ui::ComboBox opgaandbox{this, "opgaandbox"};       // "ja", "nee"
    // Distance or height, and the outputs.
    ui::Label Label15{this, "Label15"}; // "Hoogte  [m]" or "Afstand [m]", beside veiligedit
    ui::Label lblStraling{this, "lblStraling"};
    ui::Label lblStatus{this, "lblStatus"};
    ui::Edit veiligedit{this, "veiligedit"};     // observation distance or height, 1; output: the search step, "0.000"
    ui::Edit stralingedit{this, "stralingedit"}; // output: the radiation, "0.00"
    ui::Edit statusedit{this, "statusedit"};     // counter line
    // Buttons.
    ui::Button waardebtn{this, "waardebtn"};               // "Rekenwaarde", the default button
    ui::Button veiligewaardebtn{this, "veiligewaardebtn"}; // "Veilige waarde"
    ui::Button startbtn1{this, "startbtn1"};               // hidden: "Start"
    ui::Button stopbtn{this, "stopbtn"};                   // hidden at rest: "Stop"
    ui::Button checkvalues{this, "checkvalues"};           // hidden: the input check
    ui::Button Button1{this, "Button1"};                   // one single-compartment calculation
    // Menu "Scherm".
    ui::MenuItem Scherm1{this, "Scherm1", "Scherm"};
    ui::MenuItem d2{this, "d2", "Rekenscherm"};
    ui::MenuItem d1{this, "d1", "Ascii scherm"};
    ui::MenuItem d3{this, "d3", "3D view"};

    // Label15 by the calculation type.
    std::string AfstandOfHoogte() const;

    // One single-compartment calculation, waited for while the user-interface queue is served; its radiation in
    // stralingedit ("00.00").
    void Button1Click();
    // The input check: the first wrong field is reported, sets ernstfout and takes the focus.
    void checkvaluesClick();
    // The fields as row 1 of the series, calculated by the main window's series step.
    void startbtn1Click();
    void waardebtnClick();
    void veiligewaardebtnClick();
    // The inputs back after a series row; a running calculation is asked to end.
    void stopbtnClick();
    void berekentypeboxChange();
    void b_breedChange();
    void d2Click();
    void d1Click();
    void d3Click();
    void closeClick();
    void FormClose(ui::CloseAction& action);
    void FormActivate();
    // Enables or disables every input field and combo box of the window (disabled while a series row runs).
    void ZetInvoerAan(bool aan);

private:
    bool rekent_ = false; // Button1's calculation runs
};

extern TNPR* NPR;

} // namespace qv
