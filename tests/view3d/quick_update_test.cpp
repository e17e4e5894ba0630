// The quick update of the 3D view: the hidden button works out the active fire's flames again on the model as it
// stands, to the same values the full update found, and leaves the grids unconverted.
#include <gtest/gtest.h>

#include <vector>

#include "app/demo_model.h"
#include "model/declaratie.h"
#include "view3d/scene_fixture.h"

namespace qvtest {
namespace {

using namespace qv;

struct VlamUitkomst {
    bool flaming;
    double Pvi, Zi, Di, Vref, VlamTipY, AwH;
};

std::vector<VlamUitkomst> VlammenQuickUpdate() {
    std::vector<VlamUitkomst> v;
    for (int i = 1; i <= nropeningen; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        v.push_back({o.flaming, o.Pvi, o.Zi, o.Di, o.Vref, o.VlamTipY, o.AwH});
    }
    return v;
}

class QuickUpdate : public SceneTest {};

TEST_F(QuickUpdate, WorksOutTheActiveFiresFlamesAgainAsTheFullUpdateDid) {
    TypeDemoModel();
    Update();
    KiesBrand("BG_Oost");
    Update();
    ASSERT_GE(nractievebranden, 1);
    const std::vector<VlamUitkomst> volledig = VlammenQuickUpdate();
    int vlammen = 0;
    for (const VlamUitkomst& u : volledig)
        if (u.flaming && u.Zi > 0.0) ++vlammen;
    ASSERT_GT(vlammen, 0) << "the demo's ground-floor east wing must have flames";

    // Every flame result wiped: the quick update brings back what the full update found.
    for (int i = 1; i <= nropeningen; ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        o.Pvi = o.Zi = o.Di = o.Vref = o.VlamTipY = o.AwH = 0.0;
    }
    // A grid edit since the update is not converted by the quick update.
    const std::string naam = inputform->StringGrid3.cell(1, 1);
    inputform->StringGrid3.setCell(1, 1, naam + "_x");
    V().updatesnel.click();
    const std::vector<VlamUitkomst> snel = VlammenQuickUpdate();
    ASSERT_EQ(snel.size(), volledig.size());
    for (size_t i = 0; i < snel.size(); ++i) {
        EXPECT_EQ(snel[i].flaming, volledig[i].flaming) << "opening " << i + 1;
        EXPECT_DOUBLE_EQ(snel[i].Pvi, volledig[i].Pvi) << "opening " << i + 1;
        EXPECT_DOUBLE_EQ(snel[i].Zi, volledig[i].Zi) << "opening " << i + 1;
        EXPECT_DOUBLE_EQ(snel[i].Di, volledig[i].Di) << "opening " << i + 1;
        EXPECT_DOUBLE_EQ(snel[i].Vref, volledig[i].Vref) << "opening " << i + 1;
        EXPECT_DOUBLE_EQ(snel[i].VlamTipY, volledig[i].VlamTipY) << "opening " << i + 1;
        EXPECT_DOUBLE_EQ(snel[i].AwH, volledig[i].AwH) << "opening " << i + 1;
    }
    EXPECT_EQ(brandruimtes[1].naam, naam);
}

} // namespace
} // namespace qvtest
