/*
 * Answers each HTTP request from a handler that the test has set, and can break or stall the
 * transfer on purpose. A request passes through Respond, which gets the reply from Answer and then
 * settles the status, the ranges and how the body is sent. One mutex guards the handlers, the
 * recorded requests and the closing flag, which the server's threads share with the test.
 * Destruction raises that flag first, so that stalled replies end before the listener is joined.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
  Reply Answer(const httplib::Request& raw) {
    const Request request{raw.method, raw.path, {raw.headers.begin(), raw.headers.end()}, raw.body};
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // Indexing adds an empty handler for a path not met before, so this lookup changes the map and
    // needs the lock. An empty handler falls through to the one for the empty path.
    const Handler handler = handlers[request.path] ? handlers[request.path] : handlers[""];
    // The handler is a copy and runs unlocked, so it may call Handle or Requests itself, and a
    // slow one does not hold up other requests.
    lock.unlock();

    const Reply reply = handler ? handler(request) : Reply{.body = "Not found", .status = 404};
    lock.lock();
    closing.wait(lock, [&] { return !reply.hangs || isClosing; });
    return reply;
  }

  void Respond(const httplib::Request& raw, httplib::Response& response) {
    const Reply reply = Answer(raw);
    // The library cuts the body to whatever ranges the request still holds.
    if (!reply.honoursRange || reply.status != 200) const_cast<httplib::Request&>(raw).ranges.clear();
    // Ranges that are still there make the library send a part of the body, which turns a 200 into
    // a 206.
    response.status = raw.ranges.empty() ? reply.status : 206;
    if (reply.hangAfter >= 0) {
      return response.set_content_provider(
          reply.body.size(), "application/octet-stream", [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
            // The client is told the full size but gets only the start: of 10 bytes with a
            // hangAfter of 4, it waits for the other 6.
            if (offset == 0) sink.write(reply.body.data(), std::min<size_t>(reply.body.size(), reply.hangAfter));
            std::unique_lock lock(mutex);
            closing.wait(lock, [&] { return isClosing; });
            return false;
          });
    }
    if (reply.breakAfter < 0) return response.set_content(reply.body, "application/octet-stream");

    response.set_content_provider(reply.body.size(), "application/octet-stream",
                                  [reply](size_t offset, size_t length, httplib::DataSink& sink) {
                                    // Returning false after fewer bytes than announced makes the
                                    // library drop the connection.
                                    sink.write(reply.body.data() + offset, std::min<size_t>(length, reply.breakAfter));
                                    return false;
                                  });
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable closing;
  bool isClosing = false;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : LoopbackServer(0) {}

LoopbackServer::LoopbackServer(int port) : state_(std::make_unique<State>()) {
  // Writing to a connection that the client has closed raises SIGPIPE, which by default ends the
  // whole process.
  std::signal(SIGPIPE, SIG_IGN);
  const auto respond = [this](const httplib::Request& raw, httplib::Response& response) {
    state_->Respond(raw, response);
  };
  // A connection kept alive would hold up the destructor.
  state_->server.Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
  const bool isBound = port == 0 ? (state_->port = state_->server.bind_to_any_port("127.0.0.1")) >= 0
                                 : state_->server.bind_to_port("127.0.0.1", state_->port = port);
  if (!isBound) throw std::runtime_error("No free loopback port");
  state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->isClosing = true;
  }
  // Has to come before the join: the listener cannot finish while a stalled reply still waits on
  // this condition.
  state_->closing.notify_all();
  state_->server.stop();
  state_->listener.join();
}

int LoopbackServer::Port() const { return state_->port; }

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  Handle(path, [reply](const Request&) { return reply; });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}
