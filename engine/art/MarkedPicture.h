#pragma once

#include "engine/art/Picture.h"

namespace sandlark {

/// A picture with others painted onto it and masked by it: wounds and cracks.
class MarkedPicture final : public Picture {
public:
    /// Beyond this many the oldest goes, by then well covered.
    static constexpr size_t MaxMarks = 24;

    /// `base`, which may be marked already, with one more mark.
    MarkedPicture(std::string name, const Sprite& base, Sprite mark, const Pose& pose);
    /// The marks of `marked`, if it has any, painted over another picture with the same pivot.
    static Sprite Remarked(const Sprite& marked, const Sprite& base);

    Pixels Rasterise(int width, int height, int firstRow, int rowCount) override;
    /// The picture it was marked from, and those that one was marked from.
    std::span<const uint64_t> StandIns() const override { return _former; }

private:
    struct Mark {
        Sprite sprite;
        Pose pose;
    };

    Sprite _base;
    std::vector<Mark> _marks;
    std::vector<uint64_t> _former;
};

}  // namespace sandlark
