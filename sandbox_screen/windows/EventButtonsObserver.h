#pragma once

#include <functional>
#include <vector>

#include "core/scenes/Scenes.h"
#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class Text;
}  // namespace sandlark

namespace sandlark::core {
class IProgressService;
}

namespace sandlark::sandbox_screen {

using ModeChoice = std::function<void(core::GameMode, core::Scenes)>;

/// A button that chooses an event mode.
class EventButton : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Construct(ModeChoice onClickCallback);
    virtual void Dispose();

    core::Scenes Scene() const { return _scene; }

protected:
    virtual void OnButtonClick() { _onClickCallback(_gameMode, _scene); }

    Ref<Button> _button;

private:
    core::GameMode _gameMode = core::GameMode::Sandbox_mode;
    core::Scenes _scene = core::Scenes::None;

    ModeChoice _onClickCallback;
};

/// An event button with room for a countdown. Every event is open, so it shows its play info instead.
class TimedEventButton final : public EventButton {
public:
    void Describe(Fields& fields) override;

    void Construct(ModeChoice onClickCallback) override;

private:
    std::vector<Ref<Text>> _timerTexts;
    Ref<SceneObject> _playInfoPanel;
};

/// A screen's event buttons.
class EventButtonsObserver {
public:
    virtual ~EventButtonsObserver() = default;
    void Describe(Fields& fields);

    virtual void Construct(Ref<core::IProgressService> progressService, const ModeChoice& onClickCallback);
    virtual void Dispose();

private:
    std::vector<Ref<EventButton>> _eventButtonList;
    std::vector<Ref<TimedEventButton>> _timedEventButtonList;
};

/// The sandbox's event buttons, which work as the menu's do.
class SandboxEventButtonsObserver final : public EventButtonsObserver {};

}  // namespace sandlark::sandbox_screen
