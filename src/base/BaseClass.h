#pragma once

#include <string>
#include <string_view>

namespace sorabi {

class IFDisposable {
public:
    virtual ~IFDisposable() = default;

    /// Releases what the object holds.
    virtual void dispose() = 0;
};

/// An optional second receiver of an object's log messages. It gets the bare text and the writer's name.
class IFLogger {
public:
    virtual ~IFLogger() = default;

    /// `level` is one of the levels of `Log`.
    virtual void log(std::string_view level, std::string_view message, std::string_view name = {}) = 0;
    virtual void debug(std::string_view message, std::string_view name = {}) = 0;
    virtual void info(std::string_view message, std::string_view name = {}) = 0;
    virtual void warning(std::string_view message, std::string_view name = {}) = 0;
    virtual void error(std::string_view message, std::string_view name = {}) = 0;
};

/// What the framework's bases share: the active flag, the debug switch and levelled logging.
class FrameworkObject {
public:
    virtual ~FrameworkObject() = default;

    virtual void exit();
    virtual void onActivate();
    virtual void onDeactivate();

    void setLogger(IFLogger* sink) { logger = sink; }
    void setDebugLogEnabled() { isEnabledDebugLog = true; }
    void setDebugLogDisabled() { isEnabledDebugLog = false; }

protected:
    FrameworkObject(bool enableDebugLog, IFLogger* sink) : isEnabledDebugLog(enableDebugLog), logger(sink) {}

    /// Silent unless the debug switch is on.
    void logDebug(std::string_view text) const;
    void logInfo(std::string_view text) const;
    void logWarning(std::string_view text) const;
    void logError(std::string_view text) const;

    /// False while the application is paused.
    bool isActive = true;
    bool isEnabledDebugLog;
    IFLogger* logger;

private:
    virtual std::string_view writerName() const = 0;
};

/// The base of long-lived objects that log under a name.
class BaseClass : public FrameworkObject {
public:
    explicit BaseClass(std::string writer, bool enableDebugLog = false, IFLogger* sink = nullptr)
        : FrameworkObject(enableDebugLog, sink), name(std::move(writer))
    {
    }

protected:
    std::string name;

private:
    std::string_view writerName() const final { return name; }
};

} // namespace sorabi
