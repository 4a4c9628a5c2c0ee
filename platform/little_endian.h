// Numbers in the little-endian byte order of the game's files and messages: the lowest byte
// first. Any container of bytes (or chars) that can be indexed serves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace little_endian {

// The `width` bytes (1 to 4) at `at`, lowest first, as an unsigned number.
template <typename Bytes>
std::uint32_t Read(const Bytes& bytes, std::size_t at, std::size_t width = 4) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// The four bytes at `at` as a signed number.
template <typename Bytes>
std::int32_t ReadSigned(const Bytes& bytes, std::size_t at) {
    return static_cast<std::int32_t>(Read(bytes, at));
}

// `value` into the `width` bytes (1 to 4) at `at`, lowest first.
template <typename Bytes>
void Write(Bytes& bytes, std::size_t at, std::uint32_t value, std::size_t width = 4) {
    using Byte = std::remove_reference_t<decltype(bytes[at])>;
    for (std::size_t i = 0; i < width; ++i)
        bytes[at + i] = static_cast<Byte>(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace little_endian
