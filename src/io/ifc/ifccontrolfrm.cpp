// The IFC control window: its layout, the conversion it runs for the import command, the completion and the abort
// question when it is closed early.
#include "forms/ifccontrolfrm.h"

#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "io/ifc/ifcwanden.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

namespace {

// "kop:" and at most `max` walls by entity number, name and reason, then how many more; nothing when none.
std::string Wandlijst(const char* kop, const std::vector<int>& nrs, const std::vector<std::string>& waarom,
                      std::size_t max, const char* scheiding) {
    if (nrs.empty()) return {};
    std::string tekst = kop;
    for (std::size_t i = 0; i < nrs.size() && i < max; ++i) {
        tekst += scheiding + ("#" + std::to_string(nrs[i]));
        if (i < waarom.size()) tekst += " " + waarom[i];
    }
    if (nrs.size() > max) tekst += scheiding + ("en " + std::to_string(nrs.size() - max) + " meer");
    return tekst;
}

// "3 wanden zijn gevels geworden" (with the curved walls among them and their facades), the length unit assumed
// when the file's did not read, and, when walls gave no facade or kept their unclipped height for lack of work, or
// windows would give no opening, their entity numbers, names and reasons.
std::string Samenvatting(const IfcWandenUitkomst& u) {
    constexpr std::size_t MaxGenoemd = 10;
    std::string tekst =
        std::to_string(u.gevelrijen) + (u.gevelrijen == 1 ? " wand is gevel geworden" : " wanden zijn gevels geworden");
    if (u.boogwanden > 0)
        tekst += " (" + std::to_string(u.boogwanden) + (u.boogwanden == 1 ? " gebogen wand" : " gebogen wanden") +
                 " als " + std::to_string(u.booggevels) + " gevels)";
    if (!IFCLengteMelding.empty()) tekst += "; " + IFCLengteMelding;
    if (!u.overgeslagen.empty())
        tekst += "; " + Wandlijst("overgeslagen wanden:", u.overgeslagen, u.waarom, MaxGenoemd, " ");
    if (!u.nietBijgesneden.empty())
        tekst +=
            "; " + Wandlijst("hoogte niet bijgesneden:", u.nietBijgesneden, u.nietBijgesnedenWaarom, MaxGenoemd, " ");
    // Points and lengths that did not read, each entity once, with its kind.
    std::vector<int> onleesbaar;
    for (int nr : IFCOnleesbaar)
        if (std::find(onleesbaar.begin(), onleesbaar.end(), nr) == onleesbaar.end()) onleesbaar.push_back(nr);
    if (!onleesbaar.empty()) {
        tekst += "; onleesbare waarden:";
        for (std::size_t i = 0; i < onleesbaar.size() && i < MaxGenoemd; ++i) {
            const int nr = onleesbaar[i];
            tekst += " #" + std::to_string(nr) + "=" +
                     std::string(IFCLines[static_cast<std::size_t>(IFCIndex[nr])].IFCObjectType());
        }
        if (onleesbaar.size() > MaxGenoemd) tekst += " en " + std::to_string(onleesbaar.size() - MaxGenoemd) + " meer";
    }
    if (!u.ramen.empty()) tekst += "; " + Wandlijst("niet geplaatste ramen:", u.ramen, u.ramenWaarom, MaxGenoemd, " ");
    return tekst;
}

// Every skipped wall, every wall left unclipped and every window left unplaced on a line of its own (at most 40 of
// each), for the summary's hint: the summary names at most 10 of each.
std::string SamenvattingRegels(const IfcWandenUitkomst& u) {
    constexpr std::size_t MaxRegels = 40;
    std::string tekst;
    for (const std::string& lijst :
         {Wandlijst("overgeslagen wanden:", u.overgeslagen, u.waarom, MaxRegels, "\n"),
          Wandlijst("hoogte niet bijgesneden:", u.nietBijgesneden, u.nietBijgesnedenWaarom, MaxRegels, "\n"),
          Wandlijst("niet geplaatste ramen:", u.ramen, u.ramenWaarom, MaxRegels, "\n")})
        if (!lijst.empty()) tekst += (tekst.empty() ? "" : "\n") + lijst;
    return tekst;
}

} // namespace

