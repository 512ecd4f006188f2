#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sandlark {
class Fields;
class Text;
}  // namespace sandlark

namespace sandlark::event_modes::stack_and_fight {

/// A number that others watch, as a power.
class IStat {
public:
    virtual ~IStat() = default;

    virtual float Value() const = 0;
    virtual float MaxValue() const = 0;
    virtual Event<>& OnChanged() = 0;
};

/// Something with a power: the character, an enemy, a wall.
class IStatHolder {
public:
    virtual ~IStatHolder() = default;
    virtual Ref<IStat> PowerLevel() = 0;
};

/// A power set in data, which grows within its bounds.
class Stat final : public IStat {
public:
    void Describe(Fields& fields);

    float Value() const override { return _value; }
    float MaxValue() const override { return _maxValue; }
    float MinValue() const { return _minValue; }
    Event<>& OnChanged() override { return _onChanged; }
    /// Carries the new share of the bounds.
    Event<float>& OnPercentAdded() { return _onPercentAdded; }

    bool IsMaxed() const { return _value >= _maxValue; }
    float Percent() const { return (_value - _minValue) / Delta(); }
    float Delta() const { return _maxValue - _minValue; }

    /// Up to the maximum, or down to the minimum.
    void Add(float value);

private:
    float _value = 0;
    float _maxValue = 1000;
    float _minValue = 0;
    Event<float> _onPercentAdded;
    Event<> _onChanged;
};

/// Writes a stat into a text, and again whenever it changes.
class StatView final : public Tracked {
public:
    StatView(Ref<Text> text, Ref<IStat> stat);

private:
    void Show();

    Ref<Text> _text;
    Ref<IStat> _stat;
};

/// Something that shows and hides as a whole.
class Panel : public Component {
public:
    virtual void Show();
    virtual void Hide();
};

/// The power over a character, an enemy or a wall: that of the nearest holder at or above it, in the text at or below
/// it. It shows the number only if it is active when the level is built.
class InGameStatPresenter final : public Panel {
public:
    void Construct();

private:
    std::optional<StatView> _statView;
};

}  // namespace sandlark::event_modes::stack_and_fight
