/*
 * Asks the Linux kernel, over a netlink diagnostics socket, for the receive queue of the TCP
 * socket at the other end of a connection. It reads both addresses of our socket, swaps them to
 * name the peer's, sends one request and reads one answer. Any step that fails gives nothing
 * rather than 0, so a caller can tell an unknown queue from an empty one.
 */
#include "platform/net/peer_queue.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

// The kernel takes an address and a port of either family as the same four words and a port.
bool put_end(const sockaddr_storage& end, __be32 (&address)[4], __be16& port) {
  if (end.ss_family == AF_INET) {
    // An IPv4 address fills the first word only; the other three keep the zeros of the caller's
    // cleared request. Ports stay in network order on both sides.
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(end);
    address[0] = v4.sin_addr.s_addr;
    port = v4.sin_port;
    return true;
  }
  if (end.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(end);
    std::memcpy(address, &v6.sin6_addr, sizeof address);
    port = v6.sin6_port;
    return true;
  }
  return false;
}

struct Request {
  nlmsghdr header;
  inet_diag_req_v2 body;
};

}  // namespace

// The peer's socket is looked up by its own ends, which are ours the other way round.
std::optional<std::size_t> unread_by_peer(int socket) {
  sockaddr_storage ours{}, theirs{};
  socklen_t size = sizeof ours;
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&ours), &size) != 0) return std::nullopt;
  // `getsockname` has overwritten the size with the length of our address, so it is set back to
  // the full room.
  size = sizeof theirs;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&theirs), &size) != 0) return std::nullopt;

  Request request{};
  request.header.nlmsg_len = sizeof request;
  request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  request.header.nlmsg_flags = NLM_F_REQUEST;
  request.body.sdiag_family = ours.ss_family;
  request.body.sdiag_protocol = IPPROTO_TCP;
  request.body.idiag_states = ~0U;
  request.body.id.idiag_cookie[0] = request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
  // If ours is port 50000 and theirs port 80, this asks for the socket whose source is 80 and
  // whose destination is 50000.
  if (!put_end(theirs, request.body.id.idiag_src, request.body.id.idiag_sport) ||
      !put_end(ours, request.body.id.idiag_dst, request.body.id.idiag_dport)) {
    return std::nullopt;
  }

  const Descriptor link(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (link.get() < 0 || ::sendto(link.get(), &request, sizeof request, 0,
                                 reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
    return std::nullopt;
  }
  alignas(nlmsghdr) std::array<char, 1024> reply{};
  const ssize_t length = ::recv(link.get(), reply.data(), reply.size(), MSG_DONTWAIT);
  const auto* answer = reinterpret_cast<const nlmsghdr*>(reply.data());
  // For a socket it can't find, such as one on another machine, the kernel answers with an error
  // message, which the type check turns away.
  if (length < 0 || !NLMSG_OK(answer, static_cast<unsigned>(length)) ||
      answer->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
      answer->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
    return std::nullopt;
  }
  return static_cast<const inet_diag_msg*>(NLMSG_DATA(answer))->idiag_rqueue;
}

}  // namespace platform
