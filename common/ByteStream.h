// Bounded little-endian access to messages and records.
//
//   ByteReader reader(message, length);
//   const int operation = reader.U8(2);
//   if (!reader.ok()) return;          // the message was too short for what was read
//
// A read past the end yields zero and marks the reader; the mark is sticky, so a caller
// checks it once after the reads that a decision needs. ByteWriter mirrors it for
// requests: a write that does not fit writes nothing and marks the writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace kinhall {

class ByteReader {
public:
    ByteReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}
    explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}

    bool ok() const { return m_ok; }
    size_t size() const { return m_size; }
    bool Has(size_t offset, size_t length) const { return offset <= m_size && length <= m_size - offset; }

    template <class T>
    T Read(size_t offset)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value {};
        if (!Has(offset, sizeof(T))) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_data + offset, sizeof(T));
        return value;
    }

    uint8_t U8(size_t offset) { return Read<uint8_t>(offset); }
    int8_t I8(size_t offset) { return Read<int8_t>(offset); }
    uint16_t U16(size_t offset) { return Read<uint16_t>(offset); }
    int16_t I16(size_t offset) { return Read<int16_t>(offset); }
    uint32_t U32(size_t offset) { return Read<uint32_t>(offset); }
    int32_t I32(size_t offset) { return Read<int32_t>(offset); }
    uint64_t U64(size_t offset) { return Read<uint64_t>(offset); }

    // Copies what the message holds of [offset, offset + length) into `out`, zero-filling
    // the rest; the reader is marked when the message was shorter.
    void CopyOut(size_t offset, void* out, size_t length)
    {
        const size_t available = offset < m_size ? m_size - offset : 0;
        const size_t copied = available < length ? available : length;
        if (copied > 0)
            std::memcpy(out, m_data + offset, copied);
        if (copied < length) {
            std::memset(static_cast<uint8_t*>(out) + copied, 0, length - copied);
            m_ok = false;
        }
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_ok = true;
};

class ByteWriter {
public:
    ByteWriter(void* data, size_t size) : m_data(static_cast<uint8_t*>(data)), m_size(data ? size : 0) {}

    bool ok() const { return m_ok; }

    template <class T>
    void Write(size_t offset, T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!Fits(offset, sizeof(T))) {
            m_ok = false;
            return;
        }
        std::memcpy(m_data + offset, &value, sizeof(T));
    }

    void U8(size_t offset, uint8_t value) { Write(offset, value); }
    void U16(size_t offset, uint16_t value) { Write(offset, value); }
    void U32(size_t offset, uint32_t value) { Write(offset, value); }
    void I32(size_t offset, int32_t value) { Write(offset, value); }
    void U64(size_t offset, uint64_t value) { Write(offset, value); }

    void Bytes(size_t offset, const void* bytes, size_t length)
    {
        if (!Fits(offset, length)) {
            m_ok = false;
            return;
        }
        if (length > 0)
            std::memcpy(m_data + offset, bytes, length);
    }

private:
    bool Fits(size_t offset, size_t length) const { return offset <= m_size && length <= m_size - offset; }

    uint8_t* m_data;
    size_t m_size;
    bool m_ok = true;
};

// Little-endian byte-array fields of the host's packed records and table rows, read and
// written without alignment (the library's wire records type their fields instead:
// LittleEndian.h). A field is a byte array as wide as its value, so that reading or writing
// it as a value of another width does not compile:
//
//   uint8_t level[2];
//   LoadField<int16_t>(level);   // fine
//   LoadField<int32_t>(level);   // error: the constraint sizeof(T) == N is not met
//
// Bytes at a computed offset are no field: ByteReader and ByteWriter read and write them.
template <class T, size_t N>
concept FieldOfWidth = std::is_trivially_copyable_v<T> && sizeof(T) == N;

template <class T, size_t N>
    requires FieldOfWidth<T, N>
T LoadField(const uint8_t (&field)[N])
{
    T value;
    std::memcpy(&value, field, N);
    return value;
}

template <class T, size_t N>
    requires FieldOfWidth<T, N>
void StoreField(uint8_t (&field)[N], T value)
{
    std::memcpy(field, &value, N);
}

}  // namespace kinhall
