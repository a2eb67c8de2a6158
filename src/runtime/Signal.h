#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sorabi {

/// Keeps a handler or a timer registered. Dropping or replacing it cancels the registration, which is safe at
/// any time, also from inside the handler.
class [[nodiscard]] Subscription {
public:
    struct Slot {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        const Subscription replaced{std::exchange(slot_, std::move(other.slot_))};
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (const auto slot = std::exchange(slot_, nullptr))
            slot->active = false;
    }
    /// False once cancelled, and from the moment a one-shot timer fires.
    bool active() const { return slot_ && slot_->active; }

private:
    std::shared_ptr<Slot> slot_;
};

/// Any number of subscriptions with one owner, such as deliveries that are still on their way.
class Subscriptions {
public:
    void add(Subscription subscription)
    {
        std::erase_if(held_, [](const Subscription& held) { return !held.active(); });
        held_.push_back(std::move(subscription));
    }
    void clear() { held_.clear(); }

private:
    std::vector<Subscription> held_;
};

/// Calls its handlers in the order of registration. One added during a call waits for the next.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Subscription connect(Handler handler)
    {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        slots_.push_back(slot);
        return Subscription{std::move(slot)};
    }

    void operator()(Args... args) const
    {
        const auto slots = slots_; // a handler may connect, cancel, or destroy this signal
        for (const auto& weak : slots)
            if (const auto slot = weak.lock(); slot && slot->active)
                slot->handler(args...);
    }

private:
    struct Slot : Subscription::Slot {
        Handler handler;
    };
    std::vector<std::weak_ptr<Slot>> slots_;
};

} // namespace sorabi
