/*
 * Imitates the native services of a phone, so that the game's code for them runs on a desktop. A
 * call is told apart by its name; direct questions are answered in the return value, while
 * outcomes that a phone reports later go out as events through post. The mood is read anew at each
 * call, so a change shows from the next call on. Consent and permission also remember what was
 * decided, and that memory outlasts a change of mood.
 */
#include "host/ServiceStandIns.h"

#include "host/StandInExtensions.h"
#include "platform/NativeContracts.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

namespace permission = native::permission;

// The status starts as unknown, becomes required or obtained with an update, and obtained once a
// form is shown and not refused. Only reset leads back to unknown.
class ConsentStandIn final : public StandIn {
public:
    explicit ConsentStandIn(bool ios) : numbers_{ios ? iosNumbers : androidNumbers} {}

    NativeValue answer(std::string_view call, const NativeArgs&) override
    {
        using namespace native::consent;
        if (call == getConsentStatus)
            return status_;
        if (call == canRequestAds)
            return status_ == obtained;
        if (call == isConsentFormAvailable)
            return status_ != unknown;
        // The status 0 serves here as the form's "unknown" as well: no form is known before the
        // first successful update.
        if (call == getFormStatus)
            return status_ != unknown ? formAvailable : unknown;
        if (call == getPrivacyOptionsRequirementStatus)
            return std::string{"NOT_REQUIRED"};

        if (call == requestConsentInfoUpdate)
            update();
        if (call == reset)
            status_ = unknown;
        if (call == loadConsentForm)
            loadForm();
        if (call == show || call == loadAndShowConsentFormIfRequired || call == showPrivacyOptionsForm)
            showForm();
        return {};
    }

private:
    // The values that differ between the platforms. "Required" is 1 on iOS and 2 on Android, so a
    // caller that mixes them up shows here.
    struct Numbers {
        int required;
        int networkError;
        int formError;
    };
    static constexpr Numbers iosNumbers{.required = 1, .networkError = 3, .formError = 5};
    static constexpr Numbers androidNumbers{.required = 2, .networkError = 2, .formError = 1};
    static constexpr int unknown = 0;
    static constexpr int obtained = 3;
    static constexpr int formAvailable = 1;
    static constexpr int internalError = 1;

    bool isBroken() const { return mood() == Mood::fail || mood() == Mood::offline; }

    void postError(std::string_view code, int number)
    {
        // Doubled braces come out as single ones, which makes the text a JSON object. Offline on
        // iOS, an update reports error code 3.
        post(code, fmt::format(R"({{"error_code":{},"message":"the stand-in was told to fail"}})", number));
    }

    void update()
    {
        // A failed update leaves the status as it was, so consent obtained earlier still counts.
        if (isBroken()) {
            postError(native::consent::updateFailure,
                      mood() == Mood::offline ? numbers_.networkError : internalError);
            return;
        }
        // Only an unknown status is settled here; a repeated update does not take back consent
        // already obtained.
        if (status_ == unknown)
            status_ = mood() == Mood::decided ? obtained : numbers_.required;
        post(native::consent::updateSuccess);
    }

    void loadForm()
    {
        if (isBroken())
            return postError(native::consent::formLoadFailure, numbers_.formError);
        post(native::consent::formLoadSuccess);
    }

    void showForm()
    {
        // A failure uses the same event as a normal dismissal and differs only in carrying an
        // error.
        if (isBroken())
            return postError(native::consent::formDismissed, numbers_.formError);
        // Refusing still dismisses the form without an error, but leaves the status alone: if it
        // was required, canRequestAds stays false.
        if (mood() != Mood::refuse)
            status_ = obtained;
        post(native::consent::formDismissed);
    }

    Numbers numbers_;
    int status_ = unknown;
};

class AttributionStandIn final : public StandIn {
public:
    NativeValue answer(std::string_view call, const NativeArgs&) override
    {
        // Only the mood "fail" breaks the set-up; offline and refuse let it pass.
        if (call == native::attribution::setup && mood() == Mood::fail)
            throw NativeError{"set-up failed"};
        if (call == native::attribution::optInOutUsingCMP)
            return mood() != Mood::refuse;
        return {};
    }

