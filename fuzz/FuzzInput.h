// The fuzzer's bytes read front to back as a small program: an operation byte, then the
// operation's arguments. Reads past the end give zero, so every input is a valid program
// and a seed file can be written by hand in the same order as the fuzzer reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kinhall::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_offset >= m_size; }

    uint8_t U8() { return Take<uint8_t>(); }
    uint16_t U16() { return Take<uint16_t>(); }
    uint32_t U32() { return Take<uint32_t>(); }
    int32_t I32() { return Take<int32_t>(); }
    uint64_t U64() { return Take<uint64_t>(); }
    double F64() { return Take<double>(); }

    // Up to `length` bytes, fewer at the end of the input.
    std::vector<uint8_t> Bytes(size_t length)
    {
        const size_t count = length < Left() ? length : Left();
        std::vector<uint8_t> bytes(m_data + m_offset, m_data + m_offset + count);
        m_offset += count;
        return bytes;
    }

    // A text of up to `maxLength` bytes: a length byte pair, then the bytes. Zero bytes
    // inside stay, so a C string made from it may end early.
    std::string Text(size_t maxLength)
    {
        const size_t length = U16() % (maxLength + 1);
        const std::vector<uint8_t> bytes = Bytes(length);
        return std::string(bytes.begin(), bytes.end());
    }

    // Copies up to `length` input bytes over `out`; bytes the input does not hold keep
    // their value.
    void Overlay(void* out, size_t length)
    {
        const std::vector<uint8_t> bytes = Bytes(length);
        if (!bytes.empty())
            std::memcpy(out, bytes.data(), bytes.size());
    }

private:
    size_t Left() const { return m_offset < m_size ? m_size - m_offset : 0; }

    template <class T>
    T Take()
    {
        T value {};
        if (Left() >= sizeof(T))
            std::memcpy(&value, m_data + m_offset, sizeof(T));
        m_offset += sizeof(T);
        return value;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_offset = 0;
};

}  // namespace kinhall::fuzz
