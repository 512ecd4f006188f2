/*
 * Turns names into sprites and forwards a sprite's questions to its picture, with empty answers
 * when there is none. `SpriteLibrary` keeps what it has loaded by full name, so loading a name
 * again gives the same picture. A name with a plus is split and both halves go through `Load`
 * again, which keeps them under their own names too.
 */
#include "engine/art/Sprite.h"

#include <unordered_map>

#include "engine/art/MarkedPicture.h"
#include "engine/art/Svg.h"
#include "engine/scene/Fields.h"
#include "engine/scene/System.h"

namespace sandlark {
namespace {

/// Reads each file and makes each named picture once.
class SpriteLibrary final : public System {
public:
    Sprite Load(const std::string& name) {
        if (const auto known = _sprites.find(name); known != _sprites.end()) return known->second;
        // Splitting at the last plus nests to the left: "a+b+c" is "c" over "a+b".
        const size_t plus = name.rfind('+');
        const Sprite sprite = plus == std::string::npos ? Read(name) : Overlay(name, plus);
        return _sprites[name] = sprite;
    }

private:
    Sprite Read(const std::string& name) {
        const size_t hash = name.find('#');
        const std::string path = "art/" + name.substr(0, hash) + ".svg";
        auto& text = _files[path];
        // The pieces of a file share this one text. If reading throws, the entry stays null, so
        // the next load tries again.
        if (!text) text = std::make_shared<const std::string>(Resources::Files().Read(path));
        return ReadSvg(name, path, text, hash == std::string::npos ? "" : name.substr(hash + 1));
    }

    Sprite Overlay(const std::string& name, size_t plus) {
        const Sprite base = Load(name.substr(0, plus)), mark = Load(name.substr(plus + 1));
        // Lays the mark's box exactly on the base's: for a base of 2 by 1 and a mark of 1 by 1 the
        // scale is (2, 1), and the offset brings the lower left corners together.
        const Vec2 scale = base.Bounds().Size() / mark.Bounds().Size();
        const Pose stretched = Pose::Of(base.Bounds().min - mark.Bounds().min * scale, 0, scale);
        return Sprite(std::make_shared<MarkedPicture>(name, base, mark, stretched));
    }

    std::unordered_map<std::string, Sprite> _sprites;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> _files;
};

}  // namespace

Sprite Sprite::Load(const std::string& name) {
    return SystemOf<SpriteLibrary>().Load(name);
}

Sprite Sprite::FromPixels(Pixels pixels, float pixelsPerUnit, Filter filter) {
    return Sprite(std::make_shared<RasterPicture>(std::move(pixels), pixelsPerUnit, filter));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _picture ? _picture->Name() : none;
}

Rect Sprite::Bounds() const {
    return _picture ? _picture->Bounds() : Rect();
}

SpriteBorder Sprite::Border() const {
    return _picture ? _picture->Border() : SpriteBorder();
}

const std::vector<Vec2>& Sprite::Outline() const {
    static const std::vector<Vec2> none;
    return _picture ? _picture->Outline() : none;
}

Sprite Sprite::Marked(const Sprite& mark, const Pose& pose) const {
    // A product that is zero, infinite or NaN leaves the sprite unmarked, since painting also maps
    // backwards through the pose.
    const bool hasArea = std::isnormal(pose.scale.x * pose.scale.y);
    return _picture && mark && hasArea ? Sprite(std::make_shared<MarkedPicture>(Name(), *this, mark, pose)) : *this;
}

void Codec<Sprite>::Read(Sprite& field, const Value& value, const ReadContext&) {
    const std::string& name = value.AsText();
    try {
        field = name.empty() ? Sprite() : Sprite::Load(name);
    } catch (const AssetError& error) {
        value.Fail(error.what());
    }
}

}  // namespace sandlark
