#pragma once

#include <cstddef>
#include <optional>

namespace platform {

/// Bytes that arrived at the other end of the TCP connection `socket` and that its program has not
/// yet read, when that end is on this machine; nothing when it is elsewhere or can't be asked.
std::optional<std::size_t> unread_by_peer(int socket);

}  // namespace platform
