/*
 * Turns a list of points into one stroke or one stretched sprite per segment. Points are first
 * brought into the space being painted, so the width ignores the object's scale and plain strokes
 * need no pose.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace sandlark {

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    FIELDS(_points, _worldSpace, _width, _color, _sprite, _roundCaps, _outline, _outlineColor, _space);
}

void LineRenderer::Paint(Painter& painter) {
    const Pose pose = _worldSpace ? Pose() : Object().DrawPose();
    // The edge goes all round first, so that the stroke covers it where segments meet.
    const bool outlined = _outline > 0 && !_sprite;
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        for (size_t index = 1; index < _points.size(); ++index) {
            const Vec2 from = pose.ToWorld(_points[index - 1]), to = pose.ToWorld(_points[index]);
            // Without length, a segment has no direction to turn a sprite to.
            if (from == to) continue;
            if (_sprite) {
                painter.SetPose(Pose::Of(from, (to - from).Angle()));
                // The last argument is the units per sprite pixel: a width of 0.5 from a sprite 20
                // pixels high gives 0.025.
                painter.DrawSliced(_sprite, {{0, -_width / 2}, {Distance(from, to), _width / 2}}, _color,
                                   _width / _sprite.PixelSize().y);
            } else if (pass == 0) {
                painter.DrawLine(from, to, _width + 2 * _outline, _outlineColor, _roundCaps);
            } else {
                painter.DrawLine(from, to, _width, _color, _roundCaps);
            }
        }
    }
}

}  // namespace sandlark
