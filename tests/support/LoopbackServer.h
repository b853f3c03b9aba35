#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A web server on a free loopback port (or a given one), for as long as the object lives. An unknown path answers 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    // A reply of status 200 to a "Range" request is cut to that range and sent as 206, unless this is off.
    bool honoursRange = true;
    // When not negative, the connection breaks after this many bytes of the body.
    int breakAfter = -1;
    // Keeps the client waiting until the server is destroyed: from the start, or once this many bytes of the body
    // have been sent when it is not negative.
    bool hangs = false;
    int hangAfter = -1;
  };
  // Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  // On this port, as a server that comes back after an outage does.
  explicit LoopbackServer(int port);
  ~LoopbackServer();

  int Port() const;
  std::string Url(const std::string& path = "") const;

  // Answers GET and POST on the path, in place of any earlier handler. The empty path takes every other request.
  void Handle(const std::string& path, Handler handler);
  void Serve(const std::string& path, Reply reply);

  // Every request so far, in order of arrival.
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
