// The main window: creation of the model state and the scenario grid, the hidden steel switch, reading a model
// file and the scenario look-up by grid row.
#include "app/form1.h"

#include <algorithm>
#include <array>

#include "model/declaratie.h"
#include "model/kolommen.h"
#include "model/nprreader.h"
#include "model/schaalfrm.h"
#include "platform/ui/application.h"

namespace qv {

TForm1* Form1 = nullptr;

namespace {
// Scenario grid column widths, columns 0..16.
constexpr std::array<int, 17> kScenarioColWidths = {120, 158, 78, 99, 48, 47, 47, 32, 143,
                                                    51,  339, 45, 38, 37, 37, 45, 250};
constexpr int kScenarioCols = static_cast<int>(kScenarioColWidths.size());
static_assert(kScenarioCols == TForm1::ScenarioKolommen);
} // namespace

TForm1::TForm1() : ui::Form("Form1", "NEN6068") {
    setKeyPreview(true);
    PlaatsBesturing();
    StringGrid0.setColCount(kScenarioCols);
    StringGrid0.setRowCount(30);
    StringGrid0.setFixedCols(0);
    StringGrid0.setFixedRows(1);
    StringGrid0.setDefaultRowHeight(20);
    StringGrid0.setOptions(ui::goEditing | ui::goRangeSelect | ui::goColSizing);
    for (int c = 0; c < kScenarioCols; ++c) {
        StringGrid0.setColWidth(c, kScenarioColWidths[c]);
    }
    Edit12.setReadOnly(true);
    edTime.setReadOnly(true);
    ListBox2.setVisible(false);
    Label2.setCaption("Resultaten zijn niet up-to-date");
    Button2.setVisible(false);
    Edit2.setVisible(false);
    Edit0.setVisible(false);
    Gauge1.setMinValue(0);
    Gauge1.setMaxValue(100);
    Button6.setCaption("Stop");
    Button6.setVisible(false);
    Button7.setVisible(false);
    res2file.setCaption("res_batch2csvtabel");
    res2file.setVisible(false);
    res_batch2csvregels.setCaption("res_batch2csvregels");
    res_batch2csvregels.setVisible(false);
    CheckBox2.setCaption("berekenstaal");
    CheckBox2.setVisible(false);
    CheckBox2.onClick = [this] { CheckBox2Click(); };
    vlamdoorsnijding1.setVisible(false);
    miSchalen.onClick = [this] { miSchalenClick(); };
    KoppelScenarioGrid();
    FormCreate();
}

void TForm1::PlaatsBesturing() {
    constexpr int breed = 1528;
    setClientSize(breed, 874);
    setPosition(ui::Position::MainFormCenter);

    pnlProject.setBounds(0, 0, breed, 124);
    pnlProject.setAlign(ui::Align::Top);
    pnlProject.setBevel(ui::Bevel::None);
    pnlScenarios.setBounds(0, 124, breed, 28);
    pnlScenarios.setAlign(ui::Align::Top);
    pnlScenarios.setBevel(ui::Bevel::None);
    StringGrid0.setAlign(ui::Align::Client);
    ui::Font rasterFont;
    rasterFont.size = 7;
    StringGrid0.setFont(rasterFont);

    // Project fields, each with its label on its left.
    struct Veld {
        ui::Label& label;
        const char* tekst;
        ui::Edit& edit;
        int breedte;
        int maxLengte;
    };
    const Veld velden[] = {{lblProjectnummer, "Project nummer", Edit14, 320, 115},
                           {lblProject, "Project", Edit13, 320, 115},
                           {lblVariant, "Variant", Edit15, 320, 85},
                           {lblBestand, "Bestand", Edit12, 660, 115}};
    int top = 8;
    for (const Veld& v : velden) {
        v.label.setParentControl(&pnlProject);
        v.label.setCaption(v.tekst);
        v.label.setBounds(8, top + 3, 100, 16);
        v.edit.setParentControl(&pnlProject);
        v.edit.setBounds(116, top, v.breedte, 22);
        v.edit.setMaxLength(v.maxLengte);
        top += 28;
    }
    lblMemo.setParentControl(&pnlProject);
    lblMemo.setCaption("Memo");
    lblMemo.setBounds(448, 11, 40, 16);
    Projectmemo.setParentControl(&pnlProject);
    Projectmemo.setBounds(492, 8, 284, 78);
    Label2.setParentControl(&pnlProject);
    Label2.setBounds(792, 95, 260, 16);
    Label2.setFont(ui::BoldFont(ui::clRed));

    // Progress and the Stop button stay at the right edge.
    for (ui::Control* c : {static_cast<ui::Control*>(&Button6), static_cast<ui::Control*>(&Gauge1),
                           static_cast<ui::Control*>(&edTime)}) {
        c->setParentControl(&pnlProject);
        c->setAnchors(ui::akTop | ui::akRight);
    }
    Button6.setBounds(breed - 336, 6, 80, 26);
    Button6.setFont(ui::BoldFont(ui::clRed));
    Gauge1.setBounds(breed - 248, 10, 240, 20);
    edTime.setBounds(breed - 248, 36, 240, 22);

    lblRekenscenarios.setParentControl(&pnlScenarios);
    lblRekenscenarios.setCaption("Rekenscenario's");
    lblRekenscenarios.setBounds(8, 6, 120, 16);
    lblRekenscenarios.setFont(ui::BoldFont());
}

void TForm1::FormCreate() {
    InitDeclaratie();
    staalvariant = false;
    invoergewijzigd = true;
    invoerbestand.clear();
    InitGridColumnHeaders();
    herstelpositienodig = true;
    bestandgewijzigd = false;
    ui::Application::SetTitle("Quorvane");
    setCaption("NEN 6068  Quorvane " + programmaversie);
    for (int c = 0; c < kScenarioCols; ++c) {
        StringGrid0.setCell(c, 0, c == 8 ? std::string(kopNENversie) : kolomkoppen[3][c]);
    }
    undonieuwste = 1;
    undooudste = 1;
    undopositie = 1;
    gevels.assign(1, Tgevel{});
    brandruimtes.assign(1, Tbrandruimte{});
    scenarios.assign(1, Tbrandscenario{});
    openingen.assign(1, TOpening{});
}

void TForm1::CheckBox2Click() {
    staalvariant = !staalvariant;
    if (staalvariant) {
        ui::ShowMessage("Diepte berekening in calc_driehoek aangepast!!!! PAS OP");
    }
}

void TForm1::miSchalenClick() {
    if (schaalform != nullptr) {
        schaalform->showModal();
    }
}

void TForm1::read_inputfile(const std::string& fileName, bool insert) {
    ::qv::read_inputfile(fileName, insert);
}

int ScenarioOfGridRow(int row) {
    const int n = LaatsteIndex(nrscenarios, scenarios);
    for (int i = 1; i <= n; ++i) {
        if (scenarios[i].gridindex == row) {
            return i;
        }
    }
    return 0;
}

} // namespace qv
