/*
 * Names the kinds of content as enumerations and turns a list of templates into a lookup by kind.
 * A component reports its kind through `IItemType::Type`; `MapByType` asks the templates for it
 * and keeps one template per kind, and `LowestOf` picks the first real kind from such a map. Both
 * functions lean on the numeric order of the enumerators, so the order within a list matters as
 * well as the names: moving an entry changes the order of the map and which kind counts as lowest.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Names.h"
#include "engine/scene/Ref.h"

namespace sandlark::core {

/// The ragdolls. Saved records hold these names, and those of `ItemsType`: never rename one.
NAMED_ENUM(RagdollType, Tangerbop, Default, Yellow, Blue, Lankfuzz, Green, Friend, Brown, Eye, ChainSaw, OfficeGuy,
           Soldier, Rabbit, Grandpa, Clown, Astronaut, Biker, Robot, Yeti, Punk, Cop, Gasmask, Girl, CameramanTV,
           CameramanCamera, CameramanSound, CameramanTVGroup, BananaGirl, ToiletPurpule, ToiletAlligator, TitanCamera,
           TitanSound, TitanTV, TitanToilet, SpeakerWoman, BaldToilet, TankToilet, TVWoman, RichMan, Quillatoss,
           Purplump, Brawnzo, Strumbo, Sharky, Morvendip, HumanBaldToilet, PumpkinJack, SimpleZombie, Santa, SpruceMan,
           Krampus, EvilSnowman);

/// The items; `Default` names none.
NAMED_ENUM(ItemsType, Default, Box, VerticalBrickWall, HorizontalBrickWall, Kettlebell, BrickBlock, VerticalMetallPipe,
           HorizontalMetallPipe, WoodenWheel, SteelWheel, SteelBlock, StoneWall, WoodenStaircase, WoodenChair, Barrel,
           Tree, Roof, Glass, Axe, Knife, Katana, Pistol, AK47, ShotGun, Granade, GreenSyringe, Motocycle, Thruster,
           Dynamite, Mine, LaserGun, Crossbow, Speare, Trident, Hammer, Stick, OneTon, VerticalIronStick,
           HorizontalIronStick, MachineGun, HealSyringe, DeathSyringe, BigMachineGun, Mjolnir, Tire, SideGlass, Bomb,
           HangingTurret, NuclearBomb, Missile, ExplosiveBarrel, Engine, ShockWaveGun, Chainsaw, GrenadeLauncher,
           ProfiledSheet, Bed, PaperBox, PaperBox2, GatlingGun, Tombstone, SkullBomb, Shovel, SawGun, Gift, Snowman,
           Spruce, SnowBlock, IceBlock, FireworkRocket, FireworkBox, FireworkFountain, ConfettiGun, SnowballThrower,
           SnowballGun, FireworkGun, Pikestaff, CandyCane, Icicle, BlueGift, RedGift, Capmed, Jacketmed, Capconst,
           Jacketconst, Capwar, Jacketwar, Capviking, Jacketviking, Capcop, Jacketcop, Captsar, Jackettsar, BatNew,
           BattleAxe, HammerNew, Katananew, Knifenew, LargeSword, ScrapWeapon, ShovenNew, WoodenClub, Workaxe, Tree1,
           Tree2, Tree3, Tree4, Grass1, Grass2, Grass3, Grass4, Stone1, Stone2, Tree5, Tree6, Tree7, Tree8, Pistolnew,
           Pistol2new, Uzi, Swg, Huntgun, Arjmb, CopBaton, Block1, Block1_1, Block2, Block2_1, Block3, Block3_1, Block4,
           Block4_1, Block5, Block5_1, Block6, Block6_1, Block7, Block7_1, Block8, Block8_1, Block9, Block9_1, Block10,
           Block10_1, Block11, Block11_1, Block12, Block12_1, Block13, Block13_1, Block14, Block14_1, Block15,
           Block15_1, Block16, Block16_1, Block17, Block17_1, Block18, Block18_1, Block19, Block19_1, Block20,
           Block20_1, Block21, Block21_1, Block22, Block22_1, Block23, Block23_1, Block24, Block24_1, Block25,
           Block25_1, Block26, Block26_1, Block27, Block27_1, Block28, Block28_1, Block29, Block29_1, Block30,
           Block30_1, Block31, Block31_1, Block32, Block32_1, Block33, Block33_1, Block34, Block34_1, Block35,
           Block35_1, Tree9, Tree10, Tree11, Tree12, Tree13, Tree14, Tree15, Tree16, Tree17, Tree18, Tree19, Tree20,
           Tree21, Tree22, Grass5, Grass6, Grass7, Grass8, Grass9, Grass10, Stone3, Stone4, Stone5, Stone6, Stone7,
           Stone8, Stone9, Stone10, Stone11, Machete, Fork, Claw, MilitaryKnife, Wrench, LargeSword2, KnifeLarge,
           LongAxe, LongAxe2, LongHammer, Braid, Spear1, Trident1, Stick1, Chopper, Rake, BatNew2, Racket,
           OneHandedSword, KitchenAxe, LowHammer, Sickle, Saw, Branch, Knife1, PiratHat, PiratJicket, CopHat, CopJocket,
           CowboyHat, CowboyJocket, LegionHat, LegionJocket, CookHat, CookJocket, VdvHat, VdvJocket, PozarHat,
           PozarJocket, AristokratHat, AristokratJocket, MorackHat, MorackJocket, Screwdriver, NewRagdoll1, NewRagdoll2,
           NewHat1, NewHat2, NewHat3, NewHat4, NewHat5, NewHat6, NewHat7, NewHat8, NewHat9, NewHat10, NewHat11,
           NewRagdoll3, NewRagdoll4, NewRagdoll5, NewRagdoll6, NewRagdoll7, NewRagdoll8, NewRagdoll9, NewRagdoll10,
           NewRagdoll11, NewRagdoll12, NewRagdoll13, NewRagdoll14, NewRagdoll15, NewRagdoll16, NewRagdoll17,
           NewRagdoll18, NewRagdoll19, NewRagdoll20, NewRagdoll21, NewRagdoll22, NewRagdoll23, NewRagdoll24,
           NewRagdoll25, NewRagdoll26, NewRagdoll27, NewRagdoll28, NewRagdoll29, NewRagdoll30, NewRagdoll31,
           NewRagdoll32, NewRagdoll33, Pisto2, Pisto3, Pisto4, Pisto5, Swg1, Swg2, Swg3, AK2, AK3, ShotGun2,
           NewRagdoll34, NewRagdoll35, NewRagdoll36, NewRagdoll37, NewRagdoll38, NewRagdoll39, NewRagdoll40,
           NewRagdoll41, NewRagdoll42, NewRagdoll43, NewRagdoll44, NewRagdoll45, NewRagdoll46, NewRagdoll47,
           NewRagdoll48, NewRagdoll49, NewRagdoll50, NewRagdoll51, PixelGuard, PixelRaider, PixelSword, PixelPistol,
           PixelKnife, PixelBat, PixelSpear, PixelSmg, PixelRifle, PixelCap, PixelHelmet, PixelVest, PixelHoodie);

/// The joining tools.
NAMED_ENUM(ToolsType, Default, SteelBar, ToughSteelBar, FreeSteelBar, Rope, Spring);

/// The helpers that joining tools are drawn with.
NAMED_ENUM(SupportType, Default, Line);

/// The hint that a spawn button shows for its item.
NAMED_ENUM(Hints, None, DoubleClickForAction, DoubleClickAndActivate, AutoShooting, RaiseAboveAndLetGo,
           PressForTheExplosion, HitRagdoll);

/// A component that stands for a piece of content.
class IItem {
public:
    // Virtual, so that deleting through this interface runs the derived destructor and the type
    // can take part in dynamic casts.
    virtual ~IItem() = default;
};

/// Tells which piece of content; factories find templates by it.
template <class T>
class IItemType : public virtual IItem {
public:
    // `MapByType` calls this on the templates and compares the answer with each enumerator. Two
    // templates that answer alike compete for one entry, and the earlier one in the list gets it.
    virtual T Type() const = 0;
};

/// The first of the templates of each value, in the order of the values; values that none has are left out.
template <class E, class T>
std::map<E, Ref<T>> MapByType(const std::vector<Ref<T>>& templates) {
    // An ordered map, so iteration runs by enumerator value whatever the order of `templates`.
    // Tools given as Rope, SteelBar, Rope end up as SteelBar (1) and then the first Rope (4); the
    // second Rope is dropped.
    std::map<E, Ref<T>> map;
    for (size_t index = 0; index < NamesOf<E>().size(); ++index) {
        // The position of a name serves as the enumerator's value. That holds while the lists
        // count up from 0 without gaps; an entry with a number of its own would no longer match
        // its position.
        const auto value = static_cast<E>(index);
        // Searches from the front for each value, so the earliest of several templates of one type
        // wins. The search dereferences the entries, so the list must hold no empty references.
        const auto found = std::ranges::find_if(templates, [&](const Ref<T>& item) { return item->Type() == value; });
        // A template of the `Default` type gets an entry like any other, which is why `LowestOf`
        // takes a value to skip.
        if (found != templates.end()) map.emplace(value, *found);
    }
    return map;
}

/// The lowest value in such a map other than `none`, or `none` where it has no other.
template <class E, class T>
E LowestOf(const std::map<E, Ref<T>>& map, E none) {
    // Keys come in ascending order, so the first one that differs from `none` is the lowest. With
    // the keys Default, Rope and Spring and `none` as Default, the loop skips Default and returns
    // Rope.
    for (const auto& entry : map) {
        if (entry.first != none) return entry.first;
    }
    // Reached for an empty map and for one whose sole key is `none`. The result does not tell
    // these apart, so it is no proof that the map has an entry for it.
    return none;
}

}  // namespace sandlark::core
