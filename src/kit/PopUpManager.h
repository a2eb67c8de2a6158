#pragma once

#include "kit/PopUp.h"

#include <deque>
#include <map>
#include <typeindex>

namespace sorabi {

/// One owner's popups, one of each class. It opens one on top of the others, and steps the frontmost open one
/// together with those that are closing or closed. A popup that another opens over goes behind it
/// (`call_toHaimen`) at once, and comes to the front again (`toSaizenmen`) once that one has gone from sight.
class PopUpManager {
public:
    /// The popups will live in `container`, which outlives the manager. When the container lies inside a
    /// popup, that `holder` goes behind each of them as well, and comes to the front once none is open.
    explicit PopUpManager(DisplayObject& container, PopUp* holder = nullptr)
        : container_(container), holder_(holder)
    {
    }
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    /// Makes the popup from the arguments, as in `regist<HintPop>(main)`. It replaces an earlier one of its
    /// class.
    template <class Pop, unsigned group = 0, class... Args>
    Pop& regist(Args&&... args)
    {
        const auto popup = std::make_shared<Pop>(std::forward<Args>(args)...);
        add(typeid(Pop), group, popup);
        return *popup;
    }
    /// Sets every popup up and adds it to the container, in the order of registration. Call it once, before
    /// any is opened.
    void _init();
    void play_loop();
    /// Stops listening to the popups, which stay where they are.
    void _remove();

    // A class that was never registered gives null or false.
    template <class Pop>
    Pop* getPopUp() const
    {
        return static_cast<Pop*>(popupOf(typeid(Pop)));
    }
    template <class Pop>
    Pop* openPopUp()
    {
        return static_cast<Pop*>(open(typeid(Pop)));
    }
    template <class Pop>
    bool isActive_Pop() const
    {
        const PopUp* popup = popupOf(typeid(Pop));
        return popup && popup->_isActive();
    }
    template <class Pop>
    bool isClosed_Pop() const
    {
        const PopUp* popup = popupOf(typeid(Pop));
        return popup && popup->stat == PopUp::Stat::STAT_CLOSED;
    }
    /// For the holder's own turns: its frontmost open popup goes behind what opens over the holder, and
    /// comes to the front with it.
    void call_toHaimen() const;
    void toSaizenmen() const;

    /// Whether that holds for some popup of the group.
    bool isActive_Group(unsigned group) const;
    bool isClosed_Group(unsigned group) const;

    /// Opens the popup in the first step in which no popup of its group is in front.
    template <class Pop>
    void openYoyaku()
    {
        reserve(typeid(Pop));
    }
    bool isExistYoyaku(unsigned group) const;

private:
    struct Entry {
        std::type_index type;
        unsigned group;
        std::shared_ptr<PopUp> popup;
        Subscription opening;
        Subscription gone;
    };

    void add(std::type_index type, unsigned group, std::shared_ptr<PopUp> popup);
    const Entry* entryOf(std::type_index type) const;
    PopUp* popupOf(std::type_index type) const;
    PopUp* open(std::type_index type);
    void reserve(std::type_index type);
    /// The opening or opened popup that lies highest in the container, from that child index up.
    const Entry* getSaizenmenPopup(std::size_t lowestIndex = 0) const;
    void event_call_opening(PopUp& popup);
    void event_call_gone();

    DisplayObject& container_;
    PopUp* holder_;
    std::vector<Entry> entries_;
    std::map<unsigned, std::deque<std::type_index>> openYoyakuQueue_;
    WeakRef<PopUp> saizenmenPop_;
};

} // namespace sorabi
