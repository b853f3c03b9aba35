/*
 * Serves saved data in three ways: tells which keys are counts, reads JSON text kept in the
 * preferences, and converts text to and from Base64 in a choice of encodings. Encoding turns UTF-8
 * into the bytes of the chosen encoding and those into Base64; decoding runs the same path
 * backwards. The internal helpers return nothing for input they can't convert, and the public
 * functions at the end answer that with the input unchanged, so their callers see no error.
 */
#include "shell/foundation/DataMgr.h"

#include <openssl/evp.h>

#include <algorithm>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/io/Preferences.h"
#include "platform/scene/World.h"
#include "shell/foundation/ProConst.h"

namespace ShellKit {

void DataMgr::Init() {
  GetGlobalPreferences();
  GetPreferences();
}

bool DataMgr::IsCount(std::string_view key) {
  using namespace ProConst;
  static constexpr std::string_view kCounts[] = {GAME_DATA_GOLD,
                                                 DATA_LEVEL_FRONT_1,
                                                 DATA_LEVEL_FRONT_2,
                                                 DATA_LEVEL_FRONT_3,
                                                 DATA_LEVEL_HAMMER,
                                                 DATA_LEVEL_HORIZ,
                                                 DATA_LEVEL_VERT,
                                                 DATA_LEVEL_DICE,
                                                 ENTER_GAME_NUM,
                                                 DATA_APP_LAUNCH_TIMES,
                                                 DATA_APP_LAUNCH_TIMES_DAILY,
                                                 DATA_PASS_LEVEL_TIMES,
                                                 DATA_PASS_LEVEL_TIMES_DAILY,
                                                 DATA_LOSE_LEVEL_TIMES,
                                                 DATA_LOSE_LEVEL_TIMES_DAILY,
                                                 DATA_RESURREC_TIMES,
                                                 DATA_CONTINUE_WIN_TIMES,
                                                 DATA_CONTINUE_FAIL_TIMES,
                                                 DATA_ONLINE_TIME,
                                                 DATA_ONLINE_TIME_DAILY,
                                                 DATA_GOLD_CONSUMPTION_SUM,
                                                 DATA_GOLD_CONSUMPTION_SUM_DAILY,
                                                 DATA_WATCH_ADVERTISING_VALUE_SUM,
                                                 DATA_FRONT_PROP_CONSUMPTION_SUM,
                                                 DATA_LEVEL_PROP_CONSUMPTION_SUM};
  return std::ranges::count(kCounts, key) > 0;
}

bool DataMgr::HasKeyFromOlderVersion(std::string_view key) { return World::Current().GetPreferences().Has(key); }

// True means that `read` ran to its end. Empty text gives false without a log entry, while a
// DataError, also one thrown by `read`, is logged and gives false. Other exceptions reach the
// caller, and whatever `read` changed before it threw is not undone.
bool DataMgr::ReadOlderVersion(std::string_view key, const std::function<void(const JsonIn&)>& read) {
  const std::string text = World::Current().GetPreferences().GetString(key);
  if (text.empty()) return false;
  try {
    const auto json = ParseJson(text);
    if (!json) throw DataError(fmt::format("{}: not JSON", key));
    read(JsonIn(*json, key, JsonIn::Mode::Lenient));
    return true;
  } catch (const DataError& error) {
    Log::Error("旧存档模块存在该值发生异常->{}", error.what());
    return false;
  }
}

namespace {

using Base64Helper::Encoding;

constexpr char32_t kLastAscii = 0x7F, kFirstAstral = 0x10000, kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800, kFirstLowSurrogate = 0xDC00, kPastSurrogates = 0xE000;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsSurrogate(char32_t code) { return code >= kFirstHighSurrogate && code < kPastSurrogates; }

// Takes a unit below 0x10000. U+20AC becomes the bytes 20 AC in big endian order and AC 20
// otherwise.
void AppendUtf16Unit(std::string& bytes, char32_t unit, bool isBigEndian) {
  const char high = char(unit >> 8), low = char(unit & 0xFF);
  bytes += isBigEndian ? high : low;
  bytes += isBigEndian ? low : high;
}

// The text's bytes in the encoding; nothing when the text is not UTF-8, or has a character the encoding lacks.
std::optional<std::string> Encode(Encoding encoding, std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    // Must look before TakeCodePoint removes the bytes. Malformed input also comes out as U+FFFD,
    // and only these three bytes show that the text really held that character.
    const bool isReplacement = text.starts_with(kReplacementUtf8);
    const char32_t code = TakeCodePoint(text);
    // Surrogates and values past the last code point are not characters, so the whole text is
    // refused rather than written in part.
    if ((code == 0xFFFD && !isReplacement) || code > kLastCodePoint || IsSurrogate(code)) return std::nullopt;
    switch (encoding) {
      case Encoding::UTF8: AppendCodePoint(bytes, code); break;
      case Encoding::ASCII:
        if (code > kLastAscii) return std::nullopt;
        bytes += char(code);
        break;
      case Encoding::Unicode:
      case Encoding::BigEndianUnicode: {
        const bool isBigEndian = encoding == Encoding::BigEndianUnicode;
        if (code < kFirstAstral) {
          AppendUtf16Unit(bytes, code, isBigEndian);
        } else {
          // Characters from U+10000 up need two units, each with ten bits of what is left after
          // subtracting 0x10000. U+1F600 leaves 0xF600, which gives D83D and then DE00.
          AppendUtf16Unit(bytes, kFirstHighSurrogate + ((code - kFirstAstral) >> 10), isBigEndian);
          AppendUtf16Unit(bytes, kFirstLowSurrogate + ((code - kFirstAstral) & 0x3FF), isBigEndian);
        }
        break;
      }
    }
  }
  return bytes;
}

// A byte order mark gets no special treatment: it is decoded like any other character and stays in
// the text.
std::optional<std::string> DecodeUtf16(std::string_view bytes, bool isBigEndian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unitAt = [&](size_t at) {
    const auto first = uint8_t(bytes[at]), second = uint8_t(bytes[at + 1]);
    return char32_t(isBigEndian ? first << 8 | second : second << 8 | first);
  };
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 2) {
    char32_t code = unitAt(at);
    // A low surrogate is only valid straight after a high one, which the branch below consumes as
    // a pair.
    if (code >= kFirstLowSurrogate && code < kPastSurrogates) return std::nullopt;
    if (code >= kFirstHighSurrogate && code < kFirstLowSurrogate) {
      // Moves on to the second unit of the pair, and the loop's own step then passes it. If the
      // bytes end here, `low` becomes 0 and fails the range test.
      at += 2;
      const char32_t low = at < bytes.size() ? unitAt(at) : 0;
      if (low < kFirstLowSurrogate || low >= kPastSurrogates) return std::nullopt;
      // Reverses the split in Encode: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = kFirstAstral + ((code - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
    }
    AppendCodePoint(text, code);
  }
  return text;
}

