#pragma once

#include <memory>

namespace sorabi {

template <auto release>
struct ReleaseWith {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a C library's handle: `CPtr<cairo_t, cairo_destroy>`.
template <class T, auto release>
using CPtr = std::unique_ptr<T, ReleaseWith<release>>;

} // namespace sorabi
