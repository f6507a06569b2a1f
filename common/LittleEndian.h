// Little-endian fields of packed wire records, typed: the field says what it holds, so two
// readers cannot take the same bytes for different numbers without a cast that shows.
//
//   struct MemberRecord {
//       uint8_t online;
//       kinhall::le::UInt32 lastOnline;   // 4 bytes at offset 1, no alignment
//   };
//   const uint32_t seen = record.lastOnline.get();
//   const int32_t asSigned = static_cast<int32_t>(record.lastOnline.get());   // visibly another reading
//   record.lastOnline.set(seen + 1);
//
// A field is its bytes and nothing else (size of its value, alignment 1, trivially
// copyable), so records keep their layout and are still copied and zero-filled as bytes.
// There is no conversion to or from the value: every read is a get() and every write a set().
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kinhall::le {

// The wire's byte order is the host's: the library runs on little-endian machines only, as
// ByteReader and ByteWriter do.
static_assert(std::endian::native == std::endian::little);

template <class T>
class Field {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);

public:
    using value_type = T;

    T get() const
    {
        T value;
        std::memcpy(&value, m_bytes, sizeof value);
        return value;
    }

    void set(T value) { std::memcpy(m_bytes, &value, sizeof value); }

private:
    uint8_t m_bytes[sizeof(T)];
};

using Int16 = Field<int16_t>;
using UInt16 = Field<uint16_t>;
using Int32 = Field<int32_t>;
using UInt32 = Field<uint32_t>;
using Int64 = Field<int64_t>;
using UInt64 = Field<uint64_t>;
using Float32 = Field<float>;

template <class F>
constexpr bool kIsWireField = sizeof(F) == sizeof(typename F::value_type) && alignof(F) == 1 &&
                              std::is_trivially_copyable_v<F> && std::is_standard_layout_v<F>;
static_assert(kIsWireField<Int16> && kIsWireField<UInt16>);
static_assert(kIsWireField<Int32> && kIsWireField<UInt32>);
static_assert(kIsWireField<Int64> && kIsWireField<UInt64>);
static_assert(kIsWireField<Float32>);

}  // namespace kinhall::le
