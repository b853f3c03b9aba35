#include <gmock/gmock.h>

#include <thread>

#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/scene/Time.h"
#include "shell/level/update/Downloader.h"
#include "shell/level/update/DownloaderUpdater.h"
#include "shell/level/update/Utility.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

using namespace MatchGame;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// One batch, stepped by the updater, with the download lines of the log noted by frame and real time.
class Downloads : public testing::Test {
 protected:
  struct Line {
    int64_t frame;
    double seconds;
    std::string text;
  };

  Downloads() {
    Log::SetSink([this](Log::Level, std::string_view text) {
      if (text.find("Download") != text.npos)
        lines.push_back({Time::Frame() - firstFrame, Time::Real(), {text.begin(), text.end()}});
    });
    Node::Create("Updater")->AddComponent<DownloaderUpdater>();
    batch->onFinished.Add(&owner, [this](const std::string& error) { result = error; });
    batch->onUpdate.Add(&owner, [this](int64_t position, int64_t size, float) {
      reports.push_back({Time::Real(), position, size});
    });
  }
  ~Downloads() override { Log::SetSink({}); }

  // A file of the server's, of which `onDisk` bytes are already in the temporary file.
  Download& Add(const std::string& name, const std::string& contents, size_t onDisk = 0) {
    const std::string hash = Utility::GetCRC32Hash(contents);
    if (onDisk > 0) ReplaceFile(world.Get().Settings().cacheFolder / hash, contents.substr(0, onDisk));
    return batch->AddDownload(server.Url("/" + name), world.DataFolder() / "got" / name, hash, std::ssize(contents));
  }
  void Start() {
    firstFrame = Time::Frame();
    DownloaderUpdater::AddDownloader(batch);
    batch->Start();
  }
  // Game time runs ahead of real time, so that the waits between attempts pass quickly.
  bool Finish() {
    return world.RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return result.has_value();
        },
        60);
  }
  std::vector<std::string> Texts(std::string_view prefix = "") const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
      if (line.text.starts_with(prefix)) texts.push_back(line.text);
    }
    return texts;
  }
  std::vector<std::string> RangesAsked() const {
    std::vector<std::string> ranges;
    for (const auto& request : server.Requests()) ranges.push_back(request.headers.at("Range"));
    return ranges;
  }

  LoopbackServer server;
  TestWorld world;
  Object owner;
  std::shared_ptr<Downloader> batch = std::make_shared<Downloader>();
  int64_t firstFrame = 0;
  std::vector<Line> lines;
  struct Report {
    double seconds;
    int64_t position, size;
  };
  std::vector<Report> reports;
  std::optional<std::string> result;
};

TEST_F(Downloads, RunThreeAtATimeInTheOrderAddedAndAreCountedTheFrameAfterTheirCheck) {
  std::vector<std::string> urls;
  for (int i = 1; i <= 5; ++i) {
    const std::string contents = fmt::format("file {}", i);
    urls.push_back(Add(fmt::format("{}.levels", i), contents, contents.size()).url);
  }
  EXPECT_EQ(batch->size, 0);
  Start();
  world.Step(5);

  std::vector<std::string> frames;
  for (const Line& line : lines) frames.push_back(fmt::format("{} {}", line.frame, line.text));
  const auto at = [&](int frame, const char* what, int file) {
    return fmt::format("{} {}{}", frame, what, urls[file]);
  };
  EXPECT_THAT(frames, ElementsAreArray(
                          {at(1, "Start Download:", 0), at(1, "Start Download:", 1), at(1, "Start Download:", 2),
                           at(2, "Finish Download：", 0), at(2, "Finish Download：", 1), at(2, "Finish Download：", 2),
                           at(3, "Start Download:", 3), at(3, "Start Download:", 4), at(4, "Finish Download：", 3),
                           at(4, "Finish Download：", 4), std::string("4 [Downloader] RemoveDownloader 0")}));
  EXPECT_EQ(result, "");
  EXPECT_TRUE(server.Requests().empty()) << "a complete temporary file needs no request";
  EXPECT_EQ(ReadFile(world.DataFolder() / "got/5.levels"), "file 5");
}

