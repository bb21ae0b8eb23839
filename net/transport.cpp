/*
 * Supplies the clock for the limits: the one set, or else a steady clock shared by all transports.
 */
#include "net/transport.h"

#include "engine/clock.h"

namespace net {

const engine::Clock& Transport::clock() const {
  static const engine::SteadyClock steady;
  return clock_ ? *clock_ : steady;
}

}  // namespace net
