/*
 * Keeps the active flag and sends each message to Log and then, if one is set, to the object's own
 * logger, under the name that the derived class supplies.
 */
#include "base/BaseClass.h"

#include "base/Log.h"

namespace sorabi {

void FrameworkObject::exit()
{
    logDebug("exit()");
}

void FrameworkObject::onActivate()
{
    logDebug("onActivate()");
    isActive = true;
}

void FrameworkObject::onDeactivate()
{
    logDebug("onDeactivate()");
    isActive = false;
}

void FrameworkObject::logDebug(std::string_view text) const
{
    // Silences both receivers.
    if (!isEnabledDebugLog)
        return;
    Log::logInfo(writerName(), text);
    // The logger is a plain pointer that is not owned, so it must outlive its use here or be reset
    // with setLogger(nullptr).
    if (logger)
        logger->debug(text, writerName());
}

void FrameworkObject::logInfo(std::string_view text) const
{
    Log::logInfo(writerName(), text);
    if (logger)
        logger->info(text, writerName());
}

void FrameworkObject::logWarning(std::string_view text) const
{
    Log::logWarning(writerName(), text);
    if (logger)
        logger->warning(text, writerName());
}

void FrameworkObject::logError(std::string_view text) const
{
    Log::logError(writerName(), text);
    if (logger)
        logger->error(text, writerName());
}

} // namespace sorabi
