#pragma once

#include "base/BaseClass.h"
#include "base/BaseSharedObject.h"

namespace sorabi {

/// The base of the managers: adds disposal and access to the save store.
class SystemBaseClass : public BaseClass, public IFDisposable {
public:
    SystemBaseClass(std::string writer, BaseSharedObject& store, bool enableDebugLog = false,
                    IFLogger* sink = nullptr);
    /// For an object that saves nothing.
    explicit SystemBaseClass(std::string writer, bool enableDebugLog = false, IFLogger* sink = nullptr);

    /// Overrides release their own resources and then call this. It cuts the object off from the store:
    /// reads then give their defaults and writes are dropped.
    void dispose() override;
    /// Disposes first.
    void exit() override;

protected:
    /// The value as the store holds it, unconverted; the default when the key is absent or none.
    SaveValue getFromDB(std::string_view key, SaveValue defaultValue = nullptr) const;
    void setForDB(std::string_view key, SaveValue value, bool flush = false);
    bool flushDB();

    bool isDisposed = false;
    /// Cleared by a manager whose native extension this machine lacks.
    bool isSupportedPlatform = true;

private:
    BaseSharedObject* store_ = nullptr;
};

} // namespace sorabi
