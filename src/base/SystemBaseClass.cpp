/*
 * Routes a manager's reads and writes to a save store that it borrows and does not own, so the
 * store has to outlive its use. The pointer is null for an object built without a store and after
 * dispose, and each access checks it first.
 */
#include "base/SystemBaseClass.h"

namespace sorabi {

SystemBaseClass::SystemBaseClass(std::string writer, BaseSharedObject& store, bool enableDebugLog,
                                 IFLogger* sink)
    : BaseClass(std::move(writer), enableDebugLog, sink), store_(&store)
{
}

SystemBaseClass::SystemBaseClass(std::string writer, bool enableDebugLog, IFLogger* sink)
    : BaseClass(std::move(writer), enableDebugLog, sink)
{
}

void SystemBaseClass::dispose()
{
    store_ = nullptr;
    isDisposed = true;
}

void SystemBaseClass::exit()
{
    // A virtual call, so an override releases its resources before the base class exits.
    dispose();
    BaseClass::exit();
}

SaveValue SystemBaseClass::getFromDB(std::string_view key, SaveValue defaultValue) const
{
    if (!store_ || store_->get(key).isNone())
        return defaultValue;
    return store_->get(key);
}

void SystemBaseClass::setForDB(std::string_view key, SaveValue value, bool flush)
{
    if (store_)
        store_->set(key, std::move(value));
    if (flush)
        flushDB();
}

bool SystemBaseClass::flushDB()
{
    // False without a store, otherwise what the store reports.
    return store_ && store_->flush();
}

} // namespace sorabi
