/*
 * Keeps the list of drawables and paints them in sorted order into one reused draw list. `Add` and
 * `Remove` only mark the order as stale, and `BuildFrame` sorts again when it has to. Each
 * drawable stores its place in the list, so that it can be removed without a search.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/Device.h"
#include "engine/scene/Log.h"

namespace sandlark {

Renderer::Renderer() : _atlas(new Atlas) {}

// `Atlas` is only declared in the header, and the `unique_ptr` needs the whole type to delete it.
Renderer::~Renderer() = default;

const DrawList& Renderer::BuildFrame(TextureStore* textures, DrawQuality quality) {
    // The exchange stands first so that the flag is cleared even when the quality is `Best`.
    _atlas->BeginFrame(textures, std::exchange(_sceneIsNew, false) || quality == DrawQuality::Best);
    Sort();

    const Ref<Camera> camera = Camera::Main();
    const Pose worldToScreen = camera ? camera->WorldToScreenPose() : Pose();
    _list.background = camera ? camera->ClearColor() : Color::Black();
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();

    Painter painter(_list, *_atlas, Device::ScreenSize());
    // Painting must not add or remove drawables, as that would change the vector under this loop.
    for (Drawable* drawable : _drawables) {
        const bool inWorld = drawable->Space() == DrawSpace::World;
        if (inWorld && !camera) continue;
        painter.Begin(inWorld ? worldToScreen : Pose());
        Guarded(drawable->Class().name, [&] { drawable->Paint(painter); });
    }
    return _list;
}

void Renderer::ForgetTextures() {
    _atlas->Forget();
    _sceneIsNew = true;
}

void Renderer::Add(Drawable& drawable) {
    drawable._listIndex = _drawables.size();
    _drawables.push_back(&drawable);
    _isSorted = false;
}

void Renderer::Remove(Drawable& drawable) {
    Drawable* last = _drawables.back();
    // The last drawable fills the gap: removing index 1 of five moves index 4 there. When the
    // drawable is itself the last, its index must become -1 after this, not before.
    _drawables[drawable._listIndex] = last;
    last->_listIndex = drawable._listIndex;
    drawable._listIndex = -1;
    _drawables.pop_back();
    _isSorted = false;
}

void Renderer::Sort() {
    if (std::exchange(_isSorted, true)) return;
    for (Drawable* drawable : _drawables) drawable->RefreshSortKey();
    std::ranges::sort(_drawables, {}, &Drawable::_sortKey);
    // `Remove` relies on these indices, which the sort has made stale.
    for (size_t index = 0; index < _drawables.size(); ++index) _drawables[index]->_listIndex = index;
}

}  // namespace sandlark
