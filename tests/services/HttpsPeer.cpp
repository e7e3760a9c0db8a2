/*
 * Runs an HTTPS server on loopback that records each request and answers it through a replaceable
 * handler. The constructor makes a key and a certificate, writes the certificate to a temporary
 * folder for clients to trust, binds a free port and returns once the server is running. One mutex
 * guards the handler, the recorded requests and the `ending` flag, which the server's threads
 * share with the test. The destructor releases stalled requests before it stops the server, and
 * the thread is joined when State goes.
 */
#include "services/HttpsPeer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/TempFolder.h"

namespace kestrine {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// The deleter is a plain function pointer, so the matching OpenSSL free function must be passed
// with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY* key, const std::string& subjectAltName) {
  constexpr long kHour = 3600;
  Owned<X509> certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  X509_set_version(made, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
  // Valid from an hour ago to an hour ahead, which leaves room for clocks that differ a little.
  X509_gmtime_adj(X509_getm_notBefore(made), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(made), kHour);
  X509_NAME* name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test peer"), -1, -1, 0);
  X509_set_issuer_name(made, name);
  X509_set_pubkey(made, key);
  // Clients match the host against this extension. X509_add_ext stores a copy, so `names` still
  // frees its own.
  const Owned<X509_EXTENSION> names(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName.c_str()),
                                    X509_EXTENSION_free);
  X509_add_ext(made, names.get(), -1);
  // Signing comes last because the signature covers all the fields set above.
  if (X509_sign(made, key, EVP_sha256()) == 0) throw std::runtime_error("cannot sign the certificate");
  return certificate;
}

}  // namespace

struct HttpsPeer::State {
  explicit State(const std::string& subjectAltName) : certificate(SelfSigned(key.get(), subjectAltName)) {}

  void Serve(const httplib::Request& request, httplib::Response& response) {
    // Held while the handler runs, so calls come one at a time. A handler must not call SetHandler
    // or Requests, which take the same lock.
    std::unique_lock lock(mutex);
    requests.push_back({request.path, {request.headers.begin(), request.headers.end()}, request.body});
    const Answer answer = handler(requests.back());
    // Waiting gives up the lock, so other requests and the destructor can go on meanwhile.
    if (answer.stall) ended.wait(lock, [this] { return ending; });
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
  }

  const TempFolder folder;
  // The order of these members matters: the certificate is signed with the key, and the server is
  // built from both.
  const Owned<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  const Owned<X509> certificate;
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = 0;

  std::mutex mutex;
  std::condition_variable ended;
  bool ending = false;
  Handler handler;
  std::vector<Request> requests;
  // Declared last so that it is destroyed first: it joins the listening thread while the server
  // and the mutex still exist.
  std::jthread thread;
};

HttpsPeer::HttpsPeer(Handler handler, const std::string& subjectAltName)
    : state_(std::make_unique<State>(subjectAltName)) {
  State& state = *state_;
  state.handler = std::move(handler);
  // The file is closed when this goes out of scope at the end of the constructor, before a caller
  // can use the peer.
  const Owned<BIO> file(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free_all);
  PEM_write_bio_X509(file.get(), state.certificate.get());

  const auto serve = [&state](const auto& request, auto& response) { state.Serve(request, response); };
  state.server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  state.port = state.server.bind_to_any_port(kLoopback);
  if (state.port < 0) throw std::runtime_error("cannot listen on loopback");
  state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();  // an earlier stop would go unheard
}

HttpsPeer::~HttpsPeer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the lock, or a request between its check and its wait could miss the notification
    // and stall for good.
    state_->ending = true;
  }
  state_->ended.notify_all();
  state_->server.stop();
}

void HttpsPeer::SetHandler(Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handler = std::move(handler);
}

std::vector<HttpsPeer::Request> HttpsPeer::Requests(std::string_view ending) const {
  const std::lock_guard lock(state_->mutex);
  // A copy, so the caller can read it while further requests arrive. An empty `ending` matches
  // every path.
  std::vector<Request> found = state_->requests;
  std::erase_if(found, [&](const Request& request) { return !request.path.ends_with(ending); });
  return found;
}

std::string HttpsPeer::Host() const { return fmt::format("{}:{}", kLoopback, state_->port); }

std::filesystem::path HttpsPeer::CertificateFile() const { return state_->folder / "peer.pem"; }

}  // namespace kestrine
