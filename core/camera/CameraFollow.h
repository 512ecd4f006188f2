#pragma once

#include "engine/scene/Ref.h"

namespace sandlark {
class VirtualCamera;
}

namespace sandlark::core {

class ISelectedEntity;

/// Switches the view between the free camera, one that follows an entity, and that of a mini-game.
class ICameraFollow {
public:
    virtual ~ICameraFollow() = default;

    virtual bool HasTarget() const = 0;
    virtual void SetTarget(Ref<ISelectedEntity> entity) = 0;
    /// Goes back to the free camera, which with `setPosition` carries on from where the view is.
    virtual void Reset(bool setPosition) = 0;
    virtual void DislocateToMiniGame() = 0;
    /// Comes back from the mini-game.
    virtual void ResetCameraToOriginal() = 0;
};

/// Switches by the priorities of three virtual cameras.
class CameraFollow final : public Tracked, public ICameraFollow {
public:
    static constexpr int MinPriority = 0;
    static constexpr int MaxPriority = 10;
    static constexpr int MiniGamePriority = 99;

    CameraFollow(Ref<VirtualCamera> actionCamera, Ref<VirtualCamera> followCamera, Ref<VirtualCamera> miniGameCamera)
        : _actionCamera(actionCamera), _followCamera(followCamera), _miniGameCamera(miniGameCamera) {}

    bool HasTarget() const override;
    void SetTarget(Ref<ISelectedEntity> entity) override;
    void Reset(bool setPosition) override;
    void DislocateToMiniGame() override;
    void ResetCameraToOriginal() override;

private:
    Ref<VirtualCamera> _actionCamera;
    Ref<VirtualCamera> _followCamera;
    Ref<VirtualCamera> _miniGameCamera;
};

}  // namespace sandlark::core
