#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CloverPeak {

// Where the server is and who is speaking. Requests read the fields at the moment they are written.
struct SdkConfig {
  std::string hostName;
  int32_t port = 0;
  std::string requestUrl;  // Derived: see RefreshRequestUrl.
  std::string requestProtocol = "http://";
  std::string projectId;
  std::string version;
  std::string resVersion;
  int32_t platformId = 0;
  int32_t channelId = 0;
  std::optional<std::string> userCategory;  // Must be set, if only to "", before a login by identity.
  std::string country;
  std::string origin;
  std::string campaign;
  std::string language;
  std::string baseLabel;     // Derived: getBaseData as it stood at Init or refreshSdkConfig.
  uint8_t scrambleByte = 0;  // Must equal the server's.

  void InitHttpsProtocol(bool isHttps);
  void RefreshRequestUrl();
  // The JSON label that data events carry.
  std::string getBaseData() const;
  void PrintInfo(const std::function<void(const std::string&)>& log) const;
};

}  // namespace CloverPeak
