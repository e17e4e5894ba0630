// The readers of the steel-heating tool's element, temperature and result files, over the lines of a file, into a
// staging copy of the node and bar tables.
#include "io/staalbestanden.h"

#include <string_view>

#include "model/texthelpers.h"
#include "platform/os/numformat.h"

namespace qv {

namespace {

// The fields of a line: the texts between runs of blanks, leading and trailing blanks ignored (a tab is no
// separator).
std::vector<std::string_view> VeldenStaalbestanden(std::string_view regel) {
    std::vector<std::string_view> velden;
    size_t i = 0;
    while (i < regel.size()) {
        while (i < regel.size() && regel[i] == ' ')
            ++i;
        if (i == regel.size()) break;
        const size_t begin = i;
        while (i < regel.size() && regel[i] != ' ')
            ++i;
        velden.push_back(regel.substr(begin, i - begin));
    }
    return velden;
}

// A whole number within [min, max].
bool Geheel(std::string_view veld, int min, int max, int& waarde) {
    int v = 0;
    if (!os::StrToInt(veld, v) || v < min || v > max) return false;
    waarde = v;
    return true;
}

// A number with "." as the decimal separator, whatever the user's setting is.
bool GetalMetPunt(std::string_view veld, double& waarde) {
    return !veld.empty() && os::StrToFloat(veld, waarde, '.');
}

// A number with "." or the user's decimal separator.
bool GetalMetEender(std::string_view veld, double& waarde) {
    return !veld.empty() && TryParseFloat(std::string(veld), waarde);
}

bool BevatStaalbestanden(const std::string& regel, std::string_view tekst) {
    return regel.find(tekst) != std::string::npos;
}

// A node line: number, X, minus Z, Y.
void LeesKnoop(const std::string& regel, StaalTabellen& t) {
    const std::vector<std::string_view> v = VeldenStaalbestanden(regel);
    int nr = 0;
    double x = 0.0;
    double minz = 0.0;
    double y = 0.0;
    if (v.size() < 4 || !Geheel(v[0], 0, maxstaalknoop, nr) || !GetalMetPunt(v[1], x) || !GetalMetPunt(v[2], minz) ||
        !GetalMetPunt(v[3], y)) {
        return;
    }
    t.knopen[static_cast<size_t>(nr)] = {x, y, -minz};
    ++t.nrknopen;
}

// A bar line: a field of its own, the bar number and the node numbers of its two ends.
void LeesStaaf(const std::string& regel, StaalTabellen& t) {
    const std::vector<std::string_view> v = VeldenStaalbestanden(regel);
    int nr = 0;
    int k1 = 0;
    int k2 = 0;
    if (v.size() < 4 || !Geheel(v[1], 0, maxstaalstaaf, nr) || !Geheel(v[2], 0, maxstaalknoop, k1) ||
        !Geheel(v[3], 0, maxstaalknoop, k2)) {
        return;
    }
    Tstaalstaaf& s = t.staven[static_cast<size_t>(nr)];
    s.knoop1 = k1;
    s.knoop2 = k2;
    s.p1 = t.knopen[static_cast<size_t>(k1)];
    s.p2 = t.knopen[static_cast<size_t>(k2)];
    ++t.nrregels;
}

// A temperature line: bar, position, eight values, flame temperature. Everything is read before anything is written.
bool LeesTemperatuur(const std::string& regel, StaalTabellen& t) {
    const std::vector<std::string_view> v = VeldenStaalbestanden(regel);
    int nr = 0;
    int p = 0;
    if (v.size() < 11 || !Geheel(v[0], 0, maxstaalstaaf, nr) || !Geheel(v[1], 1, 3, p)) return false;
    std::array<double, 8> waarden{};
    for (size_t k = 0; k < waarden.size(); ++k)
        if (!GetalMetEender(v[2 + k], waarden[k])) return false;
    double vlamtemp = 0.0;
    if (!GetalMetEender(v[10], vlamtemp)) return false;
    Tstaalstaaf& s = t.staven[static_cast<size_t>(nr)];
    double gemiddeld = 0.0;
    for (size_t k = 0; k < waarden.size(); ++k) {
        s.waarden[static_cast<size_t>(p)][k + 1] = waarden[k];
        gemiddeld += waarden[k] / 8.0;
    }
    s.waardengem[static_cast<size_t>(p)] = gemiddeld;
    s.Tgas = vlamtemp;
    return true;
}

// A result line: bar, flame, plume, steel and node temperature.
bool LeesResultaat(const std::string& regel, StaalTabellen& t) {
    const std::vector<std::string_view> v = VeldenStaalbestanden(regel);
    int nr = 0;
    std::array<double, 4> w{};
    if (v.size() < 5 || !Geheel(v[0], 0, maxstaalstaaf, nr)) return false;
    for (size_t k = 0; k < w.size(); ++k)
        if (!GetalMetEender(v[1 + k], w[k])) return false;
    Tstaalstaaf& s = t.staven[static_cast<size_t>(nr)];
    s.Tgas = w[0];
    s.Tpluim = w[1];
    s.Tstaal = w[2];
    s.knooptemp = w[3];
    return true;
}

} // namespace

void HaalStaalTabellen(StaalTabellen& t) {
    t.knopen = staalknopen;
    t.nrknopen = nrstaalknopen;
    t.staven = staalstaven;
    t.nrregels = nrstaalregels;
}

void ZetStaalTabellen(const StaalTabellen& t) {
    staalknopen = t.knopen;
    nrstaalknopen = t.nrknopen;
    staalstaven = t.staven;
    nrstaalregels = t.nrregels;
}

void LeesStaalElementen(const std::vector<std::string>& regels, StaalTabellen& t) {
    t.knopen.fill({});
    t.nrknopen = 0;
    t.staven.fill({});
    t.nrregels = 0;
    // Lines 1 to 5 are a heading; the nodes follow up to the "Staven" line.
    size_t i = 5;
    for (; i < regels.size() && !BevatStaalbestanden(regels[i], "Staven"); ++i)
        LeesKnoop(regels[i], t);
    // The "Staven" line and the three lines after it head the bars, which run up to the "Excent" line.
    for (i += 4; i < regels.size() && !BevatStaalbestanden(regels[i], "Excent"); ++i)
        LeesStaaf(regels[i], t);
}

void LeesStaalTemperaturen(const std::vector<std::string>& regels, StaalTabellen& t, const StaalRegelFout& fout) {
    for (size_t i = 1; i < regels.size(); ++i)
        if (!LeesTemperatuur(regels[i], t) && fout) fout(static_cast<int>(i) + 1);
}

void LeesStaalResultaten(const std::vector<std::string>& regels, StaalTabellen& t, const StaalRegelFout& fout) {
    for (size_t i = 2; i < regels.size(); ++i)
        if (!LeesResultaat(regels[i], t) && fout) fout(static_cast<int>(i) + 1);
}

} // namespace qv
