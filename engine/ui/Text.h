#pragma once

#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace sandlark {

class Painter;

/// A text or a phrase in the interface. It breaks between words and shrinks until it fits its rectangle.
class Text final : public Graphic {
public:
    struct Line {
        std::string text;
        /// In ems.
        float width = 0;
    };

    /// The text as it is set in a rectangle.
    struct Layout {
        float size = 0;
        std::vector<Line> lines;
    };

    void Describe(Fields& fields) override;

    /// What it shows: the phrase in the current language, if it has one.
    const std::string& Content();
    /// Takes the place of any phrase.
    void SetText(std::string_view text);
    /// The key of a phrase, which then follows the language.
    void SetPhrase(std::string_view key);

    const Layout& LayoutIn(Vec2 room);
    /// Whether it spills out of that room even when shrunk as far as it may.
    bool Overflows(Vec2 room);
    /// The size it is set at, before any shrinking.
    float FullSize() const { return _size; }
    void Paint(Painter& painter, Rect area, Color inherited);

private:
    void BreakLines(float maxWidth);
    bool Fits(Vec2 room) const;

    std::string _text;
    std::string _phrase;
    float _size = 36;
    FontWeight _weight = FontWeight::Bold;
    float _outline = 0;
    Color _outlineColor{0.149f, 0.129f, 0.22f};
    UiRect::Anchors _align;
    bool _wrap = true;
    bool _shrink = true;

    uint32_t _languageRevision = 0;
    Layout _layout;
    /// What the layout was made for; none when it is out of date.
    std::optional<Vec2> _room;
};

}  // namespace sandlark
