#pragma once

#include <memory>

namespace sorabi {

/// Base of objects that a `WeakRef` can watch.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    std::weak_ptr<const void> lifetime() const
    {
        if (!token_)
            token_ = std::make_shared<char>();
        return token_;
    }

private:
    mutable std::shared_ptr<const void> token_;
};

/// A pointer that turns null when its object dies. Unlike std::weak_ptr it can be taken inside the object's
/// constructor, however the object is owned.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T& object) : object_(&object), lifetime_(object.lifetime()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace sorabi