TEST_F(Downloads, APauseKeepsTheBytesAndTheTransferGoesOnFromThem) {
  server.Serve("/a.levels", {.hangs = true});
  Add("a.levels", "0123456789", 4);
  EXPECT_EQ(batch->size, 6);
  EXPECT_EQ(batch->GetDownloadSize(), -4) << "what is on disk counts once the download has started";
  Start();
  ASSERT_TRUE(world.WaitUntil([&] { return server.Requests().size() == 1; }));
  batch->Pause();
  world.Step(3);
  server.Serve("/a.levels", {"0123456789"});
  batch->UnPause();
  ASSERT_TRUE(Finish());
  EXPECT_EQ(result, "");
  EXPECT_THAT(RangesAsked(), ElementsAre("bytes=4-", "bytes=4-"));
  EXPECT_EQ(ReadFile(world.DataFolder() / "got/a.levels"), "0123456789");
  EXPECT_EQ(batch->position, 6);
}

// A file that arrives whole but wrong is thrown away and fetched again from the first byte.
TEST_F(Downloads, AFileOfTheWrongLengthOrHashIsFetchedAgainFromTheStart) {
  struct Case {
    std::string name, good, first;
  };
  const Case cases[] = {{"/hash.levels", "0123456789", "0123456780"}, {"/length.levels", "abcdefghij", "abcde"}};
  for (const Case& file : cases) {
    server.Handle(file.name, [file, count = std::make_shared<std::atomic<int>>()](const auto&) {
      return LoopbackServer::Reply{(*count)++ ? file.good : file.first};
    });
  }
  const std::string hashUrl = Add("hash.levels", cases[0].good).url,
                    lengthUrl = Add("length.levels", cases[1].good).url;
  Start();
  ASSERT_TRUE(Finish());
  EXPECT_EQ(result, "");
  EXPECT_THAT(RangesAsked(), ElementsAre("bytes=0-", "bytes=0-", "bytes=0-", "bytes=0-"));
  // The CRC-32 texts of "0123456789" and "0123456780", worked out once with another program (zlib's crc32).
  EXPECT_THAT(Texts("Download Error:"),
              testing::UnorderedElementsAre(
                  fmt::format("Download Error:{}, 文件hash校验不通过，期望值:a684c7c6，实际值:df587f62", hashUrl),
                  fmt::format("Download Error:{}, 文件长度校验不通过，期望值:10，实际值:5", lengthUrl)));
  EXPECT_EQ(ReadFile(world.DataFolder() / "got/hash.levels"), cases[0].good);
  EXPECT_EQ(ReadFile(world.DataFolder() / "got/length.levels"), cases[1].good);
}

