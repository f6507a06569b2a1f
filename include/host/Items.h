// The item logic (module "ItemLogic"): item names and kinds by item id.
#pragma once

#include "kernel.h"

class IItemLogic : public IModule {
public:
    virtual const char* GetItemName(int itemId) = 0;
    virtual int GetItemKind(int itemId) = 0;

protected:
    ~IItemLogic() = default;
};
