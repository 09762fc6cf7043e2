// How long a test runs is a setting in the environment.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

inline std::uint32_t Setting(const char* name, std::uint32_t fallback)
{
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : fallback;
}
