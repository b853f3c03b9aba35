#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/io/Http.h"
#include "tests/backend/ClientFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace CloverPeak;
using namespace CloverPeak::response;
using testing::ElementsAre;

namespace {

// The client over a real HTTP client and a server on the loopback interface.
struct LoopbackClient {
  LoopbackClient() {
    *config = *Client(false).config;
    config->hostName = "127.0.0.1";
    config->port = server.Port();
    sdk.Init(config);
  }
  template <class Done>
  void PollUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < end) {
      http.Poll();
      usleep(1000);
    }
  }

  LoopbackServer server;
  HttpClient http;
  std::shared_ptr<SdkConfig> config = std::make_shared<SdkConfig>();
  CloverPeakSdk sdk{[this](HttpPost post, auto onAnswer) {
                      http.Send({.url = std::move(post.url),
                                 .body = std::move(post.body),
                                 .headers = {{"Content-Type", post.contentType}},
                                 .timeout = 100,
                                 .stallTimeout = 0},
                                [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                                  onAnswer({response.error, response.status, response.body});
                                })
                          .Detach();
                    },
                    {}};
};

TEST(LoopbackOrder, ALaterRequestMayBeAnsweredFirstAndEveryAnswerComesBackOnTheCallersThread) {
  LoopbackClient client;
  std::atomic<bool> laterAnswered = false;
  client.server.Handle("/cloverPeakServer/v2/userLogin", [&](const LoopbackServer::Request& request) {
    const bool isFirst = Client::Scrambled(request.body).find("first") != std::string::npos;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (isFirst && !laterAnswered && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return LoopbackServer::Reply{.body =
                                     Client::Scrambled(Bytes(isFirst ? "92 ccc8 92 'one c0" : "92 ccc8 92 'two c0"))};
  });

  const std::thread::id caller = std::this_thread::get_id();
  std::vector<std::string> answers;
  for (const char* userId : {"first", "later"}) {
    client.sdk.UserLogin(userId, [&, userId](const std::optional<Res_UserLogin>& reply) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      answers.push_back(std::string(userId) + " " + (reply ? reply->serverUserInfo->userId.value_or("-") : "none"));
      if (answers.size() == 1) laterAnswered = true;
    });
  }
  client.PollUntil([&] { return answers.size() == 2; });
  EXPECT_THAT(answers, ElementsAre("later two", "first one"));
  EXPECT_EQ(client.server.Requests().size(), 2u);
}

}  // namespace
