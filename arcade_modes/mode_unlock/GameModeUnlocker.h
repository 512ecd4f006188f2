#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/storage/Date.h"

namespace sandlark {
class Button;
class Image;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
class ScriptableUnlockConditions;
struct ArcadeLevelData;
struct FlappyData;
struct GameData;
struct UnlockingGameModeData;
}  // namespace sandlark::core

namespace sandlark::arcade_modes::mode_unlock {

/// A mode's button that stays disabled, greyed and captioned with how it opens, until its mode opens.
///
/// The screen that carries it calls `Construct` and `Dispose`, and binds the button itself.
class GameModeUnlocker : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<ICoroutine> coroutine, core::GameData& gameData,
                   const core::ScriptableUnlockConditions* scriptableUnlockConditions,
                   Ref<core::ISaveLoadService> saveLoadService);
    virtual void Dispose();

    Ref<ICoroutine> Coroutine() const { return _coroutine; }

protected:
    virtual void DisablePlayMode();
    /// Marks the mode open in the record.
    virtual void Unlock() = 0;
    /// Whether the mode is still locked.
    virtual bool CheckOpeningCondition() const = 0;
    virtual void EnablePlayMode();
    /// What the caption's "{0}" stands for.
    virtual int TokenValue() const { return 0; }

    /// Sets the flag and saves the record, unless it was set already.
    void TrySaveLongProgress(bool& value);
    void ShowDiscription();

    const core::ScriptableUnlockConditions* ScriptableUnlockConditions = nullptr;
    Ref<core::ISaveLoadService> SaveLoadService;
    core::UnlockingGameModeData* UnlockingGameModeData = nullptr;
    core::FlappyData* FlappyData = nullptr;
    core::ArcadeLevelData* AngryData = nullptr;

private:
    /// Writes the caption again when the language changes.
    void OnUpdate() override;

    Ref<Button> _gameModeButton;
    Ref<Image> _gameModeImage;
    Color _disabledColor{0.55f, 0.54f, 0.65f};
    Ref<Text> UnlockDiscriptionText;
    /// The phrase of the caption.
    std::string UnlockDiscription;

    Ref<ICoroutine> _coroutine;
    uint32_t _languageRevision = 0;
};

/// The flappy mode's button: it opens with a first score in the mode, or some time after it was first shown locked.
class FlappyUnlocker final : public GameModeUnlocker {
public:
    static constexpr int OneHour = 1;
    static constexpr int SixtyMinutes = 60;
    /// Seconds of game time between two looks at the clock.
    static constexpr int OneSecond = 1;

    void Describe(Fields& fields) override;
    void Dispose() override;

protected:
    void DisablePlayMode() override;
    void Unlock() override;
    bool CheckOpeningCondition() const override;
    void EnablePlayMode() override;

private:
    Routine CountDown();
    void UpdateRewardState();
    void UpdateRewardUI();

    Ref<Text> _timer;
    /// In hours.
    float _claimCooldown = 0;
    Date _claimTime;
    sandlark::Coroutine _countdown;
};

/// The platformer's button: it opens once the best flappy score reaches the threshold.
class PlatformerUnlocker final : public GameModeUnlocker {
protected:
    void DisablePlayMode() override;
    void Unlock() override;
    bool CheckOpeningCondition() const override;
    int TokenValue() const override;
};

/// The sandbox's button: it opens past a slingshot level, and in fact is always open.
class SandboxUnlocker final : public GameModeUnlocker {
protected:
    void DisablePlayMode() override;
    void Unlock() override;
    bool CheckOpeningCondition() const override;
    int TokenValue() const override;
};

}  // namespace sandlark::arcade_modes::mode_unlock
