/*
 * Sends one UDP request and waits for its reply in two steps, each of which a stop request can cut
 * short. Resolve waits on a condition variable for a lookup thread, and AwaitReply polls the
 * socket together with an eventfd that the stop request writes to. The timeout covers the wait for
 * the reply and not the name lookup.
 */
#include "platform/io/Udp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The length field of UDP has 16 bits, so a buffer of this size never cuts a datagram short.
constexpr size_t kLargestDatagram = 65536;

std::optional<sockaddr_in> LookUp(const std::string& host, int port, int flags) {
  const addrinfo hints{.ai_flags = flags, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
  const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  freeaddrinfo(found);
  return address;
}

// A name lookup cannot be interrupted, so it runs on a thread of its own that can be left behind.
std::optional<sockaddr_in> Resolve(const std::string& host, int port, std::stop_token stop) {
  if (const auto numeric = LookUp(host, port, AI_NUMERICHOST)) return numeric;

  struct Answer {
    std::mutex mutex;
    std::condition_variable_any arrived;
    bool isIn = false;
    std::optional<sockaddr_in> address;
  };
  // Shared by both sides, since the lookup may end long after this function has returned on a
  // stop. For the same reason the thread takes copies of host and port.
  const auto answer = std::make_shared<Answer>();
  std::thread([answer, host, port] {
    const auto address = LookUp(host, port, 0);
    const std::lock_guard lock(answer->mutex);
    answer->address = address;
    answer->isIn = true;
    answer->arrived.notify_all();
  }).detach();

  std::unique_lock lock(answer->mutex);
  answer->arrived.wait(lock, stop, [&] { return answer->isIn; });
  // Still empty when the stop came first or the lookup failed.
  return answer->address;
}

std::optional<std::string> AwaitReply(int socket, int wakeUp, int timeoutMs, std::stop_token stop) {
  // If the stop was requested earlier, the callback runs right here and poll returns at once. Its
  // destructor waits for a callback in progress, so wakeUp is not written to after this function
  // returns and the caller closes it.
  const std::stop_callback onStop(stop, [wakeUp] { eventfd_write(wakeUp, 1); });
  pollfd watched[] = {{.fd = socket, .events = POLLIN}, {.fd = wakeUp, .events = POLLIN}};
  if (poll(watched, std::size(watched), timeoutMs) <= 0 || stop.stop_requested()) return std::nullopt;

  std::string reply(kLargestDatagram, '\0');
  // poll may report a datagram that the kernel then discards, so recv must not block. An empty
  // datagram gives an empty string, not nullopt.
  const ssize_t size = recv(socket, reply.data(), reply.size(), MSG_DONTWAIT);
  if (size < 0) return std::nullopt;
  reply.resize(static_cast<size_t>(size));
  return reply;
}

}  // namespace

std::optional<std::string> UdpExchange(const std::string& host, int port, std::string_view request, int timeoutMs,
                                       std::stop_token stop) {
  const std::optional<sockaddr_in> address = Resolve(host, port, stop);
  if (!address) return std::nullopt;

  const int peer = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int wakeUp = eventfd(0, EFD_CLOEXEC);
  // Connecting a UDP socket sends nothing; it makes the kernel pass on datagrams from this address
  // and port alone, and lets a refused port show up as an error before the timeout.
  const bool isSent = connect(peer, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                      send(peer, request.data(), request.size(), MSG_DONTWAIT) >= 0;
  std::optional<std::string> reply = isSent ? AwaitReply(peer, wakeUp, timeoutMs, stop) : std::nullopt;
  close(wakeUp);
  close(peer);
  return reply;
}
