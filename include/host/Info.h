// The information host (module "InfoSystem"): names as they are shown, speech bubbles.
#pragma once

#include "kernel.h"

class IInfoSystem : public IModule {
public:
    // The name as the host shows it; the answer may be null.
    virtual const char* ToDisplayName(const char* name, int r1, int r2, int r3) = 0;
    virtual const char* ToDisplayFamilyName(const char* name) = 0;
    virtual void ShowSpeechBubble(int actorId, int kind, const char* text) = 0;

protected:
    ~IInfoSystem() = default;
};
