#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/WorldTest.h"
#include "world/weapons/firearms/FirearmPresenters.h"
#include "world/weapons/firearms/projectiles/BulletPresenter.h"

namespace sandlark::world {

class FirearmTest : public WorldTest {
protected:
    /// The catalogue's guns of that class.
    template <class Kind = Firearm>
    static std::vector<core::ItemsType> Catalogue() {
        std::vector<core::ItemsType> types;
        for (const Ref<Kind>& gun : Resources::LoadAll<Kind>("Firearms")) types.push_back(gun->Type());
        return types;
    }

    /// The components of that class that are at work in the scene.
    template <class T>
    static std::vector<Ref<T>> Live() {
        auto found = SceneManager::Root().GetComponentsInChildren<T>();
        std::erase_if(found, [](const Ref<T>& component) { return !component->IsLive(); });
        return found;
    }

    static int ObjectCount() {
        int count = 0;
        SceneManager::Root().ForEach([&](SceneObject&) { ++count; });
        return count;
    }

    /// A gun that hangs frozen in the air.
    Ref<core::Entity> Mount(core::ItemsType type, Vec2 position, bool isFliped = false) {
        const Ref<core::Entity> gun = Place(type, position, isFliped);
        Act(gun, core::Actions::Freeze);
        return gun;
    }

    /// Runs until there is a projectile in the air, and gives it; none if that takes too long.
    Ref<BulletPresenter> AwaitShot(float seconds = 0.3f) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            if (const auto flying = Live<BulletPresenter>(); !flying.empty()) return flying.front();
        }
        return {};
    }

    static Vec2 VelocityOf(Ref<BulletPresenter> bullet) { return bullet->SelfCollider()->AttachedBody()->Velocity(); }
};

}  // namespace sandlark::world
