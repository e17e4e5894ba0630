#include "model/resultatenvlag.h"

#include "forms/form1.h"
#include "model/declaratie.h"

namespace qv {

void MarkeerResultatenVerouderd() {
    ZetResultatenVerouderd(true);
    invoergewijzigd = true;
}

void ZetResultatenVerouderd(bool verouderd) {
    resultatenverouderd = verouderd;
    resultatenpassend = !verouderd;
    // Before the main window exists (the start, the tests of the model alone) only the flag is set.
    if (Form1 != nullptr) Form1->Label2.setVisible(verouderd);
}

bool ResultatenPassend() {
    return resultatenpassend;
}

void ZetResultatenPassend(bool passend) {
    resultatenpassend = passend;
}

} // namespace qv
