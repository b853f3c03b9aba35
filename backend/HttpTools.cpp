/*
 * Sends one request as an XOR-scrambled POST and turns the answer into a decode call and a closing
 * callback. The closure handed to the transport owns both callbacks but holds the log weakly, so
 * an answer that comes after the owner is gone does nothing.
 */
#include "backend/HttpTools.h"

#include "backend/Wire.h"

namespace CloverPeak {
namespace {

constexpr char kContentType[] = "application/x-msgpack";

}  // namespace

HttpTools::HttpTools(HttpTransport transport, LogFunction log)
    : transport_(std::move(transport)), log_(std::make_shared<LogFunction>(std::move(log))) {}

std::string HttpTools::Encode(std::string data, uint8_t scrambleByte) {
  // With scramble byte 0x0F, 0x41 becomes 0x4E, and a second pass gives 0x41 back.
  for (char& byte : data) byte = static_cast<char>(byte ^ scrambleByte);
  return data;
}

void HttpTools::SendPost(const std::string& url, const std::string& bytes, uint8_t scrambleByte,
                         std::function<void(WireReader&)> decode, std::function<void()> onEnd) {
  auto onAnswer = [weakLog = std::weak_ptr(log_), scrambleByte, decode = std::move(decode),
                   onEnd = std::move(onEnd)](const HttpAnswer& answer) {
    // The locked pointer keeps the log alive until the callback returns, even if decode or onEnd
    // destroys the HttpTools.
    const auto log = weakLog.lock();
    if (!log) return;
    try {
      if (!answer.networkError.empty()) throw std::runtime_error(answer.networkError);
      if (answer.status >= 200 && answer.status <= 299) {
        // Must stay a named variable that outlives `in`, because WireReader keeps a view of the
        // bytes and not a copy.
        const std::string body = Encode(answer.body, scrambleByte);
        WireReader in(body);
        decode(in);
      }
    } catch (const std::exception& error) {
      (*log)(std::string("### Network is disable") + error.what());
    }
    // Stands outside the try, so it follows a logged failure and a non-2xx status as well, and
    // what it throws itself is not caught here.
    onEnd();
  };
  transport_({url, kContentType, Encode(bytes, scrambleByte)}, std::move(onAnswer));
}

}  // namespace CloverPeak
