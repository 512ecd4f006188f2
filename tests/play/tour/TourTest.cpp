/*
 * Plays the sandbox tour from its first text to its last and checks what it offers, blocks and
 * saves. A root made for the test hands the tour the record, the items container and the save
 * service. The helpers wait for a text before they act, so a script of texts, taps and placed
 * items has to follow the order of the tour's steps. Starting the scene a second time within a
 * test stands for a restart, after which the saved steps decide where the tour goes on.
 */
#include "core/input/InputRoot.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TypeRegistry.h"
#include "sandbox_screen/CompositeRootSandbox.h"
#include "sandbox_screen/tutorial/tour/Tutorial.h"
#include "tests/support/SandboxTest.h"
#include "world/placement/ItemsContainer.h"

namespace sandlark {

using namespace core;
using namespace sandbox_screen;

namespace {

class TourRoot final : public CompositeRootSandbox {
public:
    void Describe(Fields& fields) override {
        CompositeRootSandbox::Describe(fields);
        FIELDS(_tour);
    }

    SandboxData& Record() { return *ProgressService().GameData().SandboxData; }

private:
    void InitializeInfrastructure() override {
        // The base has to go first, since the tour is constructed from the record, the HUD
        // components and the save service.
        CompositeRootSandbox::InitializeInfrastructure();
        _tour->Construct(&Record(), _hudComponents.ItemsContainer, _scroll, SaveLoadService());
    }

    Ref<Tutorial> _tour;
};

class TourTest : public SandboxTest {
protected:
    static constexpr const char* SceneName = "TourOverSandbox";

    TourTest() {
        // The root's type must be known before the scene that contains it starts.
        options.registerTypes = [](TypeRegistry& types) { types.Add<TourRoot>(); };
        Start(SceneName);
    }

    // The root is looked up at each call, so this also works after a test has started the scene
    // again.
    SandboxData& Record() { return Find<TourRoot>("Root")->Record(); }

    /// Waits until the tour shows that text, and reads it.
    void Read(const std::string& text) {
        const SceneObject& label = Find("*/TextWindow/" + text);
        for (int frame = 0; frame < 600 && !label.IsActive(); ++frame) game->RunFrame();
        // Throwing ends the whole test from inside the helper, where a fatal assertion would
        // merely return from it.
        if (!label.IsActive()) throw std::runtime_error("the tour never says " + text);
        game->Wait(1.1f);
    }

    /// Taps where the hand points.
    void Obey(const std::string& text) {
        Read(text);
        // The hand is read after the wait for the text, so that it points at the target of this
        // step.
        TapAt(Find("*/Tour/Hand").Position());
    }

    Ref<Entity> Place(const std::string& text, std::string_view name, float x) {
        Read(text);
        return Spawn(name, {x, GroundY + 1});
    }

