#pragma once

#include <string_view>

#include "engine/scene/Event.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Fields;
}  // namespace sandlark

namespace sandlark::core {
class ISaveLoadService;
struct LevelProgress;
}  // namespace sandlark::core

namespace sandlark::sandbox_screen {
class IAdsHandler;
}

namespace sandlark::event_modes {

/// The end panel's offer after a win: the next level.
void OfferContinue(Button& next, Button& restartRewarded, Button& continueRewarded);
/// The end panel's offer after a failure: the rewarded revive the first time in a scene, the rewarded skip after it.
void OfferRewarded(Button& next, Button& restartRewarded, Button& continueRewarded);

/// The buttons of a mode's end panel and bottom bar: home and restart on each, next, the rewarded revive and skip;
/// and the loading window that covers the way out.
class EndPanelButtons : public Tracked {
public:
    void Describe(Fields& fields);
    void Dispose();

protected:
    /// Binds both home buttons to `home`, both restart buttons to `reload`, next to `next` or, without it, to `reload`
    /// (where the record names the next level already after a win), and the rewarded buttons to `revive` and `skip`;
    /// hides the loading window.
    void Bind(Action home, Action reload, Action revive, Action skip, Action next = {});
    /// The offer after a win: next alone.
    void OfferNext();
    /// Asks for a reward unless a request is out already; `granted` runs when it is given, and a request that ends
    /// without it lets the buttons ask again.
    void RequestReward(sandbox_screen::IAdsHandler& adsHandler, Action granted);
    /// The rewarded skip of a mode that keeps its levels itself: once the reward is given, counts the level as done,
    /// saves, and takes the way on with `reload`.
    void RequestSkip(sandbox_screen::IAdsHandler& adsHandler, std::string_view modeName, core::LevelProgress& level,
                     core::ISaveLoadService& saveLoadService, Action reload);
    void FadeLoadingIn();
    /// Lets no button react any more: the way out has been taken.
    void DisableAll();

    Ref<CanvasGroup> _loadingWindow;
    Ref<Button> _home;
    Ref<Button> _restart;
    Ref<Button> _continue;
    Ref<Button> _restartRewarded;
    Ref<Button> _continueRewarded;
    Ref<Button> _homeDownBar;
    Ref<Button> _restartDownBar;
    bool _rewardStarted = false;

private:
    template <class Visit>
    void ForEachButton(Visit visit);
};

}  // namespace sandlark::event_modes
