/*
 * The layout is made on demand and kept with the room it was made for. SetText() and Content()
 * empty _room when they change the text, so that the next LayoutIn() breaks the lines anew.
 * Paint() and Overflows() both go through LayoutIn(), which calls Content() first, since a change
 * of language may alter the text.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace sandlark {
namespace {

// In ems. A block of text is measured from the top of its capitals to its last baseline, plus a rim all round.
constexpr float LinePitch = 1.2f;
constexpr float Rim = 0.2f;

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestSize = 4;

float HeightOf(const Text::Layout& layout) {
    // Needs at least one line, since the unsigned count less one would wrap round.
    return layout.size * (Font::CapHeight + 2 * Rim + LinePitch * static_cast<float>(layout.lines.size() - 1));
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    FIELDS(_text, _phrase, _size, _weight, _outline, _outlineColor, _align, _wrap, _shrink);
}

const std::string& Text::Content() {
    if (!_phrase.empty() && _languageRevision != Localization::Revision()) {
        _languageRevision = Localization::Revision();
        _text = Localization::Translate(_phrase);
        _room.reset();
    }
    return _text;
}

void Text::SetText(std::string_view text) {
    _phrase.clear();
    if (text == _text) return;
    _text = text;
    _room.reset();
}

void Text::SetPhrase(std::string_view key) {
    if (key == _phrase) return;
    // Must come before the key is stored, because SetText() clears the phrase.
    SetText({});
    _phrase = key;
    _languageRevision = 0;
}

const Text::Layout& Text::LayoutIn(Vec2 room) {
    Content();
    // Compared and stored before the outline is taken off; an empty _room never equals a room.
    if (std::exchange(_room, room) == room) return _layout;
    room.x -= 2 * _outline;
    // Each smaller size breaks the lines again, as more ems fit across: 36, 34.2, 32.49 and so on.
    // The last step may end a little below the smallest size.
    for (_layout.size = _size;; _layout.size *= ShrinkStep) {
        BreakLines(room.x / _layout.size);
        if (!_shrink || _layout.size <= SmallestSize || Fits(room)) return _layout;
    }
}

bool Text::Overflows(Vec2 room) {
    LayoutIn(room);
    return !Fits({room.x - 2 * _outline, room.y});
}

void Text::BreakLines(float maxWidth) {
    const float space = Font::Advance(' ', _weight);
    _layout.lines.clear();
    for (const std::string_view paragraph : Split(_text, '\n')) {
        _layout.lines.emplace_back();
        for (const std::string_view word : Split(paragraph, ' ')) {
            const float width = Font::Measure(word, _weight);
            Line& line = _layout.lines.back();
            // The first word goes in whatever its width, so a word too long for the room stays
            // whole.
            if (line.text.empty()) {
                line = {std::string(word), width};
            } else if (_wrap && line.width + space + width > maxWidth) {
                _layout.lines.push_back({std::string(word), width});
            } else {
                line.text.append(" ").append(word);
                line.width += space + width;
            }
        }
    }
    if (_layout.lines.empty()) _layout.lines.emplace_back();
}

bool Text::Fits(Vec2 room) const {
    return HeightOf(_layout) <= room.y &&
           std::ranges::all_of(_layout.lines, [&](const Line& line) { return line.width * _layout.size <= room.x; });
}

void Text::Paint(Painter& painter, Rect area, Color inherited) {
    const Layout& layout = LayoutIn(area.Size());
    const Color color = Tint() * inherited;
    // The outline shrinks with the text: 4 at a full size of 36 becomes 2 at 18.
    const TextStyle style{layout.size, _weight, color, _outline * layout.size / _size,
                          _outlineColor.WithAlpha(_outlineColor.a * color.a)};
    const Vec2 align = (_align.min + _align.max) / 2;
    // An align.y of 1 puts the block against the top of the area, and 0 against the bottom.
    const float top = area.max.y - (area.Size().y - HeightOf(layout)) * (1 - align.y);
    float baseline = top - layout.size * (Rim + Font::CapHeight);
    for (const Line& line : layout.lines) {
        const float spare = area.Size().x - 2 * style.outline - line.width * layout.size;
        painter.DrawText(line.text, {area.min.x + style.outline + spare * align.x, baseline}, style);
        baseline -= layout.size * LinePitch;
    }
}

}  // namespace sandlark
