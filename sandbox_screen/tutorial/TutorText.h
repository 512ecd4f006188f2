#pragma once

namespace sandlark::sandbox_screen {

/// The names of the tutorials' steps, as `SandboxData::SetStepData` takes them, and an English wording of each
/// text of the six-step tour. The tour shows the phrases of its own text window; these wordings are for reference.
struct TutorText {
    static constexpr const char* FirstStep = "FirstStep";
    static constexpr const char* SecondStep = "SecondStep";
    static constexpr const char* ThirdStep = "ThirdStep";
    static constexpr const char* FourthStep = "FourthStep";
    static constexpr const char* FifthStep = "FifthStep";
    static constexpr const char* SixthStep = "SixthStep";
    static constexpr const char* TutorialDone = "TutorialDone";

    static constexpr const char* CleanSite = "You can delete all objets";
    static constexpr const char* SelectItemToDrag = "Select item to drag object";
    static constexpr const char* SelectMeleeWeapon = "Select melee weapons";
    static constexpr const char* SelectWeaponToDrag = "Select weapon to drag object";
    static constexpr const char* CanToDrag = "You can drag it and hit any objets";
    static constexpr const char* SelectRangeWeapon = "Select firearm weapons";
    static constexpr const char* DragRangeWeapon = "Drag the weapon";
    static constexpr const char* SelectDragRangeWeapon = "Select firearm weapons. Drag the weapon";
    static constexpr const char* DoubleClick = "Do double click on it";
    static constexpr const char* SelectActiveWeapon = "Tap to 'Active' button for shoot";
    static constexpr const char* SelectGravityWeapon = "Tap to 'Change gravity' button and grag it in the air";
    static constexpr const char* SelectAutoAimWeapon = "Tap to 'Auto aim' button for weapon auto aim";
    static constexpr const char* SelectRagdollsToDrag = "Select ragdolls button";
    static constexpr const char* SelectTwoItemToDrag = "Drag two items";
    static constexpr const char* SelectActiveRagdoll = "Tap to 'Active' button to take the weapon";
    static constexpr const char* SelectAutoAttack = "Tap to 'Auto attack' button to auto attack";
    static constexpr const char* SelectExplosionItems = "Select explosion button";
    static constexpr const char* DragExplosionItems = "Drag explosion item";
    static constexpr const char* ActiveExplosionItems = "Tap to 'Active' button for explode";
    static constexpr const char* SelectChemicalItems = "Select chemical button";
    static constexpr const char* DragChemicalItems = "Drag chemical item and put it next to it";
    static constexpr const char* ActiveChemicalItems = "Tap to 'Active' button to prick";
    static constexpr const char* SelectMaterialsItems = "Select materials button";
    static constexpr const char* DragMaterialItems = "Drag the box item";
    static constexpr const char* ActiveToolsItems = "Select tools button";
    static constexpr const char* ActiveSteelBarItems = "Select Steel bar button";
    static constexpr const char* DrawSteelBar = "Now connect it to the wall";
    static constexpr const char* DeactiveSteelBarItems = "Select Steel bar button to disable it";
    static constexpr const char* Congrat = "Congratulations, all items unlocked";
};

}  // namespace sandlark::sandbox_screen
