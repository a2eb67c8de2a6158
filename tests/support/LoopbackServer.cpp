/*
 * Answers HTTPS requests inside the test process, from a thread of its own, with replies that the
 * test sets by path. The constructor binds a free port, writes out the certificate for clients to
 * trust, and returns once the server is listening. Each request is taken apart, recorded and
 * answered under one mutex, which also guards the handlers and the record against the test's own
 * thread. The destructor first wakes the requests that are being kept waiting, then stops the
 * server and joins its thread.
 */
#include "support/LoopbackServer.h"

#include "host/TemporaryFolder.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

namespace sorabi::test {
namespace {

constexpr const char* address = "127.0.0.1";
constexpr long daySeconds = 24 * 60 * 60;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key)
{
    Owned<X509> certificate{X509_new(), X509_free};
    X509* cert = certificate.get();
    X509_set_version(cert, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a day ago until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -daySeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert), daySeconds);
    X509_set_pubkey(cert, key);

    // This name still belongs to the certificate and must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(address), -1,
                               -1, 0);
    // Naming the subject as its own issuer is what makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    // A client that connects to an IP address looks for it among the alternative names, as an
    // address entry and not as a DNS name.
    const Owned<X509_EXTENSION> altName{
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free};
    X509_add_ext(cert, altName.get(), -1);
    // The signature covers all the fields above, so it has to come last.
    X509_sign(cert, key, EVP_sha256());
    return certificate;
}

LoopbackServer::Request describe(const httplib::Request& request)
{
    // Some of our addresses carry two question marks in a row, so the target is taken apart here.
    const std::string& target = request.target;
    const auto queryStart = target.rfind('?');
    const std::string query = queryStart == target.npos ? "" : target.substr(queryStart + 1);
    return {.method = request.method,
            .path = target.substr(0, target.find('?')),
            .target = target,
            .body = request.body,
            .fields = Url::decodeForm(query + '&' + request.body).value_or(Url::FieldMap{})};
}

} // namespace

struct LoopbackServer::Impl {
    // The certificate is made from the key and the server from both, so these three stay in this
    // order.
    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate = selfSigned(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port(address);
    TemporaryFolder folder;
    std::filesystem::path caFile = folder.path() / "certificate.pem";
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    void serve(const httplib::Request& incoming, httplib::Response& response)
    {
        const Request request = describe(incoming);
        // The lock is held while the handler runs. That keeps handlers to one at a time, and it
        // means that a handler must not call handle(), reply() or requests(), which would wait for
        // the same mutex.
        std::unique_lock lock{mutex};
        requests.push_back(request);
        const auto handler = handlers.find(request.path);
        const Reply reply = handler == handlers.end() ? Reply{} : handler->second(request);
        // Waiting gives up the mutex, so other requests are still served meanwhile. The wait ends
        // when the server is destroyed.
        if (reply.never)
            closing.wait(lock, [this] { return isClosing; });

        response.status = reply.status;
        response.set_content(reply.body, "text/html; charset=utf-8");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    /// The library's own form reader stops at 8 KB, far below a save.
    void servePost(httplib::Request request, httplib::Response& response, const httplib::ContentReader& read)
    {
        read([&request](const char* data, std::size_t size) {
            request.body.append(data, size);
            return true;
        });
        serve(request, response);
    }
};

LoopbackServer::LoopbackServer() : impl_{std::make_unique<Impl>()}
{
    if (impl_->port <= 0)
        throw std::runtime_error{"the loopback server could not bind"};
    // This holds for the whole process: a write to a connection that the client has dropped then
    // returns an error instead of killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    {
        // The block closes the file, and so flushes it, before anyone can ask for its path.
        const Owned<BIO> file{BIO_new_file(impl_->caFile.c_str(), "w"), BIO_free_all};
        PEM_write_bio_X509(file.get(), impl_->certificate.get());
    }

    Impl* impl = impl_.get();
    // One request per connection, so that no idle connection is kept open for another.
    impl->server.set_keep_alive_max_count(1);
    impl->server.Get(".*", [impl](const auto& request, auto& response) { impl->serve(request, response); });
    impl->server.Post(".*", [impl](const auto& request, auto& response, const httplib::ContentReader& read) {
        impl->servePost(request, response, read);
    });
    impl->thread = std::thread{[impl] { impl->server.listen_after_bind(); }};
    // A server that has not started yet would miss the order to stop.
    while (!impl->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the mutex, so that a request just about to wait cannot miss the wake-up that
        // follows.
        const std::scoped_lock lock{impl_->mutex};
        impl_->isClosing = true;
    }
    impl_->closing.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

std::string LoopbackServer::host() const
{
    return fmt::format("{}:{}", address, impl_->port);
}

std::filesystem::path LoopbackServer::caFile() const
{
    return impl_->caFile;
}

void LoopbackServer::handle(const std::string& path, Handler handler)
{
    const std::scoped_lock lock{impl_->mutex};
    impl_->handlers[path] = std::move(handler);
}

void LoopbackServer::reply(const std::string& path, Reply reply)
{
    handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const
{
    const std::scoped_lock lock{impl_->mutex};
    // A copy, which the caller can read while further requests come in.
    auto found = impl_->requests;
    std::erase_if(found, [&path](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}

} // namespace sorabi::test
