#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HttpRequest {
  std::string url;
  // With a body the request is a POST, otherwise a GET.
  std::optional<std::string> body;
  // A header with an empty value is not sent at all, also one that the client would otherwise add of its own.
  std::vector<std::pair<std::string, std::string>> headers;
  // Asks for the bytes from this offset on ("Range: bytes=N-").
  std::optional<std::int64_t> rangeFrom;
  // Limits in real seconds, 0 for none: on the whole exchange, and on a stretch in which nothing arrives.
  float timeout = 0;
  int stallTimeout = 30;
  // When set, takes the body of a successful reply piece by piece instead of HttpResponse::body.
  // Answering false ends the transfer with an error.
  std::function<bool(std::string_view chunk)> onChunk;
};

struct HttpResponse {
  // 0 when no reply came.
  int status = 0;
  // The reason phrase of the status line, as in "Not Found"; the whole status line when it has none (HTTP/2).
  std::string reason;
  std::string body;
  // What went wrong on the network; empty when the whole reply arrived, whatever its status.
  std::string error;

  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpTransfer;

// A request in flight. Dropping the handle cancels it, and no callback of a cancelled request runs.
class [[nodiscard]] HttpCall {
 public:
  HttpCall() = default;
  HttpCall(HttpCall&&) = default;
  HttpCall& operator=(HttpCall&& other) noexcept;
  ~HttpCall() { Cancel(); }

  bool IsRunning() const;
  void Cancel();
  // Lets the request run to its end without a handle.
  void Detach() { transfer_.reset(); }

 private:
  friend class HttpClient;
  explicit HttpCall(std::weak_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

  std::weak_ptr<HttpTransfer> transfer_;
};

// HTTP and HTTPS with verified certificates, for the main thread. Nothing blocks, and every callback runs inside
// Poll, from where it may send and cancel freely.
class HttpClient {
 public:
  using OnDone = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  HttpCall Send(HttpRequest request, OnDone onDone);
  void Poll();

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};