// Each failure throws the bytes away; the next attempt waits one second, then two, then four, give or take a tenth,
// and the fourth failure ends the batch. The waits draw on no stream that decides or decorates the game.
TEST_F(Downloads, FailuresAreTriedAgainAfterGrowingWaitsUntilTheLastAttempt) {
  const RandomStream game = Random::Game(), effects = Random::Effects();
  const std::string url = Add("missing.levels", "0123456789", 4).url;
  Start();
  ASSERT_TRUE(Finish());

  const std::string error = fmt::format("Error downloading [{}]: [404] [Not Found]", url);
  EXPECT_EQ(result, error);
  EXPECT_THAT(RangesAsked(), ElementsAre("bytes=4-", "bytes=0-", "bytes=0-", "bytes=0-"));
  EXPECT_THAT(Texts("Download Error:"), ElementsAreArray(std::vector(4, "Download Error:" + url + ", " + error)));
  std::vector<double> failures, retries;
  for (const Line& line : lines) {
    if (line.text.starts_with("Download Error:")) failures.push_back(line.seconds);
    if (line.text.starts_with("Retry Download：")) retries.push_back(line.seconds);
  }
  // The shortest and longest wait before each retry; a retry starts in the first frame after its wait.
  constexpr std::pair<double, double> kWaits[] = {{.9, 1.1}, {1.8, 2.2}, {3.6, 4.4}};
  ASSERT_EQ(retries.size(), std::size(kWaits));
  for (size_t i = 0; i < retries.size(); ++i) {
    EXPECT_GE(retries[i] - failures[i], kWaits[i].first - 1e-3) << i;
    EXPECT_LE(retries[i] - failures[i], kWaits[i].second + Time::kStep + 1e-3) << i;
  }

  // Reports come once a second; with nothing kept on disk the batch stands at minus what it found there.
  ASSERT_GE(reports.size(), 5u);
  for (size_t i = 1; i < reports.size(); ++i) {
    EXPECT_GE(reports[i].seconds - reports[i - 1].seconds, 1 - 1e-3);
    EXPECT_LE(reports[i].seconds - reports[i - 1].seconds, 1 + Time::kStep + 1e-3);
    EXPECT_EQ(reports[i].position, -4);
    EXPECT_EQ(reports[i].size, 6);
  }
  EXPECT_FALSE(std::filesystem::exists(world.Get().Settings().cacheFolder / "a684c7c6"));
  EXPECT_EQ(Random::Game().Next(), RandomStream(game).Next());
  EXPECT_EQ(Random::Effects().Next(), RandomStream(effects).Next());
}

// The frame that counts the last download still samples, so the last report, which comes after the completion,
// shows the whole batch fetched.
TEST_F(Downloads, TheFrameThatEndsTheBatchStillReportsItsProgress) {
  batch->sampleTime = 0;
  std::optional<Report> afterFinish;
  batch->onUpdate.Add(&owner, [this, &afterFinish](int64_t position, int64_t size, float) {
    if (result) afterFinish = Report{Time::Real(), position, size};
  });
  server.Serve("/a.levels", {"0123456789"});
  Add("a.levels", "0123456789", 4);
  Start();
  ASSERT_TRUE(Finish());
  ASSERT_TRUE(afterFinish);
  EXPECT_EQ(afterFinish->position, 6);
  EXPECT_EQ(afterFinish->size, 6);
}

TEST_F(Downloads, AnEmptyChunkEndsTheTransfer) {
  Download& download = Add("a.levels", "0123456789");
  const DownloadHandler handler(download);
  EXPECT_FALSE(handler(""));
  EXPECT_EQ(download.position, 0);
}

// Sizes count whole kilobytes, while speeds keep the fraction of one.
TEST(DownloadDisplay, SpeedsAndSizesReadInTheLargestUnitTheyReach) {
  const std::pair<float, const char*> speeds[] = {{0, "0.0B/s"},     {1023, "1023.0B/s"},     {1024, "1.0KB/s"},
                                                  {1536, "1.5KB/s"}, {1048575, "1024.0KB/s"}, {1048576, "1.0MB/s"}};
  for (const auto& [speed, text] : speeds) EXPECT_EQ(Downloader::GetDisplaySpeed(speed), text) << speed;
  const std::pair<int64_t, const char*> sizes[] = {{1023, "1023.0B"},     {1024, "1.0KB"},    {1536, "1.0KB"},
                                                   {1048575, "1023.0KB"}, {1048576, "1.0MB"}, {1572864, "1.5MB"}};
  for (const auto& [size, text] : sizes) EXPECT_EQ(Downloader::GetDisplaySize(size), text) << size;
  EXPECT_FLOAT_EQ(Downloader::Bytes2MB(1572864), 1.5f);
  EXPECT_FLOAT_EQ(Downloader::Bytes2MB(1234567), 1.18f);
}

}  // namespace
