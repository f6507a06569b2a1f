// The icon module: a host module made by class name (IModuleManager::CreateModule) that
// draws one icon into an owner-drawn cell, released by its module id.
#pragma once

#include "kernel.h"

class IIconModule {
public:
    virtual void SetImage(int image) = 0;
    virtual void Draw(const void* cellRecord, int r1, int r2, int r3) = 0;

protected:
    ~IIconModule() = default;
};

// The class name the icon modules are made under.
inline constexpr char kIconModuleClass[] = "UI.IconModule";
