#include "services/MyDB.h"

#include "base/BaseSharedObject.h"
#include "base/Device.h"
#include "base/Random.h"
#include "base/Url.h"
#include "platform/System.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view installKey = "install";
constexpr std::string_view installDateKey = "install_date_label";
constexpr std::string_view activeDateKey = "active_label";
constexpr std::chrono::seconds timeLimit{30};
constexpr int maxRam = 99999;

} // namespace

void MyDB::_install()
{
    if (call_)
        return;
    const BaseSharedObject& so = context_.so;
    const bool installed = so.get(installKey).toInt() == 1;
    const std::string installDate = so.get(installDateKey).toText();
    if (installed &&
        (so.get(activeDateKey).toText() == today() || installDate.empty() || installDate == "undefined"))
        return;

    Url::Fields query{
        {"ram", std::to_string(Random{context_.system}.range(1, maxRam))},
        {"os", Device{context_.system}.isIos() ? "1" : "2"},
        {"mode", installed ? "act" : "ini"},
        {"app_id", std::to_string(AppState::appID)},
    };
    if (installed)
        query.emplace_back("install_date", installDate);

    const std::string path = fmt::format("/install/{}_install.php", AppState::appPrefix);
    timeout_ = context_.runtime.after(timeLimit, [this] { close(); });
    call_ = context_.http.send({Url::https(context_.app.settings.domain, path, query)},
                               [this](const HttpResponse& response) {
                                   if (response.ok())
                                       recordDelivery();
                                   close();
                               });
}

std::string MyDB::today() const
{
    return context_.system.formatDate(context_.runtime.clock().now(), "yyyy-MM-dd", "en-US");
}

void MyDB::recordDelivery()
{
    BaseSharedObject& so = context_.so;
    if (so.get(installKey).toInt() == 0) {
        so.set(installKey, 1);
        so.set(installDateKey, today());
    }
    so.set(activeDateKey, today());
    so.flush();
}

void MyDB::close()
{
    call_.reset();
    timeout_.cancel();
}

} // namespace sorabi
