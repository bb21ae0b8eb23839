/*
 * Queues messages for the next flush and refuses more once the queue has passed its limit.
 */
#include "net/network_connection.h"

#include "engine/log.h"

namespace net {

bool NetworkConnection::Send(const Message& message) {
  // Tested before adding, so the message that crosses the limit still goes in and the next one is
  // refused.
  if (batcher_.QueuedBytes() > kMaxQueuedBytes) {
    if (!overflowed_) {
      engine::Log::Error("Output for connection " + std::to_string(id_) + " passed " +
                         std::to_string(kMaxQueuedBytes) + " bytes in one frame; the rest is refused.");
    }
    overflowed_ = true;
    return false;
  }
  if (batcher_.Add(message)) return true;
  engine::Log::Error("A message for connection " + std::to_string(id_) +
                     " cannot be sent: it does not fit a frame or cannot be encoded.");
  return false;
}

}  // namespace net
