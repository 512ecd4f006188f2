/*
 * Runs a help window that steps through video clips, with a caption and a row of points kept in
 * step. Construct builds one point per clip and wires the buttons; Open, next and previous all go
 * through Play, which moves clip, caption, mark and _current together. Open and Close mirror each
 * other on the time menu and the button group.
 */
#include "sandbox_screen/windows/TutorialLibrary.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/helpers/ExtentionsCanvases.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "sandbox_screen/windows/ITimeMenu.h"

namespace sandlark::sandbox_screen {

using namespace core;

void PointsFactory::Describe(Fields& fields) {
    FIELDS(_pointTemplate, _content);
}

void PointsFactory::Construct(int count) {
    for (int index = 0; index < count; ++index) _images.push_back(Instantiate(_pointTemplate, _content));
    Mark(0);
}

void PointsFactory::Mark(int index) {
    constexpr Color White{1, 1, 1, 1};
    constexpr Color Red{1, 0, 0, 1};
    for (int point = 0; point < std::ssize(_images); ++point) _images[point]->SetTint(point == index ? Red : White);
}

void TutorLibraryTexts::Describe(Fields& fields) {
    FIELDS(Texts);
}

void TutorialLibrary::Describe(Fields& fields) {
    FIELDS(_canvasGroup, _groupButtons, _openButton, _closeButton, _nextButton, _previosButton, _pointsFactory, _player,
           _videoClips, _text, _texts);
}

void TutorialLibrary::Construct(Ref<IItemsMenu> /*itemsMenu*/, Ref<ITimeMenu> timeMenu) {
    _timeMenu = timeMenu;
    _pointsFactory.Construct(static_cast<int>(_videoClips.size()));
    // An empty list makes at throw, so one phrase is required even before the window opens.
    _text->SetPhrase(_texts.Texts.at(0));
    _openButton->Clicked.Add(this, &TutorialLibrary::Open);
    _closeButton->Clicked.Add(this, &TutorialLibrary::Close);
    // At the last clip this asks for one past the end, which Play ignores, so the buttons need no
    // check of their own.
    _nextButton->Clicked.Add(this, [this] { Play(_current + 1); });
    _previosButton->Clicked.Add(this, [this] { Play(_current - 1); });
}

void TutorialLibrary::Open() {
    _timeMenu->Hide();
    ExtentionsCanvases::DisableGroup(_groupButtons);
    ExtentionsCanvases::EnableGroup(_canvasGroup);
    // Starts over at the first clip, wherever the last viewing stopped.
    Play(0);
    AnalyticEvents::SendGameEvent("Tutor Library", "Opened");
}

void TutorialLibrary::Close() {
    _timeMenu->Show();
    _player->Stop();
    ExtentionsCanvases::EnableGroup(_groupButtons);
    ExtentionsCanvases::DisableGroup(_canvasGroup);
}

void TutorialLibrary::Play(int index) {
    if (index < 0 || index >= std::ssize(_videoClips)) return;
    _current = index;
    // Captions pair with clips by index, so each clip needs a phrase or at throws.
    _text->SetPhrase(_texts.Texts.at(index));
    _player->SetClip(_videoClips[index]);
    _player->Play();
    _pointsFactory.Mark(index);
}

}  // namespace sandlark::sandbox_screen
