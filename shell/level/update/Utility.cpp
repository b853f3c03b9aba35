/*
 * Makes CRC-32 and MD5 digests of bytes or streams, compares their hexadecimal texts, and turns a
 * local time into a Unix timestamp. The CRC functions feed a CRC32 object, which carries its value
 * from one piece to the next, and format what Final returns. The MD5 functions hash one whole
 * block at once, so a stream is first read into memory.
 */
#include "shell/level/update/Utility.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <istream>
#include <iterator>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace MatchGame {
namespace {

std::string CrcText(uint32_t value) { return fmt::format("{:08x}", value); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Both ends are given, so texts of unequal length differ instead of being read past the shorter
  // one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void CRC32::Feed(std::string_view bytes) {
  // An empty view may hold a null pointer, for which zlib returns its start value; passing it on
  // would wipe the running value.
  if (bytes.empty()) return;
  if (polynomial_ == kDefaultPolynomial) {
    // zlib takes and gives the complement of the running value.
    value_ = ~static_cast<uint32_t>(crc32_z(~value_, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    return;
  }
  for (const unsigned char byte : bytes) {
    value_ ^= byte;
    // The lowest bit leaves first; when it is 1, the polynomial is mixed into the shifted value.
    for (int bit = 0; bit < 8; ++bit) value_ = (value_ >> 1) ^ (value_ & 1 ? polynomial_ : 0);
  }
}

uint32_t CRC32::Compute(uint32_t polynomial, uint32_t seed, std::string_view bytes) {
  CRC32 crc(polynomial, seed);
  crc.Feed(bytes);
  return crc.Final();
}

uint32_t Utility::GetCrc(std::string_view bytes) { return CRC32::Compute(bytes); }

std::string Utility::GetCRC32Hash(std::string_view bytes) { return CrcText(GetCrc(bytes)); }

std::string Utility::GetCRC32Hash(std::istream& stream) {
  CRC32 crc;
  // A short last read sets the stream's fail state, so the loop tests the count instead: 5000
  // bytes arrive as 4096, then 904, then 0, which ends it.
  std::array<char, 4096> buffer;
  while (stream.read(buffer.data(), buffer.size()).gcount() > 0) crc.Feed({buffer.data(), size_t(stream.gcount())});
  return CrcText(crc.Final());
}

std::string Utility::GetMD5Hash(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr))
    throw std::runtime_error("MD5 is not available");
  return ToHash({reinterpret_cast<const char*>(digest.data()), size});
}

std::string Utility::GetMD5Hash(std::istream& stream) {
  return GetMD5Hash(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string Utility::ToHash(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

bool Utility::VerifyCrc32Hash(std::string_view a, std::string_view b) { return EqualIgnoringCase(a, b); }
bool Utility::VerifyMd5Hash(std::string_view a, std::string_view b) { return EqualIgnoringCase(a, b); }

int64_t Utility::GetTimeStamp(DateTime localTime) {
  // Moving the epoch by the offset takes the offset out of the local time: at two hours ahead of
  // UTC, 03:00 on 1 January 1970 leaves one hour, or 3600000.
  const TimeSpan span = localTime - (DateTime::UnixEpoch() + World::Current().GetClock().UtcOffset());
  Log::Info("{}.{:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
  return span.ticks / (TimeSpan::kTicksPerSecond / 1000);
}

}  // namespace MatchGame
