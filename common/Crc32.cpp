/*
 * Computes each entry at construction by shifting its index, placed in the top byte, through eight
 * polynomial steps.
 */
#include "Crc32.h"

namespace kinhall {

CrcTable::CrcTable()
{
    for (uint32_t i = 0; i < m_entries.size(); ++i) {
        uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
        m_entries[i] = crc;
    }
}

}  // namespace kinhall
