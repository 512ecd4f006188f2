/*
 * Holds a character's health and runs what follows a hit: blood, a push, a flash and, at zero,
 * death. Death drops the gear piece by piece and switches off control and colliders, then either
 * brings the character back after a delay or fades it out and deactivates it. Flash and FadeOut
 * may run together on the same renderers, so one changes the color and the other the alpha.
 */
#include "arcade_modes/pixel_action/CharacterState.h"

#include <algorithm>

#include "arcade_modes/pixel_action/CharacterEquper.h"
#include "arcade_modes/pixel_action/LevelSwitcher.h"
#include "arcade_modes/pixel_action/NpcController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sandlark::arcade_modes::pixel_action {

namespace {

constexpr float FadeWait = 2;
constexpr float FadeTime = 1.5f;
constexpr float DropInterval = 0.1f;

}  // namespace

void CharacterState::Describe(Fields& fields) {
    FIELDS(_isEnemy, _blood, _isIncrease, _delay, _health, _pixelCharacter, _characterEquper, _capsuleCollider,
           _boxCollider, _levelSwitcher, meshRenderers, blinkColor, blinkDuration, _rigidbody2D, _forcePush,
           _npcController);
}

void CharacterState::OnCreate() {
    originalColors.clear();
    for (const Ref<SpriteRenderer>& mesh : meshRenderers) {
        // A missing renderer still gets an entry, so that both lists share their indexes.
        originalColors.push_back(mesh ? mesh->GetColor() : Color::White());
    }
}

void CharacterState::OnStart() {
    _currentHealth = _health;
}

void CharacterState::TakeDamage(int damage) {
    // Further hits on a dead character are ignored, so the death steps run once per life.
    if (_currentHealth <= 0) return;
    if (_blood) _blood->Play();
    _currentHealth -= damage;
    // A character already rising at a speed of 1 or more gets no further push, so quick hits do
    // not add up to a launch.
    if (_rigidbody2D && _rigidbody2D->Velocity().y < 1) _rigidbody2D->AddForce({0, _forcePush});
    StartCoroutine(Flash());
    if (_currentHealth > 0) return;

    if (_pixelCharacter) _pixelCharacter->IsDead = true;
    _isDead = true;
    // Must come before DropAll, or a non-player character could put the dropped gear straight back
    // on.
    if (_characterEquper) _characterEquper->StopEqup();
    StartCoroutine(DropAll());
    if (_pixelCharacter) _pixelCharacter->SetEnabled(false);
    if (_capsuleCollider) _capsuleCollider->SetEnabled(false);
    if (_boxCollider) _boxCollider->SetEnabled(false);
    if (_isIncrease) {
        _comeBack = StartCoroutine(ComeBack());
        return;
    }
    if (_npcController) {
        _npcController->Dead();
        _npcController->SetEnabled(false);
    }
    StartCoroutine(FadeOut());
}

void CharacterState::Increase() {
    // A come-back that is still waiting would move the character a second time.
    _comeBack.Stop();
    if (_pixelCharacter) _pixelCharacter->SetEnabled(true);
    if (_characterEquper) _characterEquper->SetEnabled(true);
    if (_capsuleCollider) _capsuleCollider->SetEnabled(true);
    if (_boxCollider) _boxCollider->SetEnabled(true);
    _currentHealth = _health;
    if (_pixelCharacter) _pixelCharacter->IsDead = false;
    _isDead = false;
    if (_levelSwitcher && _levelSwitcher->CurrentSpawnPoint()) {
        const Vec2 spawn = _levelSwitcher->CurrentSpawnPoint()->Position();
        Object().SetPosition(spawn);
        if (_rigidbody2D) {
            // The body is moved along with the object, and its velocity cleared so that the speed
            // from before death does not carry over.
            _rigidbody2D->SetPosition(spawn);
            _rigidbody2D->SetVelocity({});
        }
    }
}

void CharacterState::Blink() {
    StartCoroutine(Flash());
}

Routine CharacterState::DropAll() {
    for (int slot = 0; slot < 3; ++slot) {
        // The first piece falls at once, the others 0.1 and 0.2 seconds after death, in Drop's
        // order of weapon, hat, jacket.
        if (slot > 0) co_await Seconds(DropInterval);
        if (_characterEquper) _characterEquper->Drop();
    }
}

Routine CharacterState::ComeBack() {
    co_await Seconds(_delay);
    Increase();
}

Routine CharacterState::Flash() {
    for (const Ref<SpriteRenderer>& mesh : meshRenderers) {
        // Keeps the present alpha, so a flash during the fade does not make the character solid
        // again.
        if (mesh) mesh->SetColor(blinkColor.WithAlpha(mesh->GetColor().a));
    }
    co_await Seconds(blinkDuration);
    for (size_t index = 0; index < meshRenderers.size() && index < originalColors.size(); ++index) {
        if (meshRenderers[index]) {
            // Restores the color saved at creation, not one read before the flash: with two
            // overlapping hits, that would be the blink color, and it would stay.
            meshRenderers[index]->SetColor(originalColors[index].WithAlpha(meshRenderers[index]->GetColor().a));
        }
    }
}

Routine CharacterState::FadeOut() {
    co_await Seconds(FadeWait);
    for (float elapsed = 0; elapsed < FadeTime; elapsed += Time::Delta()) {
        // Falls evenly from 1 to 0; after 0.75 of the 1.5 seconds the alpha is 0.5.
        SetAlpha(std::clamp(1 - elapsed / FadeTime, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // The loop ends before it draws the last step, so the alpha is set to exactly 0 here.
    SetAlpha(0);
    Object().SetActive(false);
}

void CharacterState::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& mesh : meshRenderers) {
        if (mesh) mesh->SetColor(mesh->GetColor().WithAlpha(alpha));
    }
}

}  // namespace sandlark::arcade_modes::pixel_action
