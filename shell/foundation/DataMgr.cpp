#include "shell/foundation/DataMgr.h"

#include <openssl/evp.h>

#include "platform/base/Log.h"
#include "platform/io/Preferences.h"
#include "platform/scene/World.h"

namespace ShellKit {

void DataMgr::Init() {
  GetGlobalPreferences();
  GetPreferences();
}

bool DataMgr::HasKeyFromOlderVersion(std::string_view key) { return World::Current().GetPreferences().Has(key); }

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

std::string Base64Helper::Base64Encode(std::string_view source) {
  std::string text((source.size() + 2) / 3 * 4 + 1, '\0');  // The encoder adds a terminator.
  text.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(source.data()), int(source.size()))));
  return text;
}

std::string Base64Helper::Base64Decode(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  const size_t padding = text.size() - digits.size();
  if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kAlphabet) != digits.npos)
    return std::string(text);

  std::string bytes(text.size() / 4 * 3, '\0');
  EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                  int(text.size()));
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace ShellKit
