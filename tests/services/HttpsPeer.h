#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kestrine {

/// A real HTTPS server on loopback, with a self-signed certificate that is made when it starts.
class HttpsPeer {
 public:
  struct Request {
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Answer {
    std::string body;
    int status = 200;
    /// Keeps the caller waiting until the peer ends.
    bool stall = false;
  };
  /// Runs on the server's threads, one call at a time.
  using Handler = std::function<Answer(const Request&)>;

  /// The certificate is for `subjectAltName`, which unless given is the address that the peer has.
  explicit HttpsPeer(Handler handler, const std::string& subjectAltName = "IP:127.0.0.1");
  ~HttpsPeer();

  void SetHandler(Handler handler);
  /// Those received so far whose path ends in `ending`.
  std::vector<Request> Requests(std::string_view ending = {}) const;

  /// With the port.
  std::string Host() const;
  std::string Url(std::string_view path) const { return "https://" + Host() + std::string(path); }
  std::filesystem::path CertificateFile() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kestrine
