/*
 * Asks a time server how far the device's clock is off, and corrects the local time by the answer.
 * Each query runs `MeasureOffset` on its own thread and posts the outcome to `OnQueryEnded`, which
 * stores it for `Now` and hands the corrected time on. `SetServer` must come before the first
 * `Instance`, whose creation sends the first query.
 */
#include "shell/foundation/SteadyClock.h"

#include "platform/base/Clock.h"
#include "platform/io/Udp.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace {

constexpr size_t kPacketSize = 48, kTransmitTimeAt = 40;
constexpr char kClientRequestV3 = 0x1B;
constexpr int kTimeoutMs = 5000;
constexpr int kServerMode = 4, kUnsynchronised = 3, kLastStratum = 15;

int64_t ReadBigEndian32(std::string_view bytes) {
  int64_t value = 0;
  // Without the cast, a byte of 0x80 or more could be sign-extended and spoil the higher bits.
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | uint8_t(byte);
  return value;
}

// Blocks.
std::optional<int64_t> MeasureOffset(const SteadyClock::Server& server, const Clock& clock, std::stop_token stop) {
  std::string request(kPacketSize, '\0');
  request[0] = kClientRequestV3;
  const auto reply = UdpExchange(server.host, server.port, request, kTimeoutMs, std::move(stop));
  const auto networkTime = reply ? SteadyClock::ReadReply(*reply) : std::nullopt;
  if (!networkTime) return std::nullopt;
  // Positive when the device is ahead, and cut towards zero: 2.7 seconds ahead gives 2. Both times
  // are UTC, so the time zone stays out of it.
  return (clock.UtcNow() - *networkTime).ticks / TimeSpan::kTicksPerSecond;
}

}  // namespace

SteadyClock* SteadyClock::Instance() {
  static Ref<SteadyClock> instance;
  if (!instance) instance = Node::Create("SteadyClockSingleton")->AddComponent<SteadyClock>();
  return instance;
}

void SteadyClock::SetServer(Server server) { PerWorld<Server>() = std::move(server); }

std::optional<DateTime> SteadyClock::ReadReply(std::string_view reply) {
  if (reply.size() < kPacketSize) return std::nullopt;
  const int leap = uint8_t(reply[0]) >> 6, mode = reply[0] & 7, stratum = uint8_t(reply[1]);
  if (mode != kServerMode || leap == kUnsynchronised || stratum == 0 || stratum > kLastStratum) return std::nullopt;

  int64_t seconds = ReadBigEndian32(reply.substr(kTransmitTimeAt));
  const int64_t fraction = ReadBigEndian32(reply.substr(kTransmitTimeAt + 4));
  if (seconds == 0 && fraction == 0) return std::nullopt;
  // The count wraps in 2036: with its top bit clear, it is from the era that begins then.
  constexpr int64_t kEra = int64_t(1) << 32;
  // A count of 10 thus means ten seconds into the 2036 era, not into 1900.
  if (seconds < kEra / 2) seconds += kEra;
  // A fraction of 2^31 is half a second: 2^31 * 1000 / 2^32 = 500.
  const int64_t milliseconds = seconds * 1000 + fraction * 1000 / kEra;
  return DateTime::From(1900, 1, 1) + TimeSpan{milliseconds * (TimeSpan::kTicksPerSecond / 1000)};
}

void SteadyClock::OnCreate() {
  World::Current().onPause.Add(this, &SteadyClock::OnPause);
  ReturnToForeground();
}

void SteadyClock::OnPause(bool isPaused) { isPaused ? GoToBackground() : ReturnToForeground(); }

void SteadyClock::ReturnToForeground() {
  StartAndroid();
  UpdateNetworkTimeOffset();
}

DateTime SteadyClock::Now() const {
  return Time::LocalNow() - TimeSpan{ntpTimeOffset.value_or(timeOffset) * TimeSpan::kTicksPerSecond};
}

void SteadyClock::UpdateNetworkTimeOffset() {
  const Server& server = PerWorld<Server>();
  if (server.host.empty()) return;
  // Clearing a `jthread` asks it to stop and waits for it, so old threads are dropped only when no
  // outcome is outstanding; otherwise the main thread could be held up.
  if (pendingCount_++ == 0) queries_.clear();
  // The worker touches nothing of this component: its outcome is posted to the main thread.
  const Handler<std::optional<int64_t>> onEnded(this, &SteadyClock::OnQueryEnded);
  queries_.emplace_back([server, onEnded, world = &World::Current()](std::stop_token stop) {
    world->Post([onEnded, offset = MeasureOffset(server, world->GetClock(), std::move(stop))] { onEnded(offset); });
  });
}

void SteadyClock::OnQueryEnded(std::optional<int64_t> offset) {
  --pendingCount_;
  ntpTimeOffset = offset;
  if (offset) action_(Now());
}
