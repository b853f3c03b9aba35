/*
 * Answers each of the SDK's requests with mutated bytes and tells whether a record came of them.
 * Exchanges pairs every request with a well-formed reply, built by the small writers above it.
 * ReplyReader hands out those replies as samples, and Read uses an input's sample index to find
 * the request to make, so both depend on the one order of that list. The transport is a lambda
 * that answers within the call, which lets Read judge the outcome as soon as the request returns.
 * No record is a normal result, but no answer or a second one is a fault.
 */
#include <fmt/format.h>

#include "backend/CloverPeakSdk.h"
#include "tools/fuzz/Readers.h"

namespace Fuzz {
namespace {

using namespace CloverPeak;
namespace Keys = Constants;
using Texts = std::vector<std::string>;

// Used both to encode the answer's body and in the config that the SDK gets. The two must agree,
// or the SDK would not see the bytes that the mutator made.
constexpr uint8_t kScramble = 0x5c;

// Counts the replies that one request hears, and whether the last held a record.
struct Heard {
  // Shared, so that every copy of this callback counts in the same place and Read can look at the
  // totals through its own copy. It also lets the const call operator change them.
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  std::shared_ptr<bool> hasRecord = std::make_shared<bool>(false);

  template <class Response>
  void operator()(const std::optional<Response>& reply) const {
    // An empty reply counts as an answer too; only hasRecord tells the two apart.
    ++*calls;
    *hasRecord = reply.has_value();
  }
};

struct Exchange {
  // A plain function pointer, so the lambdas in the list can capture nothing and get the SDK and
  // the callback as arguments.
  void (*call)(CloverPeakSdk&, const Heard&);
  std::string reply;
};

template <class... Values>
std::string Written(const Values&... values) {
  WireWriter out;
  out.Write(values...);
  return out.Bytes();
}

// A header followed by values, for the records that travel as arrays and the maps the server sends.
template <class... Values>
std::string Array(const Values&... values) {
  WireWriter out;
  out.ArrayHeader(sizeof...(values));
  return out.Bytes() + Written(values...);
}

// The count is of pairs, not of values, and nothing checks it against the entries. In TeamReply it
// is 2 for the four strings a, 1, b and 2.
std::string Map(size_t count, const std::string& entries) {
  WireWriter out;
  out.MapHeader(count);
  return out.Bytes() + entries;
}

// The number of fields includes the code itself. TeamReply passes 12 for the code, ten plain
// values and one map, and a reply with nothing but a code passes 1.
std::string Code(int32_t code, size_t fields) {
  WireWriter out;
  out.ArrayHeader(fields);
  return out.Bytes() + Written(code);
}

// Has something under each of the six launch keys, so that mutations of this one sample can reach
// the reading of all of them.
std::string LaunchReply() {
  const std::string leaderboards = Map(
      2,
      Written(int32_t(1)) + Array(Array(std::string("e"), std::string("t"), std::string("d"))) +
          Written(Keys::top_category_team) +
          Array(Array(std::string("id"), std::string("n"), std::string("l"), int32_t(3), int32_t(50), int32_t(900))));
  const std::string blocks = Written(Keys::launch_key_1_server_time, int64_t(1767225600)) +
                             Written(Keys::launch_key_2_top, int32_t(30)) + leaderboards +
                             Written(Keys::launch_key_3_email) +
                             Array(Array(std::string("m"), Keys::email_category_normal, std::string("{\"gold\":5}"))) +
                             Written(Keys::launch_key_4_strategy) + Array(Array(int64_t(3600), Texts{"s"})) +
                             Written(Keys::launch_key_5_user_data) + Array(std::string("u"), std::string("{}")) +
                             Written(Keys::launch_key_6_team_info) + Array(std::string("team"));
  return Code(Keys::code_200, 2) + Map(6, blocks);
}

std::string TeamReply() {
  return Code(Keys::code_200, 12) +
         Written(std::string("id"), std::string("l"), std::string("n"), std::string("d"), int32_t(50), int32_t(10),
                 int32_t(7), int32_t(3), std::string("boss"), int32_t(1)) +
         Map(2, Written(std::string("a"), std::string("1"), std::string("b"), std::string("2")));
}

const std::vector<Exchange>& Exchanges() {
  // Built on the first call and then kept, since Read comes here for every input. A new request
  // needs only an entry here to be sampled and read. The 4294967296 in the team message is two to
  // the power of 32, so it does not fit in 32 bits.
  static const std::vector<Exchange> exchanges = {
      {[](CloverPeakSdk& s, const Heard& h) { s.UserLogin("u", h); },
       Code(Keys::code_200, 2) + Array(std::string("u"), std::string("{\"level\":12}"))},
      {[](CloverPeakSdk& s, const Heard& h) {
         s.Launch("u", {1, 2, 3, 4, 5, 6}, {1}, h);
       },
       LaunchReply()},
      {[](CloverPeakSdk& s, const Heard& h) { s.QueryTopInfo("u", {1}, h); },
       Code(Keys::code_200, 4) + Written(int32_t(30)) +
           Map(1, Written(int32_t(2)) + Array(Array(std::string("e"), std::string("t"), std::string("d"))))},
      {[](CloverPeakSdk& s, const Heard& h) { s.EmailQuery("u", h); },
       Code(Keys::code_200, 2) + Array(Array(std::string("m"), int32_t(1), std::string("hi")))},
      {[](CloverPeakSdk& s, const Heard& h) { s.TeamJoin("u", "t", h); }, TeamReply()},
      {[](CloverPeakSdk& s, const Heard& h) { s.TeamQuery("u", h); },
       Code(Keys::code_200, 2) +
           Array(Array(std::string("id"), std::string("l"), std::string("n"), int32_t(50), int32_t(3)))},
      {[](CloverPeakSdk& s, const Heard& h) { s.TeamQueryMsg("u", h); },
       Code(Keys::code_200, 3) + Written(int64_t(5)) +
           Array(Array(std::string("id"), int32_t(4), std::string("md"), std::string("nick"), std::string("hi"),
                       int64_t(4294967296)))},
      {[](CloverPeakSdk& s, const Heard& h) { s.GroupQuery("g", 3, h); },
       Code(Keys::code_200, 3) + Written(std::string("g")) + Map(1, Written(std::string("a"), std::string("1")))},
      {[](CloverPeakSdk& s, const Heard& h) { s.DeleteUser("u", h); }, Code(Keys::code_200, 1)},
  };
  return exchanges;
}

std::shared_ptr<SdkConfig> Config() {
  return std::make_shared<SdkConfig>(SdkConfig{.hostName = "host",
                                               .port = 80,
                                               .projectId = "p",
                                               .version = "1.0",
                                               .platformId = Keys::platform_android,
                                               .channelId = Keys::channel_google,
                                               .language = "EN",
                                               .scrambleByte = kScramble});
}

Verdict Read(const Mutator::Input& input) {
  // A new SDK for each input, so that nothing one reply leaves behind can change how the next is
  // read. The lambda holds the input by reference, which outlives this local object.
  CloverPeakSdk sdk(
      [&input](HttpPost, const auto& onAnswer) {
        // The status is 200 for every input, so only the body varies. Encoding comes after the
        // mutation, so the damage lies in the plain reply and not in its scrambled form.
        onAnswer(HttpAnswer{.status = 200, .body = HttpTools::Encode(input.bytes, kScramble)});
      },
      {});
  sdk.Init(Config());
  const Heard heard;
  Exchanges()[input.sample].call(sdk, heard);
  // With no answer a caller would wait for ever, and with two it would go on twice. Damaged bytes
  // excuse neither.
  if (*heard.calls != 1) throw Fault(fmt::format("a request was answered {} times", *heard.calls));
  return *heard.hasRecord ? Verdict::Read : Verdict::Refused;
}

}  // namespace

Reader ReplyReader() {
  std::vector<std::string> samples;
  // Keeps the order of the list, because Read takes a sample's index as the index of its exchange.
  for (const Exchange& exchange : Exchanges()) samples.push_back(exchange.reply);
  return {samples, {"\x91", "\x81\x01", "\xdc\x00\x01"}, Read};
}

}  // namespace Fuzz
