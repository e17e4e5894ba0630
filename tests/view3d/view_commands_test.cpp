// View commands of the 3D window: the next opening number, the drawing level field, "Alle BC zichtbaar",
// "Ververs model" and the edition choice, and the focus rules of the filter fields.
#include "view3d/viewcommands.h"

#include "forms/form1.h"
#include "view3d/view_fixture.h"

namespace {

using namespace qv;

class ViewCommands : public qvtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        v().updatebtn.onClick = [this] { ++updates; };
    }
    static void Openingen(const std::vector<std::string>& namen) {
        openingen.resize(1);
        for (const std::string& n : namen) {
            TOpening o;
            o.name = n;
            openingen.push_back(o);
        }
        nropeningen = static_cast<int>(namen.size());
    }
    int updates = 0;
};

TEST_F(ViewCommands, NextOpeningNumberIsOneMoreThanTheHighest) {
    struct Geval {
        std::vector<std::string> namen;
        int nummer;
    };
    const Geval gevallen[] = {{{"O1", "O7", "O3"}, 8}, {{"O5", "O4"}, 6},
                              {{"O1", "Oven"}, 2},     {{}, 1},
                              {{"R1", "raam"}, 1},     {{"o5"}, 6},
                              {{"", "O", "O2"}, 3},    {{"O-4", "O+9"}, 1},
                              {{"O0012"}, 13},         {{"O99999999999999", "O3"}, 4}};
    for (const Geval& g : gevallen) {
        Openingen(g.namen);
        EXPECT_EQ(VolgendOpeningNummer(), g.nummer) << ::testing::PrintToString(g.namen);
    }
}

TEST_F(ViewCommands, DrawingLevelField) {
    struct Geval {
        const char* tekst;
        double niveau;
    };
    for (const Geval g : {Geval{"", -3.0}, Geval{"abc", 0.0}, Geval{"2.5", 2.5}, Geval{"  ", -3.0}}) {
        v().edtekenNivo.setText("x");
        v().edtekenNivo.setText(g.tekst);
        EXPECT_DOUBLE_EQ(tekenniveau, g.niveau) << g.tekst;
    }
}

TEST_F(ViewCommands, ShowAllClearsFiltersAndSelectionAndUpdates) {
    Gevel("G1", {0, 0, 0}, {4, 0, 0}, 3);
    gevels[1].selected = true;
    gevels[1].foutonzichtbaar = true;
    v().ListBox2.setItems({"000001"});
    v().Enkel_blok.setText("G");
    v().edit_zichthoogte.setText("3");
    v().btn_showall.click();
    EXPECT_TRUE(v().ListBox2.items().empty());
    EXPECT_FALSE(gevels[1].selected);
    EXPECT_FALSE(gevels[1].foutonzichtbaar);
    EXPECT_TRUE(v().Enkel_blok.text().empty());
    EXPECT_TRUE(v().edit_zichthoogte.text().empty());
    EXPECT_TRUE(gevels[1].changed);
    EXPECT_TRUE(gevelsverborgen);
    EXPECT_EQ(updates, 1);
    // With the 3D window hidden the selection stays; the filters are still cleared and the model rebuilt.
    v().hide();
    gevels[1].selected = true;
    v().ListBox2.setItems({"000001"});
    v().Enkel_blok.setText("G");
    v().btn_showall.click();
    EXPECT_EQ(v().ListBox2.count(), 1);
    EXPECT_TRUE(gevels[1].selected);
    EXPECT_TRUE(v().Enkel_blok.text().empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(ViewCommands, RedrawAndEditionChoice) {
    ernstfout = true;
    resultatenverouderd = false;
    Form1->Label2.hide();
    v().btnRedraw.click();
    EXPECT_TRUE(invoergewijzigd);
    EXPECT_TRUE(resultatenverouderd);
    EXPECT_TRUE(Form1->Label2.visible());
    EXPECT_FALSE(ernstfout);
    EXPECT_EQ(updates, 1);
    const int nen6058 = v().rekencombo.indexOf("NEN6058");
    ASSERT_GE(nen6058, 0);
    v().rekencombo.select(nen6058);
    EXPECT_EQ(updates, 2);
    EXPECT_NE(rekenopties.versie.find("6058"), std::string::npos) << rekenopties.versie;
}

TEST_F(ViewCommands, FilterFieldsTakeTheKeysWhileFocused) {
    // Key preview stays on; the window's key handlers leave a letter typed into a field to the field.
    v().Enkel_blok.setFocus();
    ui::KeyPressEvent letter{U'N', false};
    v().dispatchKeyPress(letter);
    EXPECT_FALSE(letter.handled());
    v().Edit1.setFocus();
    EXPECT_TRUE(v().keyPreview());
    v().edtekenNivo.setFocus();
    const int voor = updates;
    letter = {U'R', false}; // "Ververs model" from the view, a letter in the field
    v().dispatchKeyPress(letter);
    EXPECT_FALSE(letter.handled());
    EXPECT_EQ(updates, voor);
    ui::KeyEvent enter{ui::vk::Return, 0, false};
    v().edit_zichthoogte.setFocus();
    zichthoogtegewijzigd = false;
    v().edit_zichthoogte.keyDown(enter);
    EXPECT_TRUE(zichthoogtegewijzigd);
    EXPECT_TRUE(v().Edit1.focused());
}

} // namespace
