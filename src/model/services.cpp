// The registered services of the higher floors, and their calls.
#include "model/services.h"

namespace qv {

// Constant-initialised to null pointers, so it can be tested and filled even while static objects
// of other files are still being constructed.
ModelHooks modelHooks;

namespace {
// F is deduced from the hook itself, so one template serves the int, bool and argument-less hooks.
// f is a copy: the test and the call use the same pointer.
template <typename F, typename... A> void Call(F* f, A... args) {
    if (f != nullptr) f(args...);
}
} // namespace

void BuildRoofOpening(int opening) {
    Call(modelHooks.buildRoofOpening, opening);
}
void OrientVoidRing(int brandruimte) {
    Call(modelHooks.orientVoidRing, brandruimte);
}
void StoreInputStep(bool advance) {
    Call(modelHooks.storeInputStep, advance);
}
void BeginInputCommand() {
    Call(modelHooks.beginInputCommand);
}
void ReleaseFacadeScene(int gevel) {
    Call(modelHooks.releaseFacade, gevel);
}
void ReleaseOpeningScene(int opening) {
    Call(modelHooks.releaseOpening, opening);
}
void ReleaseRoomScene(int brandruimte) {
    Call(modelHooks.releaseRoom, brandruimte);
}
void ReleaseScenarioScene(int scenario) {
    Call(modelHooks.releaseScenario, scenario);
}
void RefreshActiveFireNames() {
    Call(modelHooks.refreshActiveFire);
}

} // namespace qv
