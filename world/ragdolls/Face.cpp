/*
 * Swaps the sprite on a ragdoll's head as it is hurt, faints, recovers or dies. One timer leads
 * back from a wince to the calm look, and each change of look stops it first. Death is final:
 * later winces and calls to calm down are ignored.
 */
#include "world/ragdolls/Face.h"

#include "engine/render/DestructibleSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace sandlark::world {

void Face::Describe(Fields& fields) {
    FIELDS(_skin, _hurt, _dead);
}

void Face::Construct(ICoroutine& host) {
    _host = &host;
    _isDead = false;
    if (_skin) _calm = _skin->Object().GetComponent<SpriteRenderer>()->GetSprite().Name();
}

void Face::Wince() {
    if (_isDead) return;
    Show(_hurt);
    _relaxing.Stop();
    // A new hit replaces the running timer: hit at 0 and 0.5 s, the face relaxes at 1.4 s, not
    // 0.9.
    _relaxing = _host->StartCoroutine(Relax());
}

void Face::Die() {
    _isDead = true;
    _relaxing.Stop();
    Show(_dead);
}

void Face::Faint() {
    _relaxing.Stop();
    Show(_dead);
}

void Face::Calm() {
    if (_isDead) return;
    _relaxing.Stop();
    Show(_calm);
}

void Face::Show(const std::string& name) {
    // An unnamed look leaves the present one in place.
    if (_skin && !name.empty()) _skin->Repaint(Sprite::Load(name));
}

Routine Face::Relax() {
    co_await Seconds(WinceTime);
    Show(_calm);
}

}  // namespace sandlark::world
