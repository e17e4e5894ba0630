// The main window's model, the binding of a model to a thread and the copy of a model for a worker.
#include "model/rekenmodel.h"

#include <utility>

namespace qv {

namespace {

// The thread's own model (null: the main window's) and whether the thread has already reached its model, after
// which the names of the model values refer to it for good. Kept in this file, apart from those names, so that
// setting them never runs the names' thread start-up first.
thread_local Tmodel* gebonden = nullptr;
thread_local bool vastgelegd = false;

} // namespace

// Sets the calling thread's names of the model values (defined with them, in declaratie.cpp).
void RaakModelAan();

Tmodel& Hoofdmodel() {
    static Tmodel* hoofd = new Tmodel();
    return *hoofd;
}

Tmodel& GebondenModel() {
    vastgelegd = true;
    return gebonden != nullptr ? *gebonden : Hoofdmodel();
}

bool BindModel(Tmodel& m) {
    if (vastgelegd) return (gebonden != nullptr ? gebonden : &Hoofdmodel()) == &m;
    gebonden = &m;
    // The names are set at once: a compiler may move the first read of a name above the set-up that fixes it.
    RaakModelAan();
    return true;
}

Tmodel RekenKopie(const Tmodel& bron, TGridrijen scenariogrid) {
    Tmodel kopie = bron;
    kopie.werkkopie = true;
    kopie.scenariogrid = std::move(scenariogrid);
    kopie.foutlijst.clear();
    return kopie;
}

} // namespace qv
