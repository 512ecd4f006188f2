/*
 * Gives physics tests a small kit for building boxes and bodies, stepping the simulation and
 * recording what a body feels. The listener component is attached to an object and turns its
 * collision, trigger and joint callbacks into short strings, which a test takes out and compares.
 * Steps call the simulation directly with the fixed time step, so a test decides exactly how many
 * run.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Types.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace sandlark {

/// Writes down what it hears, as "hit Ground".
class Ear : public Component, public IPhysicsListener {
public:
    // Empties the list as it hands it over, so each call returns only what was heard since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    Collision last;
    int stays = 0;
    std::vector<Collision> contactStays;
    // Called after the hit has been stored and noted, so the handler can already read both.
    std::function<void()> onHit;

private:
    void Note(const std::string& what, const Component& other) { _heard.push_back(what + ' ' + other.Object().Name()); }

    void OnCollisionEnter(const Collision& collision) override {
        last = collision;
        Note("hit", *collision.otherCollider);
        if (onHit) onHit();
    }
    void OnCollisionStay(const Collision& collision) override { contactStays.push_back(collision); }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.otherCollider); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    // Only counted, not written down, since a stay repeats for as long as the overlap lasts and
    // would flood the list. The count covers the triggers of every other object together.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnJointBreak(Joint& joint) override { Note("break", joint); }

    std::vector<std::string> _heard;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() : EngineTest(RegisterPhysicsTypes) {}

    static Ref<BoxCollider> AddBox(const std::string& name, Vec2 position, Vec2 size, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->SetPosition(position);
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static Ref<RigidBody> AddBody(const std::string& name, Vec2 position, Vec2 size = {1, 1},
                                  Ref<SceneObject> parent = {}) {
        // The box is added before the body, so the body finds its collider in place.
        return AddBox(name, position, size, parent)->Object().AddComponent<RigidBody>();
    }
    /// Its top is at 0.
    static Ref<BoxCollider> AddGround() { return AddBox("Ground", {0, -1}, {40, 2}); }
    static Ref<Ear> Listen(Ref<Component> to) { return to->Object().AddComponent<Ear>(); }

    // Runs no frames, so work that waits for a frame needs a separate call.
    static void Step(int count = 1) {
        while (count-- > 0) Physics::Simulate(Time::FixedDelta);
    }
};

}  // namespace sandlark