    void Skip() { Tap("*/SkipStep"); }
    bool Offers(const std::string& name) { return Find("*/SideBar/*/" + name).IsActiveSelf(); }
};

TEST_F(TourTest, LeadsAPlayerWhoFollowsTheHandToItsEndAndNeverRunsAgain) {
    Place("SelectItemToDrag", "Yellow", 0);
    EXPECT_FALSE(Offers("Blue") || Offers("Tangerbop"));
    EXPECT_FALSE(Offers("MeleeItemsButton"));
    Tap("*/Toolbar/CleanAll");
    // The tour has not asked for a clean site yet, so the button must leave the ragdoll in place.
    ASSERT_EQ(Placed().size(), 1u);
    Obey("SelectMeleeWeapon");
    const Ref<Entity> axe = Place("SelectMeleeWeapon", "Axe", -1.5f);
    Read("CanToDrag");
    Drag(GripOf(axe), OnScreen({0, GroundY + 1}));
    Obey("CleanSite");
    EXPECT_TRUE(Placed().empty());

    Obey("SelectItemToDrag");
    Place("SelectItemToDrag", "Yellow", 1);
    Obey("SelectRangeWeapon");
    const Ref<Entity> gun = Place("DragRangeWeapon", "AK47", -1.5f);
    Obey("DoubleClick");
    Obey("SelectGravityWeapon");
    game->Wait(0.5f);
    // Waiting does not complete this step; the next text comes after the gun has been dragged.
    EXPECT_FALSE(Shows("*/TextWindow/SelectAutoAimWeapon"));
    Drag(GripOf(gun), OnScreen({-1.5f, GroundY + 1.5f}));
    for (const char* text : {"SelectAutoAimWeapon", "SelectActiveWeapon", "CleanSite", "SelectRagdollsToDrag"})
        Obey(text);

    Place("SelectTwoItemToDrag", "Yellow", -1);
    // One ragdoll is not enough: the same text is still up until the second is placed. The gun
    // then goes between them, at -0.3.
    Place("SelectTwoItemToDrag", "Yellow", 1.5f);
    Obey("SelectRangeWeapon");
    Place("DragRangeWeapon", "AK47", -0.3f);
    for (const char* text : {"DoubleClick", "SelectActiveRagdoll", "SelectAutoAttack", "CleanSite"}) Obey(text);

    Obey("SelectExplosionItems");
    Place("DragExplosionItems", "Dynamite", 0);
    for (const char* text : {"DoubleClick", "ActiveExplosionItems", "SelectRagdollsToDrag"}) Obey(text);

    Place("SelectItemToDrag", "Yellow", 0);
    Obey("SelectChemicalItems");
    Place("DragChemicalItems", "DeathSyringe", -1.5f);
    for (const char* text : {"DoubleClick", "ActiveChemicalItems", "CleanSite"}) Obey(text);
    Read("Congrat");
    game->Wait(2.5f);
    EXPECT_FALSE(Shows("*/TextWindow"));
    EXPECT_TRUE(Offers("Blue") && Offers("Tangerbop") && Offers("MeleeItemsButton") && Offers("BlockItemButton"));

    Start(SceneName);
    game->Wait(1);
    EXPECT_TRUE(Record().FirstStep && Record().SecondStep && Record().ThirdStep && Record().FourthStep);
    EXPECT_TRUE(Record().FifthStep && Record().TutorialDone);
    // The tour counts as done after five steps; the sixth is not part of its normal run.
    EXPECT_FALSE(Record().SixthStep);
    EXPECT_FALSE(Shows("*/SkipStep") || Shows("*/TextWindow"));
}

TEST_F(TourTest, SkipsOneStepAtATimeAndResumesAfterARestart) {
    Place("SelectItemToDrag", "Yellow", 0);
    Skip();
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(Record().FirstStep);
    EXPECT_FALSE(Record().SecondStep);
    // The first skip cleared the site and saved step one. This one ends step two, so after the
    // restart the tour begins with the text of step three.
    Skip();

    Start(SceneName);
    Place("SelectTwoItemToDrag", "Yellow", 0);
    Skip();
    Read("SelectExplosionItems");
    // Two skips end steps four and five, and the closing text follows.
    Skip();
    Skip();
    Read("Congrat");
    EXPECT_TRUE(Record().TutorialDone);
}

TEST_F(TourTest, TheSixthStepJoinsABoxToTheGround) {
    game->Wait(1);
    // Skipping all five steps brings the normal tour to its end, so that it does not run beside
    // the sixth step, which is started by hand below.
    for (int step = 0; step < 5; ++step) Skip();
    game->Wait(3);
    const Ref<Tutorial> tour = Find<Tutorial>("*/Tour");
    tour->StartCoroutine(tour->ToolsSixthStep());

    Obey("SelectMaterialsItems");
    const Ref<Entity> box = Place("DragMaterialItems", "Box", 0);
    Obey("ActiveToolsItems");
    Obey("ActiveSteelBarItems");
    Read("DrawSteelBar");
    // Dragging from the box to the marked place draws the bar that joins it to the ground.
    Drag(GripOf(box), Find("*/ToolsPosition").Position());
    Obey("DeactiveSteelBarItems");
    game->Wait(1.1f);
    EXPECT_TRUE(Record().SixthStep);
}

}  // namespace
}  // namespace sandlark
