// The report window: the sections of the PDF report, the model's JPEG figures with their captions and the layout
// of the figure pages; the choice of figures is kept in the figure-list file beside the model file.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/morecontrols.h"

namespace qv {

class Tprintform : public ui::Form {
public:
    Tprintform();

    // Sections of the report, on the left.
    ui::Panel pnlKeuze{this, "pnlKeuze"};
    ui::Label Label1{this, "Label1"};
    ui::CheckBox cbToelichting{this, "cbToelichting"};
    ui::CheckBox cbScenarios{this, "cbScenarios"};
    ui::CheckBox cbBrandruimten{this, "cbBrandruimten"};
    ui::CheckBox cbGevels{this, "cbGevels"};
    ui::CheckBox cbGevelopeningen{this, "cbGevelopeningen"};
    ui::CheckBox cbFiguren{this, "cbFiguren"};
    ui::Button Button1{this, "Button1"}; // "OK"
    ui::Button Button2{this, "Button2"}; // "Cancel"
    ui::Button btn_vullijst{this, "btn_vullijst"};

    // The figure panel: options on top, the list and the preview, the status bar below.
    ui::Panel panelImage{this, "panelImage"};
    ui::Panel pnlOpties{this, "pnlOpties"};
    ui::Label Label3{this, "Label3"};
    ui::CheckBox cbAlleenNieuw{this, "cbAlleenNieuw"};
    ui::Button btnSelctAll{this, "btnSelctAll"};
    ui::Label Label4{this, "Label4"};
    ui::CheckBox cbFignaam{this, "cbFignaam"};
    ui::ComboBox comboBovenschrift{this, "comboBovenschrift"};
    ui::Label Label2{this, "Label2"};
    ui::ComboBox comboFigPP{this, "comboFigPP"};
    ui::CheckBox cbFiguurlijnen{this, "cbFiguurlijnen"};
    ui::Label lblBijschrift{this, "lblBijschrift"};
    ui::Edit Edit1{this, "Edit1"}; // caption of the selected figure
    ui::StatusBar selstatusbar{this, "selstatusbar"};
    ui::CheckListBox FiguurLijst{this, "FiguurLijst"};
    ui::Panel ViewPanel{this, "ViewPanel"};
    ui::Image FiguurImage{this, "FiguurImage"};

    void FormCreate();
    // Each showing starts without a go-ahead and with the list filled afresh (when the model has a file).
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void btn_vullijstClick();
    void cbAlleenNieuwClick();
    void cbFignaamClick();
    void cbFigurenClick();
    void btnSelctAllClick();
    void FiguurLijstClick();
    void FiguurLijstKeyUp(ui::KeyEvent& key);
    void Edit1Change();
    void Button1Click();
    void Button2Click();

    // The figures-per-page choices the report can lay out.
    static bool GeldigAantalPerPagina(const std::string& tekst, int& aantal);

private:
    void PlaatsBesturing();
    void ToonAantalGeselecteerd();
    bool okGekozen_ = false; // this showing ended with OK
};

extern Tprintform* printform;

} // namespace qv
