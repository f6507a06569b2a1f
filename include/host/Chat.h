// The chat system and its name cache.
#pragma once

#include "kernel.h"

#include <cstdint>

// The last word of RememberName as the library passes it.
inline constexpr int kRememberNameFlag = 1;

// Interface the host implements for chat lines, text filtering and member recall; method order
// fixes the vtable slots, so it must match the host's.
class IChatSystem : public IModule {
public:
    virtual void AddChannelLine(int channel, int kind, const char* text, int r1, int r2, int r3, int r4, int r5,
                                int r6, int r7, int r8, int r9, int r10, int r11) = 0;
    // `format` can use at most one value; a text goes in as its pointer cast to intptr_t.
    virtual void AddSystemLine(const char* format, intptr_t value) = 0;
    virtual const char* FilterText(const char* text, int r1, int r2, int r3) = 0;
    // The two id words are halves of one 64-bit id: 0x100000002 is idLow 2, idHigh 1.
    virtual void RememberName(const char* name, uint32_t idLow, uint32_t idHigh, int reserved) = 0;
    virtual int GetRecallState(uint32_t idLow, uint32_t idHigh) = 0;
    virtual void ReportNotRecallable(uint32_t idLow, uint32_t idHigh, int r1, int r2) = 0;
    virtual void RecallMember(uint32_t idLow, uint32_t idHigh, int controlId) = 0;

protected:
    ~IChatSystem() = default;
};
