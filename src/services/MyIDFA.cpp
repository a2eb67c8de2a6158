#include "services/MyIDFA.h"

#include "base/Device.h"
#include "platform/NativeContracts.h"
#include "runtime/Runtime.h"

namespace sorabi {
namespace {

constexpr Milliseconds imitatedFetchTime{1000};

} // namespace

MyIDFA::MyIDFA(const ServiceContext& context)
    : NativeService("MyIDFA", context, native::tracking::id, std::bind_front(&MyIDFA::onStatus, this)),
      runtime_(context.runtime), desktop_(Device{context.system}.isWindows())
{
    logInfo("IDFA.VERSION: " + extensionVersion);
}

bool MyIDFA::hasAuthorisation() const
{
    return permissionStatus() == native::permission::authorised;
}

bool MyIDFA::isAuthorisationRequired() const
{
    return permissionStatus() == native::permission::notDetermined;
}

bool MyIDFA::hasValidIDFA() const
{
    return idfa_ && !idfa_->empty() && *idfa_ != native::tracking::zeroIdentifier;
}

void MyIDFA::requestAuthorisation(Callback callback)
{
    if (!isAuthorisationRequired())
        return callback();
    authorisationCallback_ = std::move(callback);
    callNative(native::permission::request);
}

void MyIDFA::getIDFA(Callback callback)
{
    idfaCallback_ = std::move(callback);
    if (desktop_)
        fetchTimer_ = runtime_.after(imitatedFetchTime, [this] { endFetch("dummy-idfa"); });
    else if (isSupported())
        callNative(native::tracking::getIdentifier);
    else
        fetchTimer_ = runtime_.after(Milliseconds{1}, [this] { endFetch(std::nullopt); });
}

void MyIDFA::onStatus(const std::string& code, const std::string& payload)
{
    if (code == native::permission::changed && authorisationCallback_) {
        logInfo("requestAuthorisation() @ 承認情報更新。authStatus: " + payload);
        logInfo("requestAuthorisationCallback() @ 承認完了。authStatus: " + payload);
        runOnce(authorisationCallback_);
    } else if (code == native::tracking::identifierComplete) {
        logInfo("getIDFA() @ IDFA: " + payload);
        endFetch(payload);
    } else if (code == native::tracking::identifierError) {
        endFetch(std::nullopt);
    }
}

void MyIDFA::endFetch(std::optional<std::string> idfa)
{
    if (!idfa)
        logError("getIDFA() @ IDFA 取得エラー");
    idfa_ = std::move(idfa);
    runOnce(idfaCallback_);
}

} // namespace sorabi