    bool isSecret(std::string_view call) const override { return call == native::attribution::setup; }
};

/// An extension that asks the player for a permission, once. As it stands it serves for local notifications.
class PermissionStandIn : public StandIn {
public:
    NativeValue answer(std::string_view call, const NativeArgs&) override
    {
        if (call == permission::status)
            return std::string{status()};
        if (call == native::notifications::canOpenDeviceSettings)
            return mood() != Mood::fail;
        if (call == permission::request) {
            // Only the first request decides. After a refusal, a later request in another mood
            // stays denied, as on a phone that does not ask twice.
            if (status_ == permission::notDetermined) {
                status_ = mood() == Mood::refuse ? permission::denied : permission::authorised;
            }
            // Posted for repeated requests too, so a caller waiting for the event gets its answer.
            post(permission::changed, status());
        }
        return {};
    }

protected:
    // The mood "decided" stands in for a permission granted earlier, without storing it: when the
    // mood changes, the remembered status shows again.
    std::string_view status() const { return mood() == Mood::decided ? permission::authorised : status_; }

private:
    // Only a view, so assign it nothing but text that lasts, such as the permission constants.
    std::string_view status_ = permission::notDetermined;
};

class TrackingStandIn final : public PermissionStandIn {
public:
    NativeValue answer(std::string_view call, const NativeArgs& args) override
    {
        using namespace native::tracking;
        if (call != getIdentifier)
            return PermissionStandIn::answer(call, args);

        if (mood() == Mood::fail) {
            post(identifierError);
        } else {
            // A missing permission is no error: the request completes with the zero identifier. It
            // goes through status(), so the mood "decided" counts as authorised.
            post(identifierComplete, status() == permission::authorised ? "stand-in-idfa" : zeroIdentifier);
        }
        return {};
    }
};

class PushStandIn final : public PermissionStandIn {
public:
    NativeValue answer(std::string_view call, const NativeArgs& args) override
    {
        using namespace native::push;
        if (call != registerDevice)
            return PermissionStandIn::answer(call, args);

        // Comes before the outcome in every mood, so listeners see registering first and then
        // success or failure. The outcome depends on the mood alone, not on the permission.
        post(registering);
        if (mood() == Mood::fail || mood() == Mood::offline) {
            post(registerFailed, "the stand-in was told to fail");
        } else {
            post(registerSuccess, "stand-in:token");
        }
        return {};
    }
};

class AnalyticsStandIn final : public StandIn {
public:
    NativeValue answer(std::string_view call, const NativeArgs&) override
    {
        // Being offline does not hinder initialising; only fail and refuse do.
        if (call == native::analytics::initialiseApp)
            return mood() != Mood::fail && mood() != Mood::refuse;
        if (call == native::analytics::getOptions)
            return std::string{"{}"};
        return {};
    }
};

class ShareStandIn final : public StandIn {
public:
    // Takes any call for a share, whatever its name. Refusing throws before an event is posted;
    // otherwise the outcome comes first and closed always follows, also after a failure.
    NativeValue answer(std::string_view, const NativeArgs&) override
    {
        if (mood() == Mood::refuse)
            throw NativeError{"the stand-in was told to refuse"};
        post(mood() == Mood::fail ? native::share::failed : native::share::completed);
        post(native::share::closed);
        return {};
    }
};

} // namespace

// The first text is the name used in instructions such as "push=refuse", the second the identifier
// of the native extension. The platform matters to the consent service alone.
void addServiceStandIns(StandInExtensions& extensions, bool ios)
{
    extensions.add("consent", native::consent::id, std::make_unique<ConsentStandIn>(ios));
    extensions.add("attribution", native::attribution::id, std::make_unique<AttributionStandIn>());
    extensions.add("tracking", native::tracking::id, std::make_unique<TrackingStandIn>());
    extensions.add("push", native::push::id, std::make_unique<PushStandIn>());
    extensions.add("notifications", native::local::id, std::make_unique<PermissionStandIn>());
    extensions.add("analytics", native::analytics::id, std::make_unique<AnalyticsStandIn>());
    extensions.add("share", native::share::id, std::make_unique<ShareStandIn>());
}

} // namespace sorabi
