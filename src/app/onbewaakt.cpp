// The unattended modes' common run: step models prepared on the user-interface thread, calculated on the workers.
#include "app/onbewaakt.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/rekenmodel.h"
#include "platform/ui/application.h"

namespace qv {

namespace {

TParallelleRun* lopenderun = nullptr;
// Set while a step is delivered or prepared on the user-interface thread. Both may serve messages (a model file's
// save does), and a step prepared inside them would change the window under their feet: it waits until they end.
bool vensterbezet = false;

struct Bezet {
    Bezet() { vensterbezet = true; }
    ~Bezet() { vensterbezet = false; }
    Bezet(const Bezet&) = delete;
    Bezet& operator=(const Bezet&) = delete;
};

} // namespace

bool OnbewaaktStapModel(Tmodel& m, const std::function<bool()>& zet) {
    bool klaar = false;
    for (bool uitgesteld = true; uitgesteld;) {
        uitgesteld = false;
        ui::Application::Synchronize([&] {
            if (vensterbezet) {
                uitgesteld = true;
                return;
            }
            const Bezet bezet;
            klaar = Form1 != nullptr && Form1->OnbewaakteStapOpUi(m, zet);
        });
        if (uitgesteld) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!klaar) m.scenariogrid.clear();
    return klaar;
}

bool OnbewaaktStapModelOpUi(Tmodel& m, const std::function<bool()>& zet) {
    bool klaar = false;
    {
        const Bezet bezet;
        klaar = Form1 != nullptr && Form1->OnbewaakteStapOpUi(m, zet);
    }
    if (!klaar) m.scenariogrid.clear();
    return klaar;
}

bool OnbewaaktStapRekenen(Tmodel& m, const ui::Thread& werker, TStaprijen& rijen, TRekenstand* stand) {
    rijen.clear();
    if (m.scenariogrid.size() < 2) return true;
    const int laatste = static_cast<int>(m.scenariogrid.size()) - 1;
    // A model in which no row names a compartment gives false without a stop request: its rows stand as they are.
    if (!RekenScenarioRijen(m, 1, laatste, &werker, calcbrand::maxzoekpassen, stand) && werker.Terminated())
        return false;
    rijen = m.scenariogrid;
    return true;
}

void ToonStapRijen(const TStaprijen& rijen) {
    if (Form1 == nullptr) return;
    ui::StringGrid& grid = Form1->StringGrid0;
    const int n = static_cast<int>(rijen.size());
    if (grid.rowCount() < n) grid.setRowCount(n);
    for (int r = 1; r < n; ++r)
        grid.setRowCells(r, rijen[static_cast<std::size_t>(r)]);
}

int OnbewaaktRun(const TParallelleStappen& st, const std::function<std::string(int stap)>& voortgang,
                 std::vector<std::string>* fouten) {
    if (Form1 == nullptr || lopenderun != nullptr) return 0;
    TForm1& f = *Form1;
    batchloopt = true;
    nrbatchstappen = st.stappen;
    f.SluitVoorRekenen();
    f.Button6.setVisible(true);
    f.BatchGauge.setProgress(0);
    f.BatchGauge.setVisible(true);
    f.edBatchVoortgang.setVisible(true);

    TParallelleStappen stappen = st;
    stappen.afleveren = [&st, &voortgang, &f](int stap, TStaprijen& rijen) {
        batchstap = stap;
        if (st.afleveren) {
            const Bezet bezet;
            st.afleveren(stap, rijen);
        }
        f.BatchGauge.setProgress(st.stappen > 0 ? stap * 100 / st.stappen : 0);
        if (voortgang) f.edBatchVoortgang.setText(voortgang(stap));
    };
    TParallelleRun run(rekenkernen);
    lopenderun = &run;
    const int geleverd = run.Run(stappen);
    lopenderun = nullptr;
    if (fouten != nullptr) *fouten = run.fouten();
    return geleverd;
}

bool OnbewaaktBezig() {
    return lopenderun != nullptr;
}

bool StopOnbewaakt() {
    if (lopenderun == nullptr) return false;
    lopenderun->Stop();
    return true;
}

void EindeOnbewaakt() {
    if (Form1 == nullptr) return;
    TForm1& f = *Form1;
    f.BatchGauge.setProgress(0);
    f.BatchGauge.setVisible(false);
    batchloopt = false;
    batchstap = 0;
    f.edBatchVoortgang.setText("Batch afgerond");
    f.Button6.setVisible(false);
    f.OpenNaRekenen();
    bestandgewijzigd = false;
}

} // namespace qv
