#pragma once

#include <vector>

#include "engine/art/Pixels.h"
#include "engine/art/Sprite.h"

namespace sandlark {

/// A frame as triangles, from back to front.
struct DrawList {
    struct Vertex {
        /// Screen pixels from the top left, as the graphics card wants them.
        Vec2 position;
        Texel color;
        Vec2 uv;
    };

    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        int texture;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    Color background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// Keeps the textures that a draw list names by number: the window does.
class TextureStore {
public:
    /// Replaces any texture of that number; its content is undefined.
    virtual void Create(int texture, int width, int height, Filter filter) = 0;
    virtual void Write(int texture, int x, int y, const Pixels& pixels) = 0;
    virtual void Release(int texture) = 0;

protected:
    ~TextureStore() = default;
};

}  // namespace sandlark