TIFCcontrolform::TIFCcontrolform() : ui::Form("IFCcontrolform", "IFCcontrolform") {
    setClientSize(680, 173); // wide enough for the first line in full
    setPosition(ui::Position::ScreenCenter);
    setStayOnTop(true);
    // It belongs to the 3D window, so that the desktop keeps it in front of it, also when that window is shown or
    // activated after it.
    if (visualform != nullptr) setPopupParent(visualform);
    Panel1.setAlign(ui::Align::Client);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Label2),
                           static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&btnAfronden),
                           static_cast<ui::Control*>(&Button1), static_cast<ui::Control*>(&btnopeningen)})
        c->setParentControl(&Panel1);
    Label1.setCaption("Check of alle geïmporteerde buitengevels  goed staan georienteerd. ::(zijn de gevelnamen van "
                      "'buitenaf' leesbaar.");
    Label1.setBounds(8, 12, 664, 16);
    // The window's designed font, small enough for the long first line.
    for (ui::Label* l : {&Label1, &Label2, static_cast<ui::Label*>(&Label3)})
        l->setFont(ui::Font{"Tahoma", 8});
    Label2.setCaption("Draai verkeerd geörienteeerde gevels om. Druk daarna op afronden");
    Label2.setBounds(8, 36, 664, 16);
    // Three lines of the summary in view; a longer one is scrolled.
    Label3.setBounds(8, 60, 664, 46);
    btnAfronden.setCaption("Afronden IFC import");
    btnAfronden.setBounds(256, 112, 169, 41);
    Button1.setCaption("Button1");
    Button1.setBounds(16, 120, 75, 25);
    Button1.setVisible(false);
    btnopeningen.setCaption("btnopeningen");
    btnopeningen.setBounds(584, 120, 81, 25);
    btnopeningen.setVisible(false);
    Button1.onClick = [this] { Button1Click(); };
    btnAfronden.onClick = [this] { btnAfrondenClick(); };
    btnopeningen.onClick = [this] { btnopeningenClick(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
}

void TIFCcontrolform::Button1Click() {
    ifcuitkomst = IfcWandenNaarRijen(inputform->StringGrid2, inputform->StringGrid3, false);
    IfcRamenZonderPlek(ifcuitkomst, inputform->StringGrid1);
    Label3.setCaption(Samenvatting(ifcuitkomst));
    Label3.setHint(SamenvattingRegels(ifcuitkomst));
}

void TIFCcontrolform::btnopeningenClick() {
    IfcRamenNaarOpeningen(ifcuitkomst, inputform->StringGrid1);
}

void TIFCcontrolform::btnAfrondenClick() {
    const std::vector<std::string> overgeslagen =
        IfcImportAfronden(ifcuitkomst, inputform->StringGrid2, inputform->StringGrid1);
    if (visualform != nullptr) visualform->updatebtn.click();
    ifcbezig = true;
    if (visualform != nullptr) visualform->btn_herstelpositie.click();
    close();
    // Told over the finished 3D view, where the walls it names can be seen.
    if (!overgeslagen.empty()) ui::ShowMessage(IfcNietAangeslotenMelding(overgeslagen));
}

void TIFCcontrolform::FormClose(ui::CloseAction& action) {
    if (ifcbezig) return;
    if (ui::MessageDlg("Wilt u het importeren van het IFC bestand afbreken?  ", ui::MsgDlgType::Information,
                       ui::mbYesNo) != ui::mrYes) {
        action = ui::CloseAction::None;
        return;
    }
    IfcImportAfbreken(ifcuitkomst, inputform->StringGrid2);
    ifcuitkomst = {};
    ifcbezig = true; // nothing is pending any more
    if (visualform != nullptr) visualform->updatebtn.click();
}

} // namespace qv
