#pragma once
// The state behind TcpTransport, shared by its client and server halves.
#include <map>
#include <memory>

#include "net/tcp_stream.h"
#include "net/tcp_transport.h"

namespace net {

struct TcpTransport::Impl {
  // Declared first so that it is destroyed last, after every socket.
  asio::io_context io;
  std::shared_ptr<TcpStream> client;
  bool clientConnected = false;
  std::shared_ptr<asio::ip::tcp::acceptor> acceptor;
  std::map<ConnectionId, std::shared_ptr<TcpStream>> connections;
  ConnectionId nextId = 1;
};

}  // namespace net
