// Taking plain structures out of bytes that came from outside.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

template <class T>
concept PlainData = std::is_trivially_copyable_v<T>;

// The bytes need no alignment; where they run out, the structure is zero.
template <PlainData T>
T FromBytes(std::span<const std::byte> bytes)
{
    T value{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof value), reinterpret_cast<std::byte*>(&value));
    return value;
}

template <PlainData T>
std::span<const std::byte> BytesOf(const T& value)
{
    return std::as_bytes(std::span(&value, 1));
}
