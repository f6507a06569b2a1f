// The scene objects of the current map (the host's placed props), by object id.
#pragma once

#include "kernel.h"

class ISceneObjects : public IModule {
public:
    virtual void PlayEffect(int objectId, int reserved1, int reserved2, int effectId, int reserved3) = 0;
    virtual void SetVisible(int objectId, int visible) = 0;

protected:
    ~ISceneObjects() = default;
};

// The effect played on a scene object as it is shown.
inline constexpr int kShowObjectEffect = 70;
