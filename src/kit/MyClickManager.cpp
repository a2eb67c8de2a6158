/*
 * Keeps one record per display object and passes registrations, keys and settings on to it.
 * Registering a function or setting a key creates the record if need be; the other calls only look
 * it up and fall back to doing nothing, 0, false or null. Records do not keep their objects alive,
 * and those of dead objects are swept out when a new one is made. Calls already queued are kept in
 * the manager, apart from the records, so removing a record does not take them back.
 */
#include "kit/MyClickManager.h"

#include "kit/MyClick.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace sorabi {

MyClickManager::MyClickManager(Runtime& runtime, double commonDownMeido)
    : runtime_(runtime), commonDownMeido_(commonDownMeido)
{
}

// Defined here because the vector's unique_ptr needs the complete MyClick to destroy it, and the
// header only declares that class.
MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(DisplayObject& object, Handler onClick)
{
    // The empty down function still belongs to the pair, so a later addEventListenerDown on the
    // same object is ignored.
    addEventListenerDownUp(object, {}, std::move(onClick));
}

void MyClickManager::addEventListener2(Clip& clip, Handler onClick)
{
    addEventListener(clip, std::move(onClick));
    // Runs even if the click function was ignored as a second one. It also puts the clip on frame
    // 1 at once.
    record(clip).showPressedFrame();
}

void MyClickManager::addEventListenerDown(DisplayObject& object, Handler onDown)
{
    addEventListenerDownUp(object, std::move(onDown), {});
}

void MyClickManager::addEventListenerUP(DisplayObject& object, Handler onUp)
{
    record(object).myAddEventListenerUP(std::move(onUp));
}

void MyClickManager::addEventListenerDownUp(DisplayObject& object, Handler onDown, Handler onUp)
{
    MyClick& click = record(object);
    // Every call resets the pressed lightness to the common one, even if its functions are then
    // ignored. An object's own setDownMeido therefore belongs after the registration.
    click.setDownMeido(commonDownMeido_);
    click.myAddEventListenerDownUp(std::move(onDown), std::move(onUp));
}

void MyClickManager::addEventListenerMove(DisplayObject& object, Handler onMove)
{
    record(object).myAddEventListenerMove(std::move(onMove));
}

void MyClickManager::addEventListenerOut(DisplayObject& object, Handler onOut)
{
    record(object).myAddEventListenerOut(std::move(onOut));
}

void MyClickManager::addEventListenerOver(DisplayObject& object, Handler onOver)
{
    record(object).myAddEventListenerOver(std::move(onOver));
}

void MyClickManager::setKey(DisplayObject& object, int key)
{
    record(object).key = key;
}

void MyClickManager::setKeySUB(DisplayObject& object, int key)
{
    record(object).key_sub = key;
}

int MyClickManager::getKey(const PointerEvent& event) const
{
    // The target may have died or have no record of its own; both give 0, which a key of 0 cannot
    // be told from.
    const MyClick* click = find(event.target.get());
    return click ? click->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const
{
    const MyClick* click = find(event.target.get());
    return click ? click->key_sub : 0;
}

void MyClickManager::removeEventListener(const DisplayObject& object)
{
    std::erase_if(myClickArr_, [&](const auto& click) { return click->object() == &object; });
}

void MyClickManager::removeEventListenerAll(const DisplayObject& target)
{
    if (MyClick* click = find(&target))
        click->myRemoveEventListener();
    // The target's own record is left out here because its keys must stay. Records of dead objects
    // are passed over too, and wait for record() to sweep them out.
    std::erase_if(myClickArr_, [&](const auto& click) {
        const DisplayObject* object = click->object();
        return object && object != &target && target.contains(*object);
    });
}

bool MyClickManager::downCancel(const DisplayObject& object)
{
    MyClick* click = find(&object);
    return click && click->_downCancel();
}

bool MyClickManager::is_down(const DisplayObject& object) const
{
    const MyClick* click = find(&object);
    // The press alone is not enough: the object must also still hang below the root, and its shape
    // must lie under the pointer now.
    return click && isPressedOnScreen(*click) && object.hitTestShape(runtime_.pointer());
}

DisplayObject* MyClickManager::searchUpErrorMC() const
{
    // Records are appended as they are made, so among several matches the object registered
    // earliest is returned.
    for (const auto& click : myClickArr_)
        if (isPressedOnScreen(*click) && !click->object()->hitTestShape(runtime_.pointer()))
            return click->object();
    return nullptr;
}

void MyClickManager::moveTimerStopAll()
{
    // Only the tickers stop. The presses go on, so their releases are still delivered.
    for (const auto& click : myClickArr_)
        click->moveTimerStop();
}

void MyClickManager::setDefaultMeido(const DisplayObject& object, double meido)
{
    if (MyClick* click = find(&object))
        click->setDefaultMeido(meido);
}

void MyClickManager::setDownMeido(const DisplayObject& object, double meido)
{
    if (MyClick* click = find(&object))
        click->setDownMeido(meido);
}

void MyClickManager::setClickFlg(const DisplayObject& object, bool on)
{
    // Switching off during a press does not end it: the release still restores the look but calls
    // nothing.
    if (MyClick* click = find(&object))
        click->clickFlg = on;
}

bool MyClickManager::getClickFlg(const DisplayObject& object) const
{
    const MyClick* click = find(&object);
    // False also stands for an object without a record.
    return click && click->clickFlg;
}

MyClick* MyClickManager::find(const DisplayObject* object) const
{
    const auto found = std::ranges::find(myClickArr_, object, &MyClick::object);
    // The null test matters because a dead object's record reports null as well, so searching for
    // null would find that record.
    return object && found != myClickArr_.end() ? found->get() : nullptr;
}

MyClick& MyClickManager::record(DisplayObject& object)
{
    if (MyClick* click = find(&object))
        return *click;
    // Sweeping on each new record keeps the dead ones from piling up, with no need to be told when
    // an object dies.
    std::erase_if(myClickArr_, [](const auto& click) { return !click->object(); });
    // Each record has its own allocation, so it stays in place when the vector grows, as its
    // subscriptions and the references handed out require.
    return *myClickArr_.emplace_back(std::make_unique<MyClick>(runtime_, deliveries_, object));
}

bool MyClickManager::isPressedOnScreen(const MyClick& click) const
{
    // The object is tested before it is dereferenced, so callers may use click.object() without a
    // check once this is true.
    return click.getDownFlg() && click.object() && runtime_.root().contains(*click.object());
}

} // namespace sorabi
