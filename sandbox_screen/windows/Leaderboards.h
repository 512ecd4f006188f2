#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Text;
}

namespace sandlark::sandbox_screen {

/// The names that a platform's leaderboard goes by.
struct LeaderboardConstants {
    static constexpr std::string_view UnknownPlayerNameTr = "Bilinmeyen Oyuncu";
    static constexpr std::string_view UnknownPlayerNameRu = "Неизвестный игрок";
    static constexpr std::string_view UnknownPlayerNameEn = "Unknown Player";
    static constexpr std::string_view LeaderboardName = "Sandlark";
    static constexpr std::string_view Turkish = "tr";
    static constexpr std::string_view Russian = "ru";
    static constexpr std::string_view English = "en";

    static void TranslateIntoLocalLanguage() {}
};

/// One row of the leaderboard.
class PlayerViewRawPresenter final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(std::string_view number, std::string_view nickName, std::string_view score);

private:
    Ref<Text> _score;
    Ref<Text> _number;
    Ref<Text> _nickName;
};

/// Adds rows to the leaderboard.
class PlayerViewRawFactory {
public:
    void Describe(Fields& fields);

    Ref<PlayerViewRawPresenter> Create() const;

private:
    Ref<SceneObject> _content;
    Ref<PlayerViewRawPresenter> _template;
};

/// The hook through which a platform would score the time played.
class LeaderboardTimeTrackerScore {
public:
    static constexpr int Minute = 60;
    static constexpr std::string_view SocialLeader = "SocialLeader";

    explicit LeaderboardTimeTrackerScore(Ref<ICoroutine> coroutine) : _coroutine(coroutine) {}

    bool CanUpdateScore() const { return _canUpdateScore; }
    void OnInBackgroundChange(bool inBackground) { _pause = inBackground; }
    void SetScore() {}
    void OnUpdated() {}
    void Dispose() {}
    static Routine Timer();

private:
    Ref<ICoroutine> _coroutine;
    bool _pause = false;
    bool _canUpdateScore = true;
};

/// The hook through which a games portal would fill the window.
class PortalLeaderboard {
public:
    static constexpr int TopPlayersCount = 8;
    static constexpr int CompetingPlayersCount = 8;

    void Display(const PlayerViewRawFactory&) {}
    /// Destroys its rows.
    void ClearEntry();

private:
    std::vector<Ref<PlayerViewRawPresenter>> _players;
};

/// The hook through which a social platform would show a board of its own.
struct SocialLeaderboard {
    static constexpr std::string_view SocialLeader = LeaderboardTimeTrackerScore::SocialLeader;

    void Display(const LeaderboardTimeTrackerScore&) {}
};

}  // namespace sandlark::sandbox_screen
