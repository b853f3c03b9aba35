#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

// Sends one datagram to the host's first IPv4 address and waits for one in return. It blocks, so it belongs on a
// worker thread (a std::jthread hands in the token). Answers nothing when the name does not resolve, when no reply
// comes in time, and at once when `stop` is requested, even in the middle of the name lookup.
std::optional<std::string> UdpExchange(const std::string& host, int port, std::string_view request, int timeoutMs,
                                       std::stop_token stop = {});
