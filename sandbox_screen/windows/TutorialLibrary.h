#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sandlark {
class Button;
class CanvasGroup;
class Image;
class Text;
class VideoPlayer;
}  // namespace sandlark

namespace sandlark::sandbox_screen {

class IItemsMenu;
class ITimeMenu;

/// The row of dots that tells which clip is playing.
class PointsFactory {
public:
    void Describe(Fields& fields);

    /// Creates that many dots and marks the first.
    void Construct(int count);
    void Mark(int index);

private:
    Ref<Image> _pointTemplate;
    Ref<SceneObject> _content;

    std::vector<Ref<Image>> _images;
};

/// The phrases that caption the clips, in their order.
struct TutorLibraryTexts {
    void Describe(Fields& fields);

    std::vector<std::string> Texts;
};

/// The help window: short clips of play, one at a time, each with a caption.
class TutorialLibrary final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<IItemsMenu> itemsMenu, Ref<ITimeMenu> timeMenu);

private:
    void Open();
    void Close();
    /// An index past either end changes nothing.
    void Play(int index);

    Ref<CanvasGroup> _canvasGroup;
    /// Hidden while the window is open, along with the time menu's groups.
    Ref<CanvasGroup> _groupButtons;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    Ref<Button> _nextButton;
    Ref<Button> _previosButton;
    PointsFactory _pointsFactory;
    Ref<VideoPlayer> _player;
    std::vector<std::string> _videoClips;
    Ref<Text> _text;
    TutorLibraryTexts _texts;

    Ref<ITimeMenu> _timeMenu;
    int _current = 0;
};

}  // namespace sandlark::sandbox_screen
