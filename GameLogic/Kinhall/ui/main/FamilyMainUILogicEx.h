// The main logic's interface as the library's windows use it: the operations the host asks
// (FamilyQueries.h), then the log text, in the slot after them.
#pragma once

#include "FamilyQueries.h"

struct FamilyLogEntry;

class IFamilyMainUILogicEx : public IFamilyMainUILogic {
public:
    // One family log entry as the line the window shows; the text lives until the next call.
    virtual const char* FormatFamilyLog(const FamilyLogEntry* entry) = 0;
    virtual ~IFamilyMainUILogicEx() = default;
};
