/*
 * Runs HTTP requests on one curl multi handle that moves forward only when Poll is called. Send
 * builds a transfer and stores it in the session, which owns it; the caller's HttpCall refers to
 * it weakly. Each Poll drops the transfers that are over, lets curl fill the buffers of the rest,
 * and then hands out chunks and results. The flag isOver links the two sides: cancelling and
 * reporting both set it, and a transfer that has it gets no further callback.
 */
#include "platform/io/Http.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

}  // namespace

// curl only ever fills the buffers here. The caller's code runs after curl has returned, so it may throw or re-enter.
struct HttpTransfer {
  HttpTransfer(CURLM* multi, HttpRequest request, HttpClient::OnDone onDone)
      : multi(multi), request(std::move(request)), onDone(std::move(onDone)) {
    ConfigureConnection();
    ConfigureMessage();
    curl_multi_add_handle(multi, easy);
  }
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  // The order matters: the easy handle leaves the multi handle before it is freed, and the header
  // list goes last because curl refers to it without copying.
  ~HttpTransfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void ConfigureConnection() {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts on https may be redirected to https alone, so it cannot fall back to
    // plain text; one that starts on http may go to either.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.stallTimeout));
    // A speed below one byte per second, kept up for stallTimeout seconds, ends the transfer with
    // a timeout error.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  }

  void ConfigureMessage() {
    for (const auto& [name, value] : request.headers) {
      // A bare "Name:" is how curl is told to leave a header out.
      headers = curl_slist_append(headers, (value.empty() ? name + ":" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.rangeFrom) curl_easy_setopt(easy, CURLOPT_RANGE, (std::to_string(*request.rangeFrom) + "-").c_str());
    if (request.body) {
      // curl does not copy the body, so it reads from request.body, which must stay unchanged
      // while the transfer lives. The explicit size lets the body contain zero bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
  }

  static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
    static_cast<HttpTransfer*>(self)->response.body.append(bytes, size * count);
    return size * count;
  }

  // Every status line starts a new reply (after a redirect or an interim answer), so the last one read is the final
  // one.
  static size_t ReceiveHeader(char* bytes, size_t size, size_t count, void* self) {
    const std::string_view line(bytes, size * count);
    if (line.starts_with("HTTP/")) static_cast<HttpTransfer*>(self)->response.reason = ReasonOf(line);
    return size * count;
  }

  // "HTTP/1.1 404 Not Found" gives "Not Found", the text after the second space. "HTTP/2 404 " is
  // trimmed first, has no second space left, and is returned whole as "HTTP/2 404".
  static std::string ReasonOf(std::string_view statusLine) {
    const std::string_view line = statusLine.substr(0, statusLine.find_last_not_of(" \r\n") + 1);
    const size_t codeStart = line.find(' ');
    const size_t reasonStart = codeStart == line.npos ? line.npos : line.find(' ', codeStart + 1);
    const std::string_view reason = reasonStart == line.npos ? "" : line.substr(reasonStart + 1);
    return std::string(reason.empty() ? line : reason);
  }

  // Runs once per Poll for a transfer that is not over, so it may hand out several chunks before
  // the result is in.
  void Deliver() {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    // The body of an error reply is not streamed; it gathers in response.body and reaches onDone.
    const bool streams = request.onChunk && status >= 200 && status < 300;
    // exchange empties the buffer before the callback runs, so no piece is handed out twice. A
    // refusal replaces even a CURLE_OK that has already come in.
    if (streams && !response.body.empty() && !request.onChunk(std::exchange(response.body, {}))) {
      result = CURLE_WRITE_ERROR;
    }
    // onChunk may have cancelled this very transfer, so isOver is looked at again after it.
    if (!result || isOver) return;

    isOver = true;
    if (*result != CURLE_OK) response.error = curl_easy_strerror(*result);
    if (onDone) onDone(response);
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  HttpClient::OnDone onDone;
  HttpResponse response;
  // Empty while curl is still at work. CURLE_OK is a set value too, so test for presence, not for
  // zero.
  std::optional<CURLcode> result;
  // Reported or cancelled.
  bool isOver = false;
};

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept {
  // Without this test, assigning a handle to itself would cancel its request.
  if (this != &other) {
    Cancel();
    transfer_ = std::move(other.transfer_);
  }
  return *this;
}

bool HttpCall::IsRunning() const {
  const auto transfer = transfer_.lock();
  return transfer && !transfer->isOver;
}

// Only marks the transfer; the next Poll removes it from curl. When the client is already gone,
// the lock fails and nothing happens.
void HttpCall::Cancel() {
  if (const auto transfer = transfer_.lock()) transfer->isOver = true;
  transfer_.reset();
}

struct HttpClient::Session {
  Session() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Session() {
    // The transfers detach themselves from the multi handle as they go, so they must go before it
    // is cleaned up. Their callbacks do not run.
    transfers.clear();
    curl_multi_cleanup(multi);
  }

  // Notes results without calling the caller's code; Deliver reports them afterwards.
  void Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      HttpTransfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) transfer->result = message->data.result;
    }
  }

  CURLM* multi;
  std::vector<std::shared_ptr<HttpTransfer>> transfers;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(HttpRequest request, OnDone onDone) {
  if (!session_) session_ = std::make_unique<Session>();
  return HttpCall(session_->transfers.emplace_back(
      std::make_shared<HttpTransfer>(session_->multi, std::move(request), std::move(onDone))));
}

void HttpClient::Poll() {
  if (!session_) return;
  std::erase_if(session_->transfers, [](const auto& transfer) { return transfer->isOver; });
  if (session_->transfers.empty()) return;

  session_->Advance();
  // Callbacks may call Send, which can reallocate the vector, so the loop walks a copy. An earlier
  // callback may also cancel a later transfer, hence the test inside the loop.
  const auto snapshot = session_->transfers;
  for (const auto& transfer : snapshot) {
    if (!transfer->isOver) transfer->Deliver();
  }
}
