#pragma once

#include "runtime/Signal.h"
#include "services/NativeService.h"

namespace sorabi {

/// The tracking permission and the advertising identifier. Where there is no tracking extension, the question
/// counts as decided and not granted.
class MyIDFA : public NativeService {
public:
    explicit MyIDFA(const ServiceContext& context);

    std::string authorisationStatus() const { return permissionStatus(); }
    bool hasAuthorisation() const;
    bool isAuthorisationRequired() const;
    /// Calls back once; at once when the player has already been asked.
    void requestAuthorisation(Callback callback);

    /// Calls back once, always later, when idfa() holds the answer. The desktop makes one up.
    void getIDFA(Callback callback);
    /// None before the first fetch and after a failed one.
    const std::optional<std::string>& idfa() const { return idfa_; }
    bool hasIDFA() const { return idfa_.has_value(); }
    bool hasValidIDFA() const;

private:
    void onStatus(const std::string& code, const std::string& payload);
    void endFetch(std::optional<std::string> idfa);

    Runtime& runtime_;
    bool desktop_;
    std::optional<std::string> idfa_;
    Callback authorisationCallback_;
    Callback idfaCallback_;
    Subscription fetchTimer_;
};

} // namespace sorabi
