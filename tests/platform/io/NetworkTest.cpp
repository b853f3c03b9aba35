/*
 * Runs the HTTP client against a server on the loopback interface and the UDP exchange against a
 * plain socket there, so no outside network is needed. HTTP requests make progress while the test
 * polls the client, and their callbacks run from there. The handle that Send returns keeps a
 * request alive, and dropping it cancels the request.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "platform/io/Http.h"
#include "platform/io/Udp.h"
#include "tests/support/LoopbackServer.h"

using namespace std::string_literals;

namespace {

class Http : public testing::Test {
 protected:
  // Makes the asynchronous client look synchronous by polling until the request is over.
  HttpResponse Fetch(HttpRequest request) {
    HttpResponse response;
    // The handle has to be held in a variable, since an ignored one would cancel the request at
    // once. The callback writes to a local that outlives the loop.
    const HttpCall call = client.Send(std::move(request), [&](const HttpResponse& reply) { response = reply; });
    while (call.IsRunning()) {
      client.Poll();
      usleep(1000);
    }
    return response;
  }

  LoopbackServer server;
  // Declared after the server, so it is destroyed first and its requests end while the server
  // still exists.
  HttpClient client;
};

TEST_F(Http, PostsBinaryBodiesWithTheirHeaders) {
  server.Handle("/echo", [](const auto& request) { return LoopbackServer::Reply{.body = request.body}; });
  // The request names no method. Having a body makes it a POST.
  const auto response = Fetch({.url = server.Url("/echo"), .body = "a\0b"s, .headers = {{"Content-Type", "a/b"}}});
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.body, "a\0b"s);
  EXPECT_EQ(server.Requests().at(0).method, "POST");
  EXPECT_EQ(server.Requests().at(0).headers.at("Content-Type"), "a/b");
}

TEST_F(Http, StreamsARangeButNeverAnErrorPage) {
  server.Serve("/file", {.body = "0123456789"});
  std::string streamed;
  // Returning true asks for more, while false makes the request fail, as a later test shows.
  const auto keep = [&](std::string_view chunk) {
    streamed += chunk;
    return true;
  };
  const HttpResponse missing = Fetch({.url = server.Url("/missing"), .onChunk = keep});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.reason, "Not Found");
  EXPECT_EQ(Fetch({.url = server.Url("/file"), .rangeFrom = 4, .onChunk = keep}).status, 206);
  // Both requests write to the same string, so text from the 404 page would show in front. The
  // range starts at byte 4, which leaves 456789.
  EXPECT_EQ(streamed, "456789");
}

TEST_F(Http, ReportsWhatWentWrongOnTheWay) {
  server.Serve("/slow", {.hangs = true});
  server.Serve("/broken", {.body = "0123456789", .breakAfter = 3});
  server.Serve("/file", {.body = "0123456789"});
  // In order: no answer within the time-out, a connection cut after 3 of 10 bytes, a receiver that
  // refuses the data, a scheme other than HTTP, and no address at all.
  const HttpRequest failing[] = {
      {.url = server.Url("/slow"), .timeout = 0.05f},
      {.url = server.Url("/broken")},
      {.url = server.Url("/file"), .onChunk = [](std::string_view) { return false; }},
      {.url = "file:///proc/self/status"},
      {.url = ""},
  };
  for (const HttpRequest& request : failing) EXPECT_NE(Fetch(request).error, "") << request.url;
}

TEST_F(Http, ADroppedHandleCancelsEvenFromInsideItsOwnCallback) {
  server.Serve("/file", {.body = "data"});
  const auto never = [](const HttpResponse&) { ADD_FAILURE() << "A cancelled request reported"; };
  (void)client.Send({.url = server.Url("/file")}, never);
  HttpCall call;
  // Runs while the client is handling this very request, so the client must bear the request being
  // cancelled under it. The loop below then ends, as an empty handle is not running.
  const auto dropHandle = [&](std::string_view) {
    call = {};
    return true;
  };
  call = client.Send({.url = server.Url("/file"), .onChunk = dropHandle}, never);
  while (call.IsRunning()) client.Poll();
  // Shows that the client still works, and its polling gives a cancelled request the chance to
  // report wrongly.
  EXPECT_TRUE(Fetch({.url = server.Url("/file")}).Succeeded());
}

class Udp : public testing::Test {
 protected:
  Udp() {
    // The port is left at 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(peer, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(peer, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~Udp() override { close(peer); }

  int peer = socket(AF_INET, SOCK_DGRAM, 0);
  int port = 0;
};

TEST_F(Udp, AnswersThePeersReply) {
  // The socket is bound already, so a datagram sent before this thread starts to receive waits in
  // the queue.
  const std::jthread echo([this] {
    char buffer[16];
    sockaddr from{};
    socklen_t size = sizeof from;
    const ssize_t count = recvfrom(peer, buffer, sizeof buffer, 0, &from, &size);
    sendto(peer, buffer, count, 0, &from, size);
  });
  EXPECT_EQ(UdpExchange("localhost", port, "ping", 10000), "ping");
}

TEST_F(Udp, ASilentPeerEndsInTheTimeOutOrOnRequest) {
  // The peer's port is open but nobody reads from it, so only the time-out can end the wait.
  EXPECT_EQ(UdpExchange("127.0.0.1", port, "ping", 10), std::nullopt);
  constexpr int kForEver = -1;
  // At the end of the test the jthread's destructor requests a stop and joins. If the exchange
  // ignored the stop token, the test would hang there.
  const std::jthread abandoned([this](std::stop_token stop) {
    EXPECT_EQ(UdpExchange("127.0.0.1", port, "ping", kForEver, stop), std::nullopt);
  });
}

}  // namespace
