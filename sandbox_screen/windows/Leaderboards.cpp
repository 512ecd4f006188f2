/*
 * Creates, fills and destroys leaderboard rows.
 */
#include "sandbox_screen/windows/Leaderboards.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace sandlark::sandbox_screen {

void PlayerViewRawPresenter::Describe(Fields& fields) {
    FIELDS(_score, _number, _nickName);
}

void PlayerViewRawPresenter::SetData(std::string_view number, std::string_view nickName, std::string_view score) {
    _number->SetText(number);
    _nickName->SetText(nickName);
    _score->SetText(score);
}

void PlayerViewRawFactory::Describe(Fields& fields) {
    FIELDS(_content, _template);
}

Ref<PlayerViewRawPresenter> PlayerViewRawFactory::Create() const {
    // The new row still has the template's texts until `SetData` is called, and the factory keeps
    // no reference to it.
    return Instantiate(_template, _content);
}

Routine LeaderboardTimeTrackerScore::Timer() {
    co_await NextFrame();
}

void PortalLeaderboard::ClearEntry() {
    // Destroys the row's whole scene object, not just this component. Clearing the list afterwards
    // leaves a second call nothing to destroy.
    for (const Ref<PlayerViewRawPresenter>& row : _players) Destroy(row->Object());
    _players.clear();
}

}  // namespace sandlark::sandbox_screen
