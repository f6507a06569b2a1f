// What the library builds before the host calls any factory, in the order it is built.
// The members are constructed top to bottom when the library is loaded and destroyed in
// the reverse order when it is unloaded.
#pragma once

#include <array>
#include <fstream>

#include "Crc32.h"
#include "Diagnostics.h"
#include "MapiMailer.h"

namespace kinhall {

struct LoadTime {
    LoadTime();

    std::ofstream assertionStream;  // never opened: reports are discarded
    CrcTable crcTable;
    LogFile clientLog {"client.log"};  // deletes a log over 1 MiB
    MapiMailer mailer {0};
    // A pointer to the empty text, then eight colour codes; nothing reads them.
    const char* emptyText;
    std::array<const char*, 8> colourCodes;
};

LoadTime& LoadTimeServices();

}  // namespace kinhall
