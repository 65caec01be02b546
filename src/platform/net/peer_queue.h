#pragma once

#include <cstddef>

namespace platform {

/// Bytes that arrived at the other end of the TCP connection `socket` and that its program has not
/// yet read, when that end is on this machine; 0 when it is elsewhere or can't be asked.
std::size_t unread_by_peer(int socket);

}  // namespace platform
