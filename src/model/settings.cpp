// The settings file "quorvane_settings.ini": one "KEY=value" line per option under "[SETTINGS]", read into and
// written from the 3D options window. A name or cone switch has its own on/off key beside its scale key, because the
// scale key alone writes 0 both for "off" and for "on at the first scale".
#include "model/settings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/driedopties.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "platform/os/bytemark.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"

#ifndef QV_UPDATE_SERVER1
#define QV_UPDATE_SERVER1 ""
#endif
#ifndef QV_UPDATE_SERVER2
#define QV_UPDATE_SERVER2 ""
#endif
#ifndef QV_INSTALLER_NAME
#define QV_INSTALLER_NAME ""
#endif

namespace qv {

std::string updateserver1 = QV_UPDATE_SERVER1;
std::string updateserver2 = QV_UPDATE_SERVER2;
std::string installatienaam = QV_INSTALLER_NAME;

namespace {

// A switch with a scale list: the scale key holds the list's item index when the switch is on, else 0; the on/off
// key holds 1 or 0.
struct SchaalSleutel {
    const char* schaal;
    const char* aan;
    ui::CheckBox TdrieD_opties::*box;
    ui::ComboBox TdrieD_opties::*lijst;
};
constexpr std::array<SchaalSleutel, 4> kSchaalSleutels = {{
    {"Gevelnaam=", "GevelnaamAan=", &TdrieD_opties::gevelnamen, &TdrieD_opties::geveltekstschaal},
    {"Openingnaam=", "OpeningnaamAan=", &TdrieD_opties::openingnamen, &TdrieD_opties::openingtekstschaal},
    {"Scennaam=", "ScennaamAan=", &TdrieD_opties::scennamen, &TdrieD_opties::scentekstschaal},
    {"Scenpunt=", "ScenpuntAan=", &TdrieD_opties::scenariopunten, &TdrieD_opties::kegelschaal},
}};

struct AanUitSleutel {
    const char* sleutel;
    ui::CheckBox TdrieD_opties::*box;
};
constexpr std::array<AanUitSleutel, 8> kAanUitSleutels = {{
    {"Plafondactief=", &TdrieD_opties::CheckBox1},
    {"Plafondall=", &TdrieD_opties::plafondtekenen},
    {"Brandwand=", &TdrieD_opties::cb_brandwandentekenen},
    {"Binnenwand=", &TdrieD_opties::cb_wandtekenen},
    {"Statusregel=", &TdrieD_opties::cb_status},
    {"Assenkruis=", &TdrieD_opties::assenkruis},
    {"Scrollreverse=", &TdrieD_opties::cb_scrollreverse},
    {"AutoSave=", &TdrieD_opties::cb_autosave},
}};

constexpr std::string_view kKleur = "KLEUR=";
constexpr std::string_view kAutoSave = "AutoSave=";
// Workers of the unattended runs: 0 one per core, 1 the one-core run.
constexpr std::string_view kRekenkernen = "Rekenkernen=";

std::string Bit(bool b) {
    return b ? "1" : "0";
}

std::string Bestandsnaam() {
    return gebruikersmap + "/" + kInstellingenNaam;
}

// The whole number after the key, which stands at the start of the line; nothing when it is no whole number.
std::optional<int> Waarde(const std::string& regel, std::string_view sleutel) {
    int v = 0;
    if (regel.size() < sleutel.size() || !os::StrToInt(std::string_view(regel).substr(sleutel.size()), v))
        return std::nullopt;
    return v;
}

bool BevatSettings(const std::string& regel, std::string_view sleutel) {
    return regel.find(sleutel) != std::string::npos;
}

// Applies one line; false when a key's value is no whole number, which ends the reading.
bool LeesRegel(TdrieD_opties& o, const std::string& regel, std::array<bool, 4>& aanGelezen, bool& autosaveGelezen) {
    if (BevatSettings(regel, kRekenkernen)) {
        const auto v = Waarde(regel, kRekenkernen);
        if (!v) return false;
        rekenkernen = std::max(0, *v);
    }
    if (BevatSettings(regel, kKleur)) {
        const auto v = Waarde(regel, kKleur);
        if (!v) return false;
        if (visualform != nullptr) visualform->GLSceneViewer1.setColor(static_cast<ui::Color>(*v));
    }
    for (std::size_t i = 0; i < kSchaalSleutels.size(); ++i) {
        const SchaalSleutel& s = kSchaalSleutels[i];
        if (BevatSettings(regel, s.schaal)) {
            const auto v = Waarde(regel, s.schaal);
            if (!v) return false;
            // A file with the on/off key decides the switch by that key alone.
            if (!aanGelezen[i]) (o.*s.box).setChecked(*v != 0);
            (o.*s.lijst).setItemIndex(*v);
        }
    }
    for (const AanUitSleutel& s : kAanUitSleutels) {
        if (BevatSettings(regel, s.sleutel)) {
            const auto v = Waarde(regel, s.sleutel);
            if (!v) return false;
            (o.*s.box).setChecked(*v == 1);
            if (std::string_view(s.sleutel) == kAutoSave) {
                autosave = o.cb_autosave.checked();
                autosaveGelezen = true;
            }
        }
    }
    for (std::size_t i = 0; i < kSchaalSleutels.size(); ++i) {
        const SchaalSleutel& s = kSchaalSleutels[i];
        if (BevatSettings(regel, s.aan)) {
            const auto v = Waarde(regel, s.aan);
            if (!v) return false;
            (o.*s.box).setChecked(*v == 1);
            aanGelezen[i] = true;
        }
    }
    return true;
}

} // namespace

void WriteSettings() {
    const std::string naam = Bestandsnaam();
    if (drieD_opties == nullptr) return;
    const TdrieD_opties& o = *drieD_opties;
    const ui::Color kleur = visualform != nullptr ? visualform->GLSceneViewer1.color() : ui::clBlack;
    std::vector<std::string> regels = {"[SETTINGS]", std::string(kKleur) + std::to_string(static_cast<int>(kleur))};
    for (const SchaalSleutel& s : kSchaalSleutels) {
        const bool aan = (o.*s.box).checked();
        regels.push_back(s.schaal + std::to_string(aan ? (o.*s.lijst).itemIndex() : 0));
        regels.push_back(s.aan + Bit(aan));
    }
    for (const AanUitSleutel& s : kAanUitSleutels)
        regels.push_back(s.sleutel + Bit((o.*s.box).checked()));
    regels.push_back(std::string(kRekenkernen) + std::to_string(rekenkernen));
    if (!os::WriteTextLines(naam, regels)) ui::ShowMessage("Opslaan settings in " + naam + " is mislukt");
}

void ReadSettings() {
    instellingenbestand = Bestandsnaam();
    if (drieD_opties == nullptr) return;
    TdrieD_opties& o = *drieD_opties;
    if (os::IsUtf16File(instellingenbestand)) {
        // Read as code-page text it would give nothing but unknown keys: the settings stay as they are.
        ui::ShowMessage(os::Utf16Message(instellingenbestand));
    } else if (const auto regels = os::ReadTextLines(instellingenbestand)) {
        std::array<bool, 4> aanGelezen{};
        bool autosaveGelezen = false;
        bool gestopt = false;
        for (std::size_t i = 1; i < regels->size() && !gestopt; ++i)
            gestopt = !LeesRegel(o, (*regels)[i], aanGelezen, autosaveGelezen);
        // A file of an older version, without the key, switches the backups on.
        if (!autosaveGelezen && !gestopt) {
            o.cb_autosave.setChecked(true);
            autosave = true;
        }
    }
    o.updatechkboxen.click();
}

} // namespace qv
