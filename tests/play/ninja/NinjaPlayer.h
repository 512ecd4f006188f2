#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/raycast/RayCaster.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "menu_rewards/tap_game/BombasticPresenter.h"
#include "tools/driver/Driver.h"

namespace sandlark::event_modes::ninja {

/// Plays the ninja run as a careful player would: it taps each ragdoll, again if it missed, as soon as it shows clear
/// of the interface and of any bomb, and never a bomb. It keeps what it did as lines of the driver's language.
class NinjaPlayer {
public:
    /// The lowest point, in the world, at which a ragdoll is still worth a tap.
    static constexpr float LowestTap = -3.9f;
    /// How far from any bomb it taps, in the world: things move between the tap and the game's look at it.
    static constexpr float BombClearance = 0.8f;
    /// After a tap that missed, as one may when the thing has moved on since: twice a projectile's flight.
    static constexpr int RetryFrames = 12;

    explicit NinjaPlayer(driver::Driver& game) : _game(game), _rayCaster(Camera::Main()) {}

    /// One frame: a tap if there is a ragdoll to tap, which takes two, and otherwise a wait.
    void Step() {
        if (const auto target = NextTarget()) {
            Flush();
            _tapped[target->ragdoll] = _frame;
            _game.Down(target->point);
            _game.Up();
            _lines.push_back(fmt::format("down {} {}", target->point.x, target->point.y));
            _lines.push_back("up");
            _frame += 2;
        } else {
            _game.RunFrame();
            ++_waited;
            ++_frame;
        }
    }

    /// What it did, with a last wait for the frames since its last tap.
    std::vector<std::string> Lines() {
        Flush();
        return _lines;
    }

    /// Frames of waiting are written as seconds, which the driver turns back into the same frames.
    void Flush() {
        if (_waited == 0) return;
        _lines.push_back(fmt::format("wait {:.4f}", _waited / 60.0));
        _waited = 0;
    }

private:
    struct Target {
        const SceneObject* ragdoll;
        Vec2 point;
    };

    /// A point on the lowest ragdoll not yet tapped at which a tap hits a ragdoll not yet tapped, that one or another
    /// in front of it.
    std::optional<Target> NextTarget() {
        std::vector<std::pair<float, Ref<SceneObject>>> waiting;
        for (const Ref<SceneObject>& ragdoll : _game.Find("@BombasticRagdollPresenter")) {
            const Ref<SceneObject> chest = ragdoll->Find("Chest");
            if (ragdoll->IsActive() && chest && Untapped(*ragdoll)) waiting.emplace_back(chest->Position().y, ragdoll);
        }
        std::ranges::sort(waiting, {}, &std::pair<float, Ref<SceneObject>>::first);
        for (const auto& [height, ragdoll] : waiting) {
            for (const auto& part : ragdoll->GetComponentsInChildren<menu_rewards::BombasticRagdollPart>()) {
                // Where it will be when the tap is seen, a frame on.
                const Vec2 next = part->Object().Position() + part->Object().GetComponent<RigidBody>()->Velocity() / 60;
                if (next.y < LowestTap || NearABomb(next)) continue;
                const Vec2 exact = Camera::Main()->WorldToScreen(next);
                const Vec2 point{std::round(exact.x), std::round(exact.y)};
                const auto hit = _rayCaster.TryGetAny<menu_rewards::BombasticObject>(point);
                if (!hit || !_rayCaster.IsNotUIObject(point)) continue;
                const auto presenter = hit->Object().GetComponentInParent<menu_rewards::BombasticRagdollPresenter>();
                if (presenter && Untapped(presenter->Object())) return Target{&presenter->Object(), point};
            }
        }
        return {};
    }

    bool NearABomb(Vec2 point) {
        for (const Ref<SceneObject>& bomb : _game.Find("@BombasticBomb")) {
            if (bomb->IsActive() && (bomb->Position() - point).Length() < BombClearance) return true;
        }
        return false;
    }

    bool Untapped(const SceneObject& ragdoll) const {
        const auto chest = ragdoll.Find("Chest")->GetComponent<menu_rewards::BombasticRagdollPart>();
        const auto tapped = _tapped.find(&ragdoll);
        return !chest->IsDead() && (tapped == _tapped.end() || _frame - tapped->second > RetryFrames);
    }

    driver::Driver& _game;
    core::RayCaster _rayCaster;
    /// The frame of the last tap at each.
    std::map<const SceneObject*, int> _tapped;
    int _frame = 0;
    std::vector<std::string> _lines;
    int _waited = 0;
};

}  // namespace sandlark::event_modes::ninja
