#pragma once

#include <cstdint>
#include <vector>

namespace sandlark {

/// Shares out the room on the atlas's pages. A page is a grid of blocks; a block is filled shelf by shelf and
/// emptied as a whole. One page is the rule, so that a crowd is one draw call: a further one is opened only when
/// a single frame needs it.
class AtlasPages {
public:
    static constexpr int PageSize = 4096;
    static constexpr int BlockSize = 512;

    struct Place {
        int page;
        int x;
        int y;
        int block;
        /// The block's, when the place was given out.
        int generation;
    };

    /// Neither side may exceed `BlockSize`.
    Place Allocate(int width, int height);
    /// Whether the place has not been taken back.
    bool Holds(const Place& place) const { return _blocks[place.block].generation == place.generation; }
    /// Keeps a place for this frame; once a frame for each.
    void Use(const Place& place, int area) { _blocks[place.block].areaInUse += area; }
    void BeginFrame();
    /// Counts the blocks emptied so far.
    int Evictions() const { return _evictions; }

private:
    struct Shelf {
        int y;
        int height;
        int filled = 0;
    };

    struct Block {
        std::vector<Shelf> shelves;
        int filled = 0;
        int generation = 0;
        int areaInUse = 0;
        /// Before this one.
        int idleFrames = 0;

        bool IsIdle() const { return areaInUse == 0 && idleFrames > 0; }
    };

    Place Take(Block& block, Shelf& shelf, int width);
    void Empty(Block& block);

    std::vector<Block> _blocks;
    int _evictions = 0;
};

}  // namespace sandlark
