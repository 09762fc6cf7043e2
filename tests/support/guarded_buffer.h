// A caller's buffer that ends at a no-access page, so that reading or writing one byte too many crashes the test.
#pragma once

#include <cstddef>
#include <span>

class GuardedBuffer {
public:
    explicit GuardedBuffer(std::size_t size);
    explicit GuardedBuffer(std::span<const std::byte> content);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    std::span<std::byte> Bytes() const { return bytes_; }

    template <class T>
    T* As() const
    {
        return reinterpret_cast<T*>(bytes_.data());
    }

private:
    std::byte* pages_;
    std::span<std::byte> bytes_;
};
