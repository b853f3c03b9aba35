/*
 * Tests the game's timers, its calendar rules and the clock that is corrected by a time server.
 * The timer tests move simulated time and read the order of firings from a string of letters. The
 * network tests play the server on a local UDP socket: a query goes out at the start and at each
 * return to the foreground, the test answers it, and the game's time is then compared with the
 * device's. The server's port has to be in the settings before the game boots.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "shell/foundation/SteadyClock.h"
#include "tests/shell/support/ShellFixture.h"

namespace {

class Timers : public ShellFixture {
 protected:
  // Members are initialised before this body runs, so the TimeMgr already exists during these two
  // frames.
  Timers() { world.Step(2); }
  // Each firing adds one letter, so the string shows both the number and the order of firings. The
  // handler points at owner and at the fixture, which both have to outlive the timers.
  Handler<> Note(char name) {
    return {&owner, [this, name] { fired += name; }};
  }
  // Ticks without letting time pass: only timers that are already due can fire.
  void Tick(int count = 1) {
    while (count-- > 0) PassTime({});
  }

  TimeMgr& time = *TimeMgr::GetInstance();
  Object owner;
  std::string fired;
};

TEST_F(Timers, ABacklogIsWorkedOffOneFiringATick) {
  EXPECT_EQ(time.SetInterval(60, Note('a')), 1001);
  const int twice = time.SetInterval(1, Note('b'), 2);
  PassTime(TimeSpan::FromSeconds(300));
  // The 300 seconds make the 60 second timer due five times and the other one twice. Each fires
  // once a tick, which gives "ab", "ab", "a", "a", "a", and the last ticks add nothing.
  Tick(7);
  EXPECT_EQ(fired, "ababaaa");
  EXPECT_EQ(time.GetTimer(twice), nullptr);
  // A timer for ever counts its firings down from -1 as well.
  EXPECT_EQ(time.GetTimer(1001)->count, -6);
}

TEST_F(Timers, TheTickComesEverySixtyFrames) {
  std::vector<int64_t> frames;
  time.SetInterval(1, {&owner, [&frames] { frames.push_back(Time::Frame()); }});
  // Made just after a tick, the timer has its first full second at the second tick from now.
  world.Step(60 * 5);
  // Five ticks fall into these 300 frames. The first comes before a full second has passed, which
  // leaves four firings.
  ASSERT_EQ(frames.size(), 4) << testing::PrintToString(frames);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 60) << "firing " << i;
}

TEST_F(Timers, ACallbackMayRemoveTimersBeforeAndAfterItself) {
  const int before = time.SetInterval(0, Note('a'));
  // The callback captures this by reference, because the tag is only known once the later timer
  // has been made. It has to be set before the first tick.
  int after = 0;
  time.SetTimeout(0, {&owner, [&] {
                        time.ClearTimer(before);
                        time.ClearTimer(after);
                      }});
  time.SetTimeout(0, Note('b'));
  after = time.SetTimeout(0, Note('x'));
  time.SetTimeout(0, Note('c'));
  // Timers fire in the order they were made, so 'a' comes once before it is removed and 'x' is
  // removed before its turn. The second tick would show another 'a' if the removed interval were
  // still alive.
  Tick(2);
  EXPECT_EQ(fired, "abc");
}

TEST_F(Timers, OneThatSetsItselfAgainWithoutDelayCannotHangTheTick) {
  // Declared apart from its value because the callback captures the handler itself by reference in
  // order to pass it on again.
  Handler<> again;
  again = {&owner, [&] {
             fired += 'a';
             time.SetTimeout(0, again);
           }};
  time.SetTimeout(0, again);
  Tick();
  // Each firing sets another timer that is due at once. The tick has to end after a bounded number
  // of them, here two, and leave the next one waiting.
  EXPECT_EQ(fired, "aa");
}

TEST_F(Timers, ACountdownWritesItsTextAndEndsWithIt) {
  Text* label = Node::Create("label")->AddComponent<Text>();
  const int tag = time.SetCountdown(90, label, CountdownEnum::UpperLimitMinute, Note('x'));
  EXPECT_EQ(label->text, "01:30");
  PassTime(TimeSpan::FromSeconds(30));
  EXPECT_THAT(label->text, testing::AnyOf("00:59", "00:58"));
  // About a minute is left at this point. The 90 seconds that follow would have ended the
  // countdown, so the missing 'x' shows that it went with its label and did not call back.
  label->GetNode()->Destroy();
  PassTime(TimeSpan::FromSeconds(90));
  EXPECT_EQ(time.GetTimer(tag), nullptr);
  EXPECT_EQ(fired, "");
}

TEST_F(Timers, ACountdownShowsWhatIsLeftOnEveryTickAndEndsBeforeItsCallback) {
  Text* minutes = Node::Create("minutes")->AddComponent<Text>();
  Text* silent = Node::Create("silent")->AddComponent<Text>();
  silent->text = std::string("unchanged");
  int tag = 0;
  std::vector<std::string> shown;
  // The callback looks up its own tag, which must be gone by then. Code that sets a new countdown
  // from its callback can therefore rely on the old one having ended.
  tag = time.SetCountdown(3, minutes, CountdownEnum::UpperLimitMinute, {&owner, [&] {
                                                                          fired +=
                                                                              time.GetTimer(tag) ? "still there" : "x";
                                                                          shown.push_back("end");
                                                                        }});
  time.SetCountdown(3, silent, CountdownEnum::NORMAL, Note('n'));
  std::string last = minutes->text;
  shown.push_back(last);
  // The text is read after each frame, while "end" is added during one. "00:00" can only stand
  // before "end" if it was shown in an earlier frame than the callback.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    world.Step();
    if (last != minutes->text) shown.push_back(last = minutes->text);
  }
  EXPECT_THAT(shown, testing::ElementsAre("00:03", "00:02", "00:01", "00:00", "end"));
  EXPECT_EQ(fired, "xn");
  EXPECT_EQ(silent->text, "unchanged");
}

TEST_F(Timers, TagsGoOnCountingAfterAllTimersAreCleared) {
  EXPECT_EQ(time.SetTimeout(1, {}), 1001);
  EXPECT_EQ(time.SetInterval(1, Note('a')), 1002);
  time.ClearTimers();
  EXPECT_EQ(time.GetTimer(1002), nullptr);
  // The numbering goes on at 1003, so a tag kept from before the clearing cannot hit a newer timer
  // by mistake.
  EXPECT_EQ(time.SetTimeout(0, Note('b')), 1003);
  Tick(3);
  EXPECT_EQ(fired, "b");
}

TEST_F(Timers, TheClockIgnoresTheDevicesCalendar) {
  const DateTime before = time.GetDateTime();
  // Only the calendar jumps by 30 days. The game's time may move on by no more than the tick
  // itself takes.
  world.GetClock().SetCalendar(before.AddDays(30));
  Tick();
  EXPECT_LT((time.GetDateTime() - before).TotalSeconds(), 2);
}

TEST(Dates, WeeksRunFromMondayToSunday) {
  const DateTime wednesday = DateTime::From(2026, 1, 7, 15), sundayNight = DateTime::From(2026, 1, 11, 23, 59, 59);
  EXPECT_EQ(TimeMgr::DayOfWeek(sundayNight), 7);
  EXPECT_TRUE(TimeMgr::InSameWeek(wednesday, sundayNight));
  // A fraction of the last second still belongs to Sunday. The full second two lines below is
  // Monday and starts a new week.
  EXPECT_TRUE(TimeMgr::InSameWeek(wednesday, sundayNight.AddSeconds(.999)));
  EXPECT_TRUE(TimeMgr::InSameWeek(sundayNight, DateTime::From(2026, 1, 5)));
  EXPECT_FALSE(TimeMgr::InSameWeek(wednesday, sundayNight.AddSeconds(1)));
  EXPECT_TRUE(TimeMgr::IsNextDay(sundayNight.AddSeconds(1), sundayNight));
  // Eight hours after 15:00 is 23:00 of the same day, so the date decides and not the time that
  // has passed.
  EXPECT_FALSE(TimeMgr::IsNextDay(wednesday.AddHours(8), wednesday));
}

// Builds the smallest valid reply of the network time protocol: 48 bytes with a server's header
// and the sending time in the last eight, as whole seconds and a binary fraction. Both numbers go
// out in network byte order.
std::string ServerReply(uint32_t seconds, uint32_t fraction = 0) {
  std::string reply(48, '\0');
  reply[0] = 0x1C;
  reply[1] = 2;
  const uint32_t timestamp[] = {htonl(seconds), htonl(fraction)};
  std::memcpy(&reply[40], timestamp, sizeof timestamp);
  return reply;
}

// Counts whole seconds from 1900. The cast to 32 bits wraps for dates after early February 2036,
// just as the protocol's own counter does.
std::string ServerReply(DateTime time) {
  return ServerReply(uint32_t((time - DateTime::From(1900, 1, 1)).ticks / TimeSpan::kTicksPerSecond));
}

TEST(TimeServerReplies, AreReadInBothEras) {
  // The seconds are the distance from 1900 to 1970, and 1u << 31 is half of the fraction's range,
  // hence half a second.
  EXPECT_EQ(SteadyClock::ReadReply(ServerReply(2'208'988'800, 1u << 31)), DateTime::UnixEpoch().AddSeconds(.5));
  // The counter starts again at 06:28:16 on that day, so a small value such as 1 is read as the
  // second era and not as 1900.
  EXPECT_EQ(SteadyClock::ReadReply(ServerReply(1)), DateTime::From(2036, 2, 7, 6, 28, 17));
}

// The test plays the time server, on loopback.
class NetworkTime : public ShellFixture {
 protected:
  NetworkTime() {
    // The port stays zero, so the system picks a free one, and getsockname then tells which.
    // Parallel runs do not collide this way.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    settings.TimeServerHost = "127.0.0.1";
    settings.TimeServerPort = ntohs(address.sin_port);
  }
  ~NetworkTime() override { close(socket_); }
  // Boots here and not in the constructor of the base, because the settings must already hold the
  // server's address.
  void SetUp() override { BootBare(); }

  // Needs a query under way. It returns only when no query is left, so with two running a single
  // answer is not enough, and Reply has to be used instead.
  void Answer(const std::string& reply) {
    Reply(reply);
    ASSERT_TRUE(world.WaitUntil([] { return !SteadyClock::Instance()->IsQuerying(); }));
  }
  // Waits up to 20 seconds for a request, checks its size and first byte, and answers the address
  // it came from. The outcome reaches the clock later, so callers have to wait for it.
  void Reply(const std::string& reply) {
    pollfd waiting{socket_, POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 20'000), 1);
    char request[64];
    sockaddr from{};
    socklen_t length = sizeof from;
    EXPECT_EQ(recvfrom(socket_, request, sizeof request, 0, &from, &length), 48);
    EXPECT_EQ(request[0], 0x1B);
    sendto(socket_, reply.data(), reply.size(), 0, &from, length);
  }
  void ReturnToForeground() {
    world.Get().SetPaused(true);
    world.Get().SetPaused(false);
  }
  // Positive when the game's time is earlier than the device's.
  double SecondsBehindDevice() {
    return (world.GetClock().LocalNow() - TimeMgr::GetInstance()->GetDateTime()).TotalSeconds();
  }

 private:
  int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
};

TEST_F(NetworkTime, CorrectsTheClockAndIsNotDisturbedByBadReplies) {
  Answer(ServerReply(world.GetClock().UtcNow().AddHours(-1)));
  EXPECT_NEAR(SecondsBehindDevice(), 3600, 3);

  const std::string good = ServerReply(DateTime::From(2001, 1, 1));
  // In turn: one byte too short, a zero timestamp, and two packets of the same byte throughout.
  // The date in 2001 would put the clock off by decades if the short reply were accepted.
  for (const std::string& reply : {good.substr(0, 47), ServerReply(0), std::string(48, 'x'), std::string(60, '\xFC')}) {
    ReturnToForeground();
    Answer(reply);
    // A bad reply clears the offset in SteadyClock, yet the TimeMgr keeps running on its last good
    // correction.
    EXPECT_EQ(SteadyClock::Instance()->ntpTimeOffset, std::nullopt);
    EXPECT_NEAR(SecondsBehindDevice(), 3600, 3);
  }
}

TEST_F(NetworkTime, WithoutAGoodReplyNowFallsBackToThePlugInsOffset) {
  SteadyClock& clock = *SteadyClock::Instance();
  const auto secondsBehind = [&] { return (world.GetClock().LocalNow() - clock.Now()).TotalSeconds(); };
  EXPECT_EQ(clock.timeOffset, 0) << "a desktop has no clock plug-in";
  clock.timeOffset = 600;
  // The first query is still unanswered here, so Now uses the plug-in's offset. A good reply takes
  // precedence over it, with 3600 in place of 600.
  EXPECT_EQ(secondsBehind(), 600);
  Answer(ServerReply(world.GetClock().UtcNow().AddHours(-1)));
  EXPECT_NEAR(secondsBehind(), 3600, 3);

  clock.GoToBackground();
  EXPECT_FALSE(clock.IsQuerying());
  clock.ReturnToForeground();
  EXPECT_TRUE(clock.IsQuerying());
  Answer(ServerReply(0));
  EXPECT_EQ(secondsBehind(), 600);
  // Without a plug-in there is nothing to read, so the offset set by hand stays.
  clock.UpdateTimeOffset();
  EXPECT_EQ(clock.timeOffset, 600);
  EXPECT_TRUE(clock.IsUsingSystemTime());
}

TEST_F(NetworkTime, OverlappingQueriesEachCorrectTheClockAndTheLastToEndDecides) {
  Answer(ServerReply(world.GetClock().UtcNow().AddHours(-1)));
  // Two returns without an answer in between leave two queries open. Which of them receives which
  // reply does not matter, only the order in which they end.
  ReturnToForeground();
  ReturnToForeground();
  Reply(ServerReply(world.GetClock().UtcNow().AddHours(-2)));
  EXPECT_TRUE(world.WaitUntil([this] { return std::abs(SecondsBehindDevice() - 7200) < 3; }));
  EXPECT_TRUE(SteadyClock::Instance()->IsQuerying());
  Reply(ServerReply(world.GetClock().UtcNow().AddHours(-3)));
  EXPECT_TRUE(world.WaitUntil([this] { return std::abs(SecondsBehindDevice() - 10800) < 3; }));
  EXPECT_FALSE(SteadyClock::Instance()->IsQuerying());
  EXPECT_EQ(SteadyClock::Instance()->ntpTimeOffset, 10800);
}

// The game clock is made outside a frame and the server answers before the clock's first frame.
class NetworkTimeBeforeTheFirstFrame : public NetworkTime {
 protected:
  void SetUp() override {
    StartGame::CreateScene(settings)->firstForm.clear();
    // Called only to create the clock, before the reply is sent and before any frame has run.
    TimeMgr::GetInstance();
    Reply(ServerReply(world.GetClock().UtcNow().AddHours(-1)));
    // Time for the worker to hand its outcome to the main thread. Should it be slower, the correction only comes a
    // frame later, which the test takes as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
};

TEST_F(NetworkTimeBeforeTheFirstFrame, ACorrectionThatComesFirstStillReachesTheClock) {
  ASSERT_TRUE(world.WaitUntil([] { return !SteadyClock::Instance()->IsQuerying(); }));
  EXPECT_NEAR(SecondsBehindDevice(), 3600, 3);
}

TEST_F(NetworkTime, ASilentServerHoldsUpNeitherTheStartNorTheEnd) {
  ReturnToForeground();
  world.Run(2);
  EXPECT_TRUE(SteadyClock::Instance()->IsQuerying());
  // With no answer and no plug-in offset, the game's time follows the device.
  EXPECT_NEAR(SecondsBehindDevice(), 0, 1.1);
  // The query is still open, and quitting must not wait for its reply.
  Quit();
}

}  // namespace
