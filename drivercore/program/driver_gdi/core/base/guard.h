// The catch at every place where Windows calls into the module: no C++ exception may travel into the host.
#pragma once

#include <type_traits>

template <class Body>
auto Guarded(std::invoke_result_t<Body> failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}
