// The keyboard commands of the 3D window: which command a key stands for (decided from the key, the modifier keys,
// the kind of control that has the focus and the drawing modes, without a window) and the camera steps of the keys.
#pragma once

#include "platform/ui/control.h"

namespace qv {

namespace scene {
struct Camera;
struct Group;
} // namespace scene

// The key that types the backslash on the keyboard (its virtual key code).
constexpr int ToetsBackslash = ui::vk::Backslash;
// Typed control characters of Ctrl with a letter.
constexpr char32_t CtrlY = 25;
constexpr char32_t CtrlZ = 26;

// Where the keys go: the viewer or the focus sink, or a text field whose typed keys are its own (the filters, the
// drawing level and the fire list).
enum class ToetsFocus { Beeld, Tekstveld };

struct ToetsModi {
    bool schaling = false;         // an underlay is being placed
    bool geveltekenen = false;     // facade-drawing mode
    bool ramentekenen = false;     // opening-drawing mode
    bool aanzichtschuiven = false; // the palette's "Verschuif gevel aanzicht" is on and an underlay is shown
};

// ---- key down
enum class ToetsNeer {
    Geen,
    Hoofdscherm,  // F5
    Invoerscherm, // F6
    Rekenen,      // F9
    RekenenAlles, // Ctrl+F9
    Herhaal,      // F4
    // Underlay placing: the arrows turn it; any key shows its angle.
    OnderleggerLinks,
    OnderleggerRechts,
    OnderleggerHoek,
    // Alt + arrows move the shown elevation in the plane of its facade.
    AanzichtOmhoog,
    AanzichtOmlaag,
    AanzichtLinks,
    AanzichtRechts,
    KleurAlleGevels, // Ctrl + backslash
    SchuifOmhoog,    // Shift + arrows pan the model
    SchuifOmlaag,
    SchuifLinks,
    SchuifRechts,
    DraaiOmhoog, // arrows orbit the camera
    DraaiOmlaag,
    DraaiLinks,
    DraaiRechts,
    Wissen,  // Esc: drawing modes off, selection empty
    Spatie,  // ends the drawing step, tries the next quick-selection facade
    Plakken, // Ctrl + V: paste openings
};

struct ToetsNeerBesluit {
    ToetsNeer vooraf = ToetsNeer::Geen; // the function key step that comes before the others
    ToetsNeer opdracht = ToetsNeer::Geen;
    bool berichtenEerst = false; // pending messages are processed first
    bool ctrlAnker = false;      // take the Ctrl anchor of the drawing mode
    bool verversen = false;      // the view is refreshed afterwards
};

ToetsNeerBesluit BeslisToetsNeer(int key, ui::ShiftState shift, ToetsFocus focus, const ToetsModi& modi);

// ---- typed characters
enum class ToetsTeken {
    Geen,
    Lengte, // facade-drawing mode: the character belongs to the typed length
    Inzoomen,
    Uitzoomen,
    Noord,
    Tekenmodus,
    Zuid,
    West,
    Centreer,
    Oost,
    Brand,
    Horizontaal,
    VanBoven,
    Ververs,
    Selecteer,
    Afbeelding,
    Update,
    AllesZichtbaar,
    Bewerk,
    Blokinvoer,
    Herstel,
    Opnieuw,
};

ToetsTeken BeslisToetsTeken(char32_t ch, ToetsFocus focus, const ToetsModi& modi);

// ---- key up
struct ToetsOpBesluit {
    bool figuurstapTerug = false; // the underlay's turning step starts again
    bool ctrlLos = false;         // the next Ctrl press takes a new anchor
    bool verwijder = false;       // Delete: delete the selection
    bool help = false;            // F1
};

ToetsOpBesluit BeslisToetsOp(int key, ToetsFocus focus, const ToetsModi& modi);

// ---- camera steps of the keys (the camera looks at its target; the model root carries the model)

// The camera to the target's side given by (dx, dz) (one of them +1 or -1) at the present horizontal distance and
// height, then turned about the target by -noordhoek degrees.
void KijkVanuit(scene::Camera& camera, int dx, int dz, double noordhoek);
// A level view at the present distance, in the present direction. Looking straight down there is no horizontal
// direction to keep: the camera's up vector gives it (the screen's top stays where the view looked).
void KijkHorizontaal(scene::Camera& camera);
// The view straight down at the present distance.
void KijkVanBoven(scene::Camera& camera);
// The camera to `factor` times its distance, focal length and scene scale following as the wheel zoom does.
void ZoomToets(scene::Camera& camera, double factor);
// Shift + arrow: moves the model root up or down the screen, or across it.
void SchuifModelToets(const scene::Camera& camera, scene::Group& modelwortel, ToetsNeer richting);
// The arrows' orbit of 2 degrees about the target.
void DraaiCameraToets(scene::Camera& camera, ToetsNeer richting);

} // namespace qv
