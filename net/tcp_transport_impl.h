#pragma once
// The state behind TcpTransport, shared by its client and server halves.
#include <map>
#include <memory>
#include <vector>

#include "net/tcp_stream.h"
#include "net/tcp_transport.h"

namespace net {

struct TcpTransport::Impl {
  struct Link {
    std::shared_ptr<TcpStream> stream;
    // Real time of the last whole frame from the peer, or of the accept.
    double lastFrame = 0;
  };
  struct Closing {
    std::shared_ptr<TcpStream> stream;
    double deadline = 0;
  };

  // Declared first so that it is destroyed last, after every socket.
  asio::io_context io;
  asio::ip::tcp::resolver resolver{io};
  std::shared_ptr<TcpStream> client;
  bool clientConnected = false;
  std::shared_ptr<asio::ip::tcp::acceptor> acceptor;
  bool accepting = false;
  // Accepting paused after running out of descriptors, until then.
  double acceptPausedUntil = 0;
  bool acceptFailing = false;
  bool refusing = false;
  std::map<ConnectionId, Link> connections;
  ConnectionId nextId = 1;
  // Closed from this side, still sending what they had queued.
  std::vector<Closing> closing;
};

}  // namespace net
