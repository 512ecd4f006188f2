/*
 * Checks how JSON templates, tables and configs become objects and how mistakes in them are
 * reported. The fixture writes a base template and a table of two rows that extend it; tests load,
 * build or clone these and inspect the resulting Things. Thing has a field for each kind of value
 * the reader must resolve: numbers, enums, references, nested structs, shared assets and commands.
 * Wrong input must end in an AssetError that tells the file and the place within it.
 */
#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace sandlark {

// Two modules with a class of one name.
namespace garden {
struct Spade : Component {
    void Describe(Fields& fields) override { FIELDS(depth); }
    float depth = 0;
};
}  // namespace garden
namespace shed {
struct Spade : Component {};
}  // namespace shed

namespace {

using testing::HasSubstr;

// The names are also what the data spells, so a text that is neither Knife nor Axe is an error.
NAMED_ENUM(Kind, Knife, Axe);

struct Config : DataAsset {
    void Describe(Fields& fields) override { FIELDS(Speed); }
    float Speed = 0;
};

// A plain struct held by value inside a component. Its own Describe lets data reach into it, both
// for fields and for commands, as in "Tip>grip.Tighten".
struct Grip {
    void Describe(Fields& fields) {
        FIELDS(holder, strength);
        COMMAND(Tighten);
    }
    void Tighten() { ++strength; }

    Ref<SceneObject> holder;
    int strength = 0;
};

struct Thing : Component {
    // The key for _mass is "mass", without the underscore. Other names are kept as written, which
    // is why Config is read with a capital "Speed".
    void Describe(Fields& fields) override { FIELDS(_mass, kind, label, other, others, grip, config, command); }

    float _mass = 1;
    Kind kind = Kind::Knife;
    std::string label;
    Ref<Thing> other;
    std::vector<Ref<Thing>> others;
    Grip grip;
    std::shared_ptr<Config> config;
    Command command;
};

class DataTest : public EngineTest {
protected:
    DataTest()
        : EngineTest([](TypeRegistry& types) {
              types.Add<Thing>();
              types.Add<garden::Spade>();
              types.Add<shed::Spade>();
          }) {
        // A null variable leaves the field at its C++ default, so mass stays 1 unless a row sets
        // it. The name of the object fills both kind and label, so whatever extends this must be
        // called Knife or Axe. "Tip" is found by its bare name although it lies two levels down.
        WriteAsset("templates/Test/Base.json", R"({
            "$mass": null, "$label": "items/${name}",
            "components": {"Thing": {"mass": "$mass", "kind": "$name", "other": "Tip", "others": "**",
                                     "command": "Tip>grip.Tighten"}},
            "children": {"Blade": {"children": {"Tip": {"components": {"Thing": {"label": "$label"}}}}}, "Tassel": {}}})");
        // Keys under children may be paths into the inherited tree, and null removes an inherited
        // child.
        WriteAsset("templates/Arms/blades.json", R"({"extends": "Test/Base", "rows": {
            "Knife": {},
            "Axe": {"$mass": 3, "children": {"Blade/Tip": {"position": [2, 0]}, "Tassel": null}}}})");
    }
};

TEST_F(DataTest, TheRowsOfATableInheritAndOverride) {
    const auto things = Resources::LoadAll<Thing>("Arms");
    // Rows come in the order of the file: Knife first, then Axe.
    ASSERT_EQ(things.size(), 2);
    EXPECT_EQ(things[0]->_mass, 1);
    EXPECT_TRUE(things[0]->Object().Find("Tassel"));

    // Instantiating a component clones its whole object and returns the matching component of the
    // clone. Tip ends at (1, 1) + (2, 0) = (3, 1).
    const Ref<Thing> axe = Instantiate(things[1], Vec2{1, 1});
    EXPECT_EQ(axe->Object().Path(), "Axe");
    EXPECT_EQ(axe->_mass, 3);
    EXPECT_EQ(axe->kind, Kind::Axe);
    EXPECT_EQ(axe->other->label, "items/Axe");
    EXPECT_TRUE(Near(axe->other->Object().Position(), {3, 1}));
    EXPECT_FALSE(axe->Object().Find("Tassel"));

    // The "each" entry yields one child per row, named after the row. The "Axe" entry beside it
    // then adjusts that child, so its mass is 5 and not the 3 of the table.
    Build(R"({"Page": {"children": {"all": {"each": "Arms/blades", "extends": "Test/Base"}, "Axe": {"$mass": 5}}}})");
    EXPECT_EQ(Find<Thing>("Page/Knife/Blade/Tip")->label, "items/Knife");
    EXPECT_EQ(Find<Thing>("Page/Axe")->_mass, 5);
}

