#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace CloverPeak {

class WireReader;

struct HttpPost {
  std::string url;
  std::string contentType;
  std::string body;
};

struct HttpAnswer {
  std::string networkError;  // Empty when the server answered, whatever the status.
  int status = 0;
  std::string body;
};

// Performs a POST and calls back once, on the thread that made the call.
using HttpTransport = std::function<void(HttpPost, std::function<void(const HttpAnswer&)>)>;

// Carries one scrambled request to the server and its reply back.
class HttpTools {
 public:
  using LogFunction = std::function<void(const std::string&)>;

  HttpTools(HttpTransport transport, LogFunction log);

  // `decode` runs for a success status only, and what it throws counts as a network failure. `onEnd` follows in every
  // case. Neither runs once this object is gone.
  void SendPost(const std::string& url, const std::string& bytes, uint8_t scrambleByte,
                std::function<void(WireReader&)> decode, std::function<void()> onEnd);

  // Its own inverse: it scrambles requests and unscrambles replies.
  static std::string Encode(std::string data, uint8_t scrambleByte);

 private:
  HttpTransport transport_;
  std::shared_ptr<LogFunction> log_;  // Requests in flight hold it weakly, which tells them whether we still exist.
};

}  // namespace CloverPeak
