// Work of the floors above the model that the project file reader and the grid conversions start: the compartment
// geometry (roof openings, the direction of a void's facade ring), the undo ring of the input, the release of scene
// objects of the 3D view and the facade lists of the fire it shows. The program registers them when it makes its
// windows (RegisterModelServices in app/createforms); until then each call does nothing, so that the model's code
// never reaches up to the floors that build on it.
#pragma once

namespace qv {

struct ModelHooks {
    void (*buildRoofOpening)(int opening) = nullptr;
    void (*orientVoidRing)(int brandruimte) = nullptr;
    void (*storeInputStep)(bool advance) = nullptr;
    void (*beginInputCommand)() = nullptr;
    void (*releaseFacade)(int gevel) = nullptr;
    void (*releaseOpening)(int opening) = nullptr;
    void (*releaseRoom)(int brandruimte) = nullptr;
    void (*releaseScenario)(int scenario) = nullptr;
    void (*refreshActiveFire)() = nullptr;
};

// The registered services.
extern ModelHooks modelHooks;

// Builds the roof-opening geometry of opening (the openings that lie in a compartment's roof).
void BuildRoofOpening(int opening);
// Turns the facade ring of a patio or void compartment to run anticlockwise when it does not.
void OrientVoidRing(int brandruimte);
// Stores an undo step of the input; advance: a new step after the current one.
void StoreInputStep(bool advance);
// The start of a command that writes grid cells: open cell editors close and a cell edit not stored yet becomes an
// undo step of its own, so that the step stored after the command holds that command alone.
void BeginInputCommand();
// Release the scene objects of one facade, opening, compartment or scenario.
void ReleaseFacadeScene(int gevel);
void ReleaseOpeningScene(int opening);
void ReleaseRoomScene(int brandruimte);
void ReleaseScenarioScene(int scenario);
// The facade lists of the fire chosen in the 3D view (`actievenamen`) taken again from the compartments just
// converted.
void RefreshActiveFireNames();

} // namespace qv
