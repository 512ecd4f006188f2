#pragma once

#include "engine/scene/Event.h"

namespace sandlark::event_modes {

/// One way for a level to end: its win or its fail.
class ILevelCompleteCondition {
public:
    virtual ~ILevelCompleteCondition() = default;

    virtual bool IsReached() const = 0;
    virtual void ResetComplete() = 0;
    /// Marks it reached and runs the callback, every time.
    virtual void SetComplete() = 0;
    virtual void SetCompleteCallback(Action onCompleteCallback) = 0;
};

class LevelCompleteCondition final : public Tracked, public ILevelCompleteCondition {
public:
    bool IsReached() const override { return _isReached; }
    void ResetComplete() override { _isReached = false; }
    void SetComplete() override;
    void SetCompleteCallback(Action onCompleteCallback) override;

private:
    Action _onCompleteCallback;
    bool _isReached = false;
};

/// Joins a level's win and fail, so that the first reached decides until they are reset.
class LevelCompleteSystem final : public Tracked {
public:
    LevelCompleteSystem(Ref<ILevelCompleteCondition> winCondition, Ref<ILevelCompleteCondition> failCondition,
                        Action levelWonCallback, Action leveFailCallback);

    void ResetComplete();
    /// The revive of a mode in which a win can still come about while its failed panel shows: resets both, then
    /// reports again a win that was reached in the meantime.
    void ResetKeepingWin();

private:
    void SetLevelWin();
    void SetLevelFail();

    Ref<ILevelCompleteCondition> _winCondition;
    Ref<ILevelCompleteCondition> _failCondition;
    bool _isWon = false;
    bool _isFailed = false;
    Action _levelWonCallback;
    Action _leveFailCallback;
};

}  // namespace sandlark::event_modes