// The bytes read as text in the encoding, written as UTF-8; nothing when they are not such text. UTF-8 bytes are taken
// as they are.
std::optional<std::string> Decode(Encoding encoding, std::string_view bytes) {
  switch (encoding) {
    case Encoding::UTF8: return std::string(bytes);
    case Encoding::ASCII:
      if (std::ranges::any_of(bytes, [](char byte) { return uint8_t(byte) > kLastAscii; })) return std::nullopt;
      return std::string(bytes);
    case Encoding::Unicode:
    case Encoding::BigEndianUnicode: return DecodeUtf16(bytes, encoding == Encoding::BigEndianUnicode);
  }
  return std::nullopt;
}

std::string EncodeBytes(std::string_view bytes) {
  // Every started group of three bytes takes four digits, so 4 bytes need 8 digits and one place
  // more.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The encoder adds a terminator.
  // The returned length leaves out the terminator, so this also cuts it off.
  text.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()))));
  return text;
}

std::optional<std::string> DecodeBytes(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // When the text is empty or holds nothing but equals signs, the search returns npos, and adding
  // 1 wraps it to 0, which leaves no digits.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const size_t padding = text.size() - digits.size();
  // Settles all conditions up front, as the decoder's return value isn't read below: whole groups
  // of four, at most two padding signs, and only digits of the alphabet before them. Line breaks
  // or spaces inside the text therefore make it fail.
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kAlphabet) != digits.npos) return std::nullopt;

  std::string bytes(text.size() / 4 * 3, '\0');
  EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                  int(text.size()));
  // The decoder writes three bytes for every group and fills in zeros for padding. TWE= comes out
  // as M, a and a zero byte, and the padding count of 1 removes the last.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string Base64Helper::Base64Encode(std::string_view source) { return EncodeBytes(source); }

std::string Base64Helper::Base64Encode(Encoding encodeType, std::string_view source) {
  const auto bytes = Encode(encodeType, source);
  // Text that doesn't fit the encoding comes back as it was, not as Base64: a character beyond
  // ASCII does this when ASCII is asked for.
  return bytes ? EncodeBytes(*bytes) : std::string(source);
}

// Only the form of the text decides: a plain word such as gold has four valid digits, so it is
// decoded to three bytes, while one of five letters is returned unchanged.
std::string Base64Helper::Base64Decode(std::string_view text) { return DecodeBytes(text).value_or(std::string(text)); }

std::string Base64Helper::Base64Decode(Encoding encodeType, std::string_view text) {
  const auto bytes = DecodeBytes(text);
  const auto decoded = bytes ? Decode(encodeType, *bytes) : std::nullopt;
  // Covers both failures, text that isn't Base64 and bytes that aren't valid in the encoding; in
  // either case the caller gets the original text, not the decoded bytes.
  return decoded.value_or(std::string(text));
}

}  // namespace ShellKit
