#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/System.h"

namespace sandlark {

class Atlas;
class Drawable;

/// `Timely` spreads the sharpening of pictures over frames; `Best` takes as long as it needs.
enum class DrawQuality { Timely, Best };

/// Turns the scene into a draw list. It needs no window: `SystemOf<Renderer>().BuildFrame().batches.size()`
/// is the number of draw calls.
class Renderer final : public System {
public:
    Renderer();
    ~Renderer() override;

    /// New rasters go to `textures`; a different store than last time gets them all again.
    const DrawList& BuildFrame(TextureStore* textures = nullptr, DrawQuality quality = DrawQuality::Timely);
    /// For a store that is new or has lost its textures.
    void ForgetTextures();

private:
    friend class Drawable;
    friend class Sorted;

    void SceneUnloaded() override { _sceneIsNew = true; }
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Sort();

    std::unique_ptr<Atlas> _atlas;
    DrawList _list;
    std::vector<Drawable*> _drawables;
    uint32_t _nextSerial = 0;
    bool _isSorted = true;
    bool _sceneIsNew = true;
};

}  // namespace sandlark
