/*
 * Opens an owner's popups over one another and decides which of them take a step. `_init` puts the
 * registered ones into the container, `open` raises one and sends the others behind, and the
 * events a popup sends bring the next one forward again. Which popup is in front is read afresh
 * from the container's child order and the popups' states, so a popup that closes out of turn
 * needs no extra bookkeeping.
 */
#include "kit/PopUpManager.h"

#include <algorithm>

namespace sorabi {

void PopUpManager::_init()
{
    for (const Entry& entry : entries_) {
        entry.popup->_init();
        container_.addChild(entry.popup);
    }
}

void PopUpManager::play_loop()
{
    // The container's first child never holds the others up.
    const Entry* front = getSaizenmenPopup(1);
    const PopUp* target = front ? front->popup.get() : nullptr;

    // At most one reservation is taken per step, the lowest group number first. A group whose own
    // popup is in front is passed over, but another group's reservation may open on top of it.
    for (auto& [group, queue] : openYoyakuQueue_) {
        if (queue.empty() || (front && front->group == group))
            continue;
        const std::type_index next = queue.front();
        queue.pop_front();
        target = open(next);
        break;
    }

    // With a target, the open popups beneath it stand still, while closing and closed ones still
    // get their step. Without a target, all of them are stepped.
    for (const Entry& entry : entries_)
        if (!target || entry.popup.get() == target || !entry.popup->_isActive())
            entry.popup->play_loop();
}

void PopUpManager::_remove()
{
    for (Entry& entry : entries_) {
        entry.opening.cancel();
        entry.gone.cancel();
    }
    saizenmenPop_ = {};
}

void PopUpManager::call_toHaimen() const
{
    if (const Entry* front = getSaizenmenPopup())
        front->popup->call_toHaimen();
}

void PopUpManager::toSaizenmen() const
{
    if (const Entry* front = getSaizenmenPopup())
        front->popup->toSaizenmen();
}

bool PopUpManager::isActive_Group(unsigned group) const
{
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.group == group && entry.popup->_isActive(); });
}

bool PopUpManager::isClosed_Group(unsigned group) const
{
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.group == group && entry.popup->stat == PopUp::STAT_CLOSED;
    });
}

bool PopUpManager::isExistYoyaku(unsigned group) const
{
    const auto queue = openYoyakuQueue_.find(group);
    return queue != openYoyakuQueue_.end() && !queue->second.empty();
}

void PopUpManager::add(std::type_index type, unsigned group, std::shared_ptr<PopUp> popup)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.type == type; });
    // `reserve` accepts only groups that have a queue, so one is made here even though it starts
    // empty. An existing queue keeps its reservations.
    openYoyakuQueue_.try_emplace(group);
    // Both connections are made before `popup` is moved into the entry, because the move leaves
    // the parameter null.
    Subscription opening =
        popup->EVENT_OPENING.connect([this, &opened = *popup] { event_call_opening(opened); });
    Subscription gone = popup->EVENT_GONE.connect([this] { event_call_gone(); });
    entries_.push_back({type, group, std::move(popup), std::move(opening), std::move(gone)});
}

const PopUpManager::Entry* PopUpManager::entryOf(std::type_index type) const
{
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    return found != entries_.end() ? &*found : nullptr;
}

PopUp* PopUpManager::popupOf(std::type_index type) const
{
    const Entry* entry = entryOf(type);
    return entry ? entry->popup.get() : nullptr;
}

PopUp* PopUpManager::open(std::type_index type)
{
    const Entry* opened = entryOf(type);
    if (!opened)
        return nullptr;
    // What it opens over goes behind before either is drawn again, so that the two never show through each
    // other. One that is closing finishes its closing in sight.
    for (const Entry& entry : entries_)
        if (&entry != opened && entry.popup->_isActive())
            entry.popup->call_toHaimen();
    if (holder_)
        holder_->call_toHaimen();
    PopUp& popup = *opened->popup;
    container_.addChild(opened->popup);
    popup._open();
    popup.toSaizenmen();
    saizenmenPop_ = popup;
    return &popup;
}

void PopUpManager::reserve(std::type_index type)
{
    const Entry* entry = entryOf(type);
    const auto queue = openYoyakuQueue_.find(entry ? entry->group : 0);
    if (queue == openYoyakuQueue_.end())
        return;
    // A popup reserved twice keeps only the later place: A, B and then A again gives B, A.
    std::erase(queue->second, type);
    queue->second.push_back(type);
}

const PopUpManager::Entry* PopUpManager::getSaizenmenPopup(std::size_t lowestIndex) const
{
    const auto& children = container_.children();
    // `count` is one above the index looked at, so the unsigned value cannot wrap below zero. With
    // three children and a `lowestIndex` of 1, children 2 and 1 are tried and child 0 is left out.
    for (std::size_t count = children.size(); count > lowestIndex; --count)
        for (const Entry& entry : entries_)
            if (entry.popup == children[count - 1] && entry.popup->_isActive())
                return &entry;
    return nullptr;
}

void PopUpManager::event_call_opening(PopUp& popup)
{
    const Entry* front = getSaizenmenPopup();
    if (!front || front->popup.get() != &popup)
        return;
    saizenmenPop_ = popup;
}

/// The one that is now in front comes back into sight, in the frame in which the one before it has gone.
void PopUpManager::event_call_gone()
{
    // The popup that has gone is no longer opening or opened, so the search passes over it. The
    // holder has its turn only when no popup is open.
    if (const Entry* front = getSaizenmenPopup()) {
        saizenmenPop_ = *front->popup;
        front->popup->toSaizenmen();
    } else if (holder_) {
        holder_->toSaizenmen();
    }
}

} // namespace sorabi
