// The tip host (module "RemindSystem"): tips and questions by host text id.
#pragma once

#include "kernel.h"

// What the library passes in the reserved words of the tip calls.
inline constexpr int kTipReserved = 0;

class IRemindSystem : public IModule {
public:
    virtual void ShowTip(int textId, int reserved) = 0;
    virtual void ShowTipFormatted(int reserved, int textId, const char* format, ...) = 0;
    // The answer arrives as host event (3900, 2) with the text id, the button and `param`.
    virtual void ShowConfirm(int reserved1, int textId, int param, int reserved2, const char* format, ...) = 0;

protected:
    ~IRemindSystem() = default;
};
