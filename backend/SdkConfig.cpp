/*
 * Builds the server's base address, the JSON label for data events and a log summary of the
 * settings. requestUrl is a stored copy, so a change of hostName, port or requestProtocol takes
 * effect after RefreshRequestUrl; InitHttpsProtocol makes that call itself.
 */
#include "backend/SdkConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace CloverPeak {
namespace {

std::string Quoted(const std::string& text) {
  // The JSON library adds the quotes and escapes. With the replace handler, invalid UTF-8 turns
  // into U+FFFD, where the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The server expects a bare number here, so whatever is a JSON value already goes in as it stands.
std::string CategoryValue(const std::string& category) {
  // An empty category gives null, the text 7 stays the number 7, and the text abc, which is not
  // JSON, becomes a quoted string.
  if (category.empty()) return "null";
  return nlohmann::json::accept(category) ? category : Quoted(category);
}

}  // namespace

void SdkConfig::InitHttpsProtocol(bool isHttps) {
  requestProtocol = isHttps ? "https://" : "http://";
  RefreshRequestUrl();
}

void SdkConfig::RefreshRequestUrl() {
  requestUrl = fmt::format("{}{}:{}/cloverPeakServer/", requestProtocol, hostName, port);
}

std::string SdkConfig::getBaseData() const {
  // Doubled braces are fmt's escape for literal ones. Each free text passes through Quoted or
  // CategoryValue, so a quote inside a value cannot break the label.
  return fmt::format(R"({{"version":{},"platform":{},"userCategory":{},"country":{},"origin":{},"campaign":{}}})",
                     Quoted(version), platformId, CategoryValue(userCategory.value_or("")), Quoted(country),
                     Quoted(origin), Quoted(campaign));
}

void SdkConfig::PrintInfo(const std::function<void(const std::string&)>& log) const {
  log("### Request url:" + requestUrl);
  log("### Project id:" + projectId);
  log("### Game version:" + version);
  log("### Language:" + language);
  log("### Res version:" + resVersion);
  log(fmt::format("### PlatformID:{};ChannelID:{};UserCategory:{}", platformId, channelId, userCategory.value_or("")));
}

}  // namespace CloverPeak
