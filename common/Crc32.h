// The non-reflected CRC-32 table (polynomial 0x04C11DB7, most significant bit first).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kinhall {

class CrcTable {
public:
    static constexpr uint32_t kPolynomial = 0x04C11DB7u;

    CrcTable();
    uint32_t operator[](int index) const { return m_entries[static_cast<size_t>(index)]; }

private:
    std::array<uint32_t, 256> m_entries;
};

}  // namespace kinhall
