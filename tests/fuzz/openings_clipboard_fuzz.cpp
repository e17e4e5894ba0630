// libFuzzer target of the openings clipboard text: the first byte chooses the user's decimal separator ("," a comma,
// else a point), the rest is pasted on a 6 m facade holding one opening. The target aborts when a refused paste
// keeps rows, a kept line is lost or overlaps, or the overflow text does not read back as the same openings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/os/numformat.h"
#include "view3d/klembordregels.h"

namespace {

constexpr double kGevelbreed = 6.0;

bool Overlappen(double a0, double a1, double b0, double b1) {
    return a0 + 1e-12 < b1 && b0 + 1e-12 < a1;
}

// The facade's opening from 4 to 5 m along, 0.5 to 1.7 m up.
bool OverlaptModel(const qv::KlembordOpening& o) {
    return Overlappen(o.rechts, o.rechts + o.breed, 4.0, 5.0) && Overlappen(o.omhoog, o.omhoog + o.hoogte, 0.5, 1.7);
}

void Eis(bool waar) {
    if (!waar) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    qv::os::SetDecimalSeparator(data[0] == ',' ? ',' : '.');
    const std::string_view tekst(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t regels = qv::KlembordRegels(tekst).size();
    const qv::KlembordPlan plan = qv::PlanKlembordPlakken(tekst, kGevelbreed, OverlaptModel);

    if (plan.fout != qv::KlembordFout::Geen) {
        Eis(plan.rijen.empty());
        Eis(!qv::KlembordMelding(plan).empty());
        Eis(plan.fout == qv::KlembordFout::Leeg ? regels == 0
                                                : plan.foutregel >= 1 && plan.foutregel <= static_cast<int>(regels));
        return 0;
    }
    Eis(plan.rijen.size() + static_cast<std::size_t>(plan.aantalOverloop) == regels);
    for (std::size_t i = 0; i < plan.rijen.size(); ++i) {
        const qv::KlembordOpening& a = plan.rijen[i];
        Eis(a.rechts <= kGevelbreed && a.breed > 0.0 && a.hoogte > 0.0 && !OverlaptModel(a));
        for (std::size_t j = 0; j < i; ++j) {
            const qv::KlembordOpening& b = plan.rijen[j];
            Eis(!(Overlappen(a.rechts, a.rechts + a.breed, b.rechts, b.rechts + b.breed) &&
                  Overlappen(a.omhoog, a.omhoog + a.hoogte, b.omhoog, b.omhoog + b.hoogte)));
        }
    }
    // The overflow reads back as its lines, each a correct opening; they may overlap one another.
    if (plan.aantalOverloop > 0) {
        const qv::KlembordPlan terug = qv::PlanKlembordPlakken(plan.overloop, 1e308, nullptr);
        Eis(qv::KlembordRegels(plan.overloop).size() == static_cast<std::size_t>(plan.aantalOverloop));
        Eis(terug.fout == qv::KlembordFout::Geen || terug.fout == qv::KlembordFout::OverlapRegel);
    } else {
        Eis(plan.overloop.empty());
    }
    return 0;
}
