#include "sandbox_screen/buttons/TilePicture.h"

#include <algorithm>
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace sandlark::sandbox_screen {

void TilePicture::Describe(Fields& fields) {
    FIELDS(_tilt, _maxZoom);
}

void TilePicture::OnLoaded() {
    constexpr float LongAspect = 1.8f;
    // A long thing seldom fills the corners of its box, so those may stick out a little.
    constexpr float CornerShare = 0.6f;

    UiRect& rect = *Object().GetComponent<UiRect>();
    const Vec2 natural = Object().GetComponent<Image>()->CurrentSprite().PixelSize();
    const float tilt = natural.x > natural.y * LongAspect ? _tilt : 0;
    const Vec2 turn = Vec2::FromAngle(tilt);
    const Vec2 covered = natural * turn.x + Vec2{natural.y, natural.x} * std::abs(turn.y) * CornerShare;
    const Vec2 zoom = rect.Size() / covered;
    rect.SetSize(natural * std::min({zoom.x, zoom.y, _maxZoom}));
    Object().SetLocalRotation(tilt);
}

}  // namespace sandlark::sandbox_screen
