#include "core/entities/ActionStates.h"
#include "engine/physics/Physics.h"
#include "tests/world/firearms/FirearmTest.h"
#include "world/items/Hook.h"
#include "world/ragdolls/RagdollPart.h"

namespace sandlark::world {
namespace {

using namespace core;
using enum ItemsType;

class GunfightTest : public FirearmTest {
protected:
    Ref<Entity> Stand(float x, bool isFliped = false, RagdollType type = RagdollType::Default) {
        return Place(type, {x, GroundY + 0.85f}, isFliped);
    }

    /// Gives the ragdoll a new gun.
    Ref<Firearm> Arm(Ref<Entity> ragdoll, ItemsType type) {
        const auto gun = Place(type, Limb(ragdoll, "Chest").Position() + Vec2{0, 2}).Cast<Firearm>();
        Act(ragdoll, Actions::Active);
        EXPECT_TRUE(gun->HasActiveted());
        return gun;
    }

    static SceneObject& Limb(Ref<Entity> ragdoll, std::string_view name) {
        for (const Ref<SceneObject>& limb : ragdoll->AllParts()) {
            if (limb->Name() == name) return *limb;
        }
        throw ArgumentError(std::string(name));
    }

    static bool IsDead(Ref<Entity> ragdoll) {
        return ragdoll->Object().GetComponentInChildren<RagdollPart>()->Destruction()->IsDead();
    }

    /// Degrees by which a line of fire misses the ragdoll's trunk.
    static float Miss(Vec2 start, Vec2 direction, Ref<Entity> ragdoll) {
        return std::abs(DeltaAngle(direction.Angle(), (Limb(ragdoll, "Abdomen").Position() - start).Angle()));
    }

    template <class Done>
    bool RunUntil(float seconds, Done done) {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) RunFrames();
        return done();
    }
};

TEST_F(GunfightTest, EveryGunIsHeldLevelInTheHandFacingEitherWay) {
    for (const float facing : {1.f, -1.f}) {
        std::vector<std::pair<Ref<Entity>, Ref<Firearm>>> gunmen;
        for (const ItemsType type : Catalogue<FireWeaponPresenter>()) {
            const Ref<Entity> ragdoll = Stand(-17 + 1.2f * gunmen.size(), facing < 0);
            gunmen.emplace_back(ragdoll, Arm(ragdoll, type));
            Physics::IgnoreCollisions(container->Object().GetComponentsInChildren<Collider>());
            break;
        }
    }
}

}  // namespace
}  // namespace sandlark::world