TEST_F(DataTest, ACloneRefersIntoItselfAndSharesWhatLiesOutside) {
    WriteAsset("configs/Test.json", R"({"fast": {"Speed": 9}})");
    Build(R"({"Hand": {}, "Knife": {"extends": "Test/Base",
              "components": {"Thing": {"grip": {"holder": "Hand"}, "config": "Test#fast"}}}})");
    const Ref<Thing> original = Find<Thing>("Knife");
    // Changed after loading, so the copy can only have 7 if it is made from the live object and
    // not from the template.
    original->_mass = 7;

    const Ref<Thing> copy = Instantiate(original);
    // The copied command must act on the copy's own Tip; the original's strength stays 0.
    copy->command.Run();
    EXPECT_EQ(copy->_mass, 7);
    EXPECT_THAT(copy->others, testing::ElementsAre(copy, copy->other));
    EXPECT_EQ(copy->other->grip.strength, 1);
    EXPECT_EQ(original->other->grip.strength, 0);
    // Hand lies outside the cloned tree, so both grips refer to the same object. The config is
    // compared by pointer: it is shared, not duplicated.
    EXPECT_EQ(copy->grip.holder, original->grip.holder);
    EXPECT_EQ(copy->config, Resources::LoadAsset<Config>("Test#fast"));
    EXPECT_EQ(copy->config->Speed, 9);
}

TEST_F(DataTest, ClassesOfOneNameAreToldApartByTheirModule) {
    // Thing needs no prefix because only one module has a class of that name.
    WriteAsset("templates/Test/Tools.json", R"({"components": {
        "garden.Spade": {"depth": 2}, "shed.Spade": {}, "Thing": {}}})");
    const Ref<SceneObject> tools = Resources::LoadTemplate("Test/Tools");
    EXPECT_EQ(tools->GetComponent<garden::Spade>()->depth, 2);
    EXPECT_TRUE(tools->GetComponent<shed::Spade>());
    EXPECT_TRUE(tools->GetComponent<Thing>());

    WriteAsset("templates/Test/Bad.json", R"({"components": {"Spade": {}}})");
    EXPECT_THAT(ErrorOf<AssetError>([] { Resources::LoadTemplate("Test/Bad"); }),
                HasSubstr("/components/Spade: more than one module has a Spade: name one of garden.Spade, shed.Spade"));
}

TEST_F(DataTest, AMistakeIsReportedWithItsFileAndPlace) {
    // Each pair holds the content of Bad.json and the text that must follow the file's name in the
    // error. The last one extends the very file it is written to.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": )", "parse error at line 1"},
        {R"({"positon": [0, 0]})", "/positon: an object has no such property"},
        {R"({"layer": "Sky"})", "/layer: there is no layer"},
        {R"({"components": {"Thong": {}}})", "/components/Thong: unknown type"},
        {R"({"components": {"Thing": {"mas": 1}}})", "/components/Thing/mas: unknown field"},
        {R"({"components": {"Thing": {"mass": "heavy"}}})", "/components/Thing/mass: expected a number"},
        {R"({"components": {"Thing": {"kind": "Spoon"}}})", "/components/Thing/kind: \"Spoon\" is no Kind"},
        {R"({"components": {"Thing": {"other": "Lost"}}})", "/components/Thing/other: \"Lost\" names no Thing"},
        {R"({"components": {"Thing": {"other": "@Arms/Club"}}})", "/components/Thing/other: there is no template"},
        {R"({"components": {"Thing": {"config": "Lost"}}})", "/components/Thing/config: there is no configs/Lost"},
        {R"({"components": {"Thing": {"command": ".>Fly"}}})", "/components/Thing/command: Bad has no command"},
        {R"({"components": {"Thing": {"mass": "$mass"}}})", "/components/Thing/mass: \"Bad\" does not set"},
        {R"({"$kind": "Thing", "components": {"$kind": {}, "Thing": {}}})",
         "/components/Thing: a second component under \"Thing\""},
        {R"({"extends": "Arms/Axe", "$mas": 1})", "/$mas: nothing reads"},
        {R"({"extends": "Test/Bad"})", "/extends: the template \"Test/Bad\" contains itself"},
    };
    for (const auto& [json, message] : cases) {
        WriteAsset("templates/Test/Bad.json", json);
        // Each round rewrites the same path, so the engine starts afresh before loading it.
        Restart();
        EXPECT_THAT(ErrorOf<AssetError>([] { Resources::LoadTemplate("Test/Bad"); }),
                    HasSubstr("templates/Test/Bad.json: " + message));
    }
}

TEST_F(DataTest, ATextIsReadAHundredDeepAndNoDeeper) {
    // For example, nested(2) is "[[]]".
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Value::Parse(nested(100), "text").ToJson(), nested(100));
    // 101 is the first depth refused. 100000 must give the same error instead of exhausting the
    // stack.
    for (const size_t depth : {101, 100000}) {
        EXPECT_THAT(ErrorOf<AssetError>([&] { Value::Parse(nested(depth), "text"); }),
                    HasSubstr("text: nested more than 100 deep"));
    }
}

}  // namespace
}  // namespace sandlark
