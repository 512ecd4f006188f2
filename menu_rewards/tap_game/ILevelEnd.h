#pragma once

namespace sandlark::menu_rewards {

/// Hears of the failures and the win of a level that runs by itself.
class ILevelEnd {
public:
    virtual ~ILevelEnd() = default;
    virtual void OnFail() = 0;
    virtual void OnWin() = 0;
};

}  // namespace sandlark::menu_rewards
