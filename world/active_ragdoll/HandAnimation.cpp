/*
 * Picks the arm pose for a weapon and triggers it by name in the animator. `PlayAttackAnimation`
 * remembers the name it used, so that `RepeatLastAnimation` can play it again, and clears the flag
 * that `Clean` sets.
 */
#include "world/active_ragdoll/HandAnimation.h"

#include "engine/animation/Animator.h"

namespace sandlark::world {

using core::ItemsType;

namespace {

constexpr std::string_view NoAnim = "NoAnim";

Routine WaitFor(float seconds) {
    co_await Seconds(seconds);
}

}  // namespace

// No family is itself listed as a case, so mapping twice gives the same as mapping once: `Hammer`
// gives `Axe`, and `Axe` stays `Axe`. A weapon without a case poses under its own name.
ItemsType PoseFamilyOf(ItemsType weaponType) {
    using enum ItemsType;
    // clang-format off
    switch (weaponType) {
        case Hammer: case Stick: case Pikestaff: case BattleAxe: case ScrapWeapon: case CopBaton: case LongHammer:
        case BatNew2: case KitchenAxe:
            return Axe;
        case Knifenew: case Machete: case Fork: case Claw: case MilitaryKnife: case Wrench: case KnifeLarge: case Saw:
        case Knife1: case Screwdriver:
            return Knife;
        case Shovel: case CandyCane: case Icicle: case BatNew: case HammerNew: case Katananew: case LargeSword:
        case ShovenNew: case WoodenClub: case Workaxe: case LargeSword2: case LongAxe: case LongAxe2: case Braid:
        case Chopper: case Rake: case Racket: case LowHammer: case Sickle: case Branch:
            return Katana;
        case ConfettiGun: case Pistolnew: case Uzi:
            return Pistol;
        case LaserGun: case Crossbow: case GrenadeLauncher: case SnowballGun: case Swg: case Huntgun: case Arjmb:
            return AK47;
        case ShockWaveGun: case SawGun: case FireworkGun:
            return ShotGun;
        case Trident: case Spear1: case Trident1: case Stick1: case OneHandedSword:
            return Speare;
        case GreenSyringe:
            return DeathSyringe;
        default:
            return weaponType;
    }
    // clang-format on
}

// The type is used as given, so the caller maps it to its family first if the pose is shared. With
// the name Axe and variant 2, it looks for a clip Axe2 and falls back to Axe.
Coroutine HandAnimation::PlayAttackAnimation(ItemsType weaponType, int variant) {
    const std::string name(NameOf(weaponType));
    const std::string candidate = name + std::to_string(variant);
    const std::optional<float> length = _animator->ClipLength(candidate);
    _lastAnimation = length ? candidate : name;
    _animator->SetTrigger(_lastAnimation);
    _animator->SetBool(NoAnim, false);
    return length ? _host.StartCoroutine(WaitFor(*length)) : Coroutine();
}

void HandAnimation::Clean() {
    _animator->SetBool(NoAnim, true);
}

void HandAnimation::RepeatLastAnimation() {
    // The name is empty until the first attack, when there is nothing to repeat.
    if (!_lastAnimation.empty()) _animator->Play(_lastAnimation);
}

}  // namespace sandlark::world
