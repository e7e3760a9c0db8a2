#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpBody {
  static HttpBody Json(std::string text);
  /// A JSON object whose members are all texts.
  static HttpBody JsonObject(const HttpFields& members);
  static HttpBody Form(const HttpFields& fields);

  std::string contentType;
  std::string content;
};

struct HttpRequest {
  std::string url;
  /// A request with a body is a POST, one without a GET.
  std::optional<HttpBody> body = {};
  HttpFields headers = {};
};

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }

  /// Why there was no answer, or none with a success status. It never quotes a header or a body.
  std::string error;
  std::string body;
};

/// Such a text could end its header early and begin another.
bool HasControlCharacters(std::string_view text);

/// Sends requests over HTTPS, any number at once.
class HttpClient : public Singleton<HttpClient> {
 public:
  /// Returns at once; `done` runs on the main thread in a later frame, unless the game has quit by then.
  virtual void Send(HttpRequest request, Callback<const HttpResponse&> done) = 0;
};

}  // namespace kestrine
