#pragma once

namespace sandlark::sandbox_screen {

/// A window that another one closes before it opens.
class IClosedWindow {
public:
    virtual ~IClosedWindow() = default;

    virtual void Close() = 0;
};

}  // namespace sandlark::sandbox_screen
