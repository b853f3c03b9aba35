/*
 * Gives the client tests a compact notation for wire bytes and a client with a fake transport. A
 * test sets the answer, calls the SDK, and then reads the recorded requests and log lines.
 */
#pragma once

#include <gmock/gmock.h>

#include "backend/CloverPeakSdk.h"

// Bytes from words: a word is either hex digits or 'text, which stands for a short MessagePack str.
inline std::string Bytes(std::string_view words) {
  std::string bytes;
  while (!words.empty()) {
    const std::string word(words.substr(0, words.find(' ')));
    // The last word has no space after it, so the length is capped.
    words.remove_prefix(std::min(words.size(), word.size() + 1));
    if (word.starts_with('\'')) {
      // The quote counts in the size, hence the - 1: 'old has size 4 and gives a3 and "old". This
      // header holds up to 31 characters.
      bytes += static_cast<char>(0xa0 + word.size() - 1) + word.substr(1);
    } else {
      for (size_t i = 0; i < word.size(); i += 2) bytes += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    }
  }
  return bytes;
}

// A client whose transport records each request and answers at once.
struct Client {
  static constexpr uint8_t kScramble = 0x5c;

  static std::string Scrambled(std::string bytes) {
    // XOR undoes itself, so the same call scrambles replies and unscrambles requests.
    for (char& byte : bytes) byte ^= kScramble;
    return bytes;
  }

  explicit Client(bool init = true) {
    *config = {.hostName = "host",
               .port = 80,
               .projectId = "p",
               .version = "1.0",
               .platformId = 2,
               .channelId = 1,
               .userCategory = "7",
               .country = "de",
               .origin = "o",
               .campaign = "c",
               .language = "EN",
               .scrambleByte = kScramble};
    if (init) sdk.Init(config);
    // Drops the settings that Init logs.
    log.clear();
  }
  void ReplyWith(const std::string& bytes) { answer = {.status = 200, .body = Scrambled(bytes)}; }

  std::shared_ptr<CloverPeak::SdkConfig> config = std::make_shared<CloverPeak::SdkConfig>();
  CloverPeak::HttpAnswer answer;
  std::vector<CloverPeak::HttpPost> sent;
  std::vector<std::string> log;
  // Declared last, because its callbacks use the members above.
  CloverPeak::CloverPeakSdk sdk{[this](CloverPeak::HttpPost post, const auto& onAnswer) {
                                  sent.push_back(post);
                                  onAnswer(answer);
                                },
                                [this](const std::string& line) { log.push_back(line); }};
};
