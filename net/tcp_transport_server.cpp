/*
 * Runs the server half of the TCP transport: it listens, accepts peers, and passes their frames
 * and closes on under a connection id. One accept is pending at a time, and its handler starts the
 * next, except after a resource shortage, when the poll resumes accepting once the pause is over.
 * The connections map decides who is connected; an entry leaves it before its disconnect is
 * reported, and sends to an id no longer there do nothing.
 */
#include <cerrno>
#include <cstring>

#include "engine/log.h"
#include "net/tcp_transport_impl.h"

namespace net {

using asio::ip::tcp;

namespace {

// Failures that last while the process is short of descriptors or memory;
// accepting again at once would fail again at once. Tested by number, with
// no call into the error's category, as little as possible runs while no
// descriptor is left.
bool OutOfResources(const asio::error_code& ec) {
  // Errno values have their meaning in the system category; the same number in another category is
  // a different error.
  if (ec.category() != asio::system_category()) return false;
  const int e = ec.value();
  return e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM;
}

}  // namespace

// Each step runs only if those before it succeeded, so ec holds the first failure, a malformed
// listen address included. The acceptor is stored after listen succeeds, so a failed start leaves
// the server inactive and can be tried again.
bool TcpTransport::ServerStart() {
  if (ServerActive()) return true;
  asio::error_code ec;
  auto acceptor = std::make_shared<tcp::acceptor>(impl_->io);
  tcp::endpoint endpoint(tcp::v4(), Port());
  if (!listenAddress().empty()) endpoint.address(asio::ip::make_address(listenAddress(), ec));
  if (!ec) acceptor->open(endpoint.protocol(), ec);
  if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor->bind(endpoint, ec);
  if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    engine::Log::Error("TCP: cannot listen on " + (listenAddress().empty() ? "" : listenAddress() + " ") + "port " +
                       std::to_string(Port()) + ": " + ec.message() + ".");
    return false;
  }
  impl_->acceptor = std::move(acceptor);
  impl_->acceptPausedUntil = 0;
  Accept();
  return true;
}

// The handler holds the acceptor, so a stop may drop it while an accept is
// still pending.
void TcpTransport::Accept() {
  impl_->accepting = true;
  auto acceptor = impl_->acceptor;
  acceptor->async_accept([this, acceptor](asio::error_code ec, tcp::socket socket) {
    // A stop closed this acceptor. The flag must stay untouched, because a restarted server may
    // already have its own accept pending.
    if (!acceptor->is_open()) return;
    impl_->accepting = false;
    if (ec && OutOfResources(ec)) {
      if (!impl_->acceptFailing) {
        engine::Log::Error("TCP: cannot accept connections: " + std::string(std::strerror(ec.value())) + "; pausing for " +
                           std::to_string(limits().acceptPauseSeconds) + " s at a time until it passes.");
      }
      impl_->acceptFailing = true;
      // No new accept is started here; with accepting now false, ResumeAccepting retries. A
      // failure at 5.0 with a 1 s pause is retried by the first poll at or after 6.0.
      impl_->acceptPausedUntil = clock().Now() + limits().acceptPauseSeconds;
      return;
    }
    if (!ec) {
      // Cleared by a successful accept and not by the end of a pause, so one long shortage is
      // logged once.
      impl_->acceptFailing = false;
      if (RefuseOverCap()) {
        asio::error_code ignored;
        socket.close(ignored);
      } else {
        const ConnectionId id = impl_->nextId++;
        auto stream = std::make_shared<TcpStream>(
            std::move(socket), limits(), [this, id](std::span<const uint8_t> frame) { Received(id, frame); },
            [this, id](const std::string& why) {
              if (!why.empty()) engine::Log::Warning("TCP: connection " + std::to_string(id) + " closed: " + why + ".");
              impl_->connections.erase(id);
              ReportServerDisconnected(id);
            });
        // Stored before Start, so that a frame or a close finds its entry. The idle time counts
        // from here until the first whole frame.
        impl_->connections[id] = {stream, clock().Now()};
        stream->Start();
        ReportServerConnected(id);
      }
    }
    // Reached after a refusal and after errors other than a shortage too, so neither ends
    // accepting.
    Accept();
  });
}

void TcpTransport::ResumeAccepting(double now) {
  if (impl_->acceptor && !impl_->accepting && now >= impl_->acceptPausedUntil) Accept();
}

bool TcpTransport::RefuseOverCap() {
  // With a cap of 2, a peer is taken while 0 or 1 are open and refused at 2. The flag limits the
  // warning to once until a peer is taken again.
  if (impl_->connections.size() < limits().maxConnections) {
    impl_->refusing = false;
    return false;
  }
  if (!impl_->refusing) {
    engine::Log::Warning("TCP: " + std::to_string(limits().maxConnections) +
                         " connections are open; refusing more until one closes.");
  }
  impl_->refusing = true;
  return true;
}

void TcpTransport::Received(ConnectionId id, std::span<const uint8_t> frame) {
  if (auto found = impl_->connections.find(id); found != impl_->connections.end()) {
    found->second.lastFrame = clock().Now();
  }
  ReportServerData(id, frame);
}

// Counting whole frames, not bytes, so that a peer trickling a frame it never
// finishes is idle too.
void TcpTransport::DropIdle(double now) {
  // Collected first and closed afterwards, since closing erases from the map and the callback may
  // change it as well.
  std::vector<ConnectionId> idle;
  for (const auto& [id, link] : impl_->connections) {
    // With a limit of 30 s and a last frame at 10.0, the connection stays at 40.0 and goes at
    // 40.5.
    if (now - link.lastFrame > limits().idleSeconds) idle.push_back(id);
  }
  for (const ConnectionId id : idle) {
    const auto found = impl_->connections.find(id);
    // The callback for an earlier id may have disconnected this one.
    if (found == impl_->connections.end()) continue;
    engine::Log::Warning("TCP: connection " + std::to_string(id) + " sent nothing whole for " +
                         std::to_string(static_cast<int>(limits().idleSeconds)) + " s; closing it.");
    Linger(found->second.stream);
    impl_->connections.erase(found);
    ReportServerDisconnected(id);
  }
}

bool TcpTransport::ServerActive() const { return impl_->acceptor != nullptr; }

uint16_t TcpTransport::BoundPort() const {
  if (!impl_->acceptor) return Port();
  asio::error_code ec;
  // Asks the socket, because after a start on port 0 the system chose the number and Port() is
  // still 0.
  const auto endpoint = impl_->acceptor->local_endpoint(ec);
  return ec ? Port() : endpoint.port();
}

void TcpTransport::ServerSend(ConnectionId connection, std::span<const uint8_t> frame) {
  const auto found = impl_->connections.find(connection);
  if (found != impl_->connections.end()) found->second.stream->Send(frame);
}

void TcpTransport::ServerDisconnect(ConnectionId connection) {
  const auto found = impl_->connections.find(connection);
  if (found == impl_->connections.end()) return;
  Linger(found->second.stream);
  impl_->connections.erase(found);
}

void TcpTransport::ServerStop() {
  if (!impl_->acceptor) return;
  asio::error_code ignored;
  // The pending accept completes in a later poll, where its handler finds the acceptor closed and
  // returns.
  impl_->acceptor->close(ignored);
  impl_->acceptor.reset();
  impl_->accepting = false;
  impl_->acceptFailing = false;
  impl_->refusing = false;
  for (auto& [id, link] : impl_->connections) Linger(link.stream);
  // nextId is not reset, so a restarted server does not begin again with ids the caller may still
  // hold.
  impl_->connections.clear();
}

}  // namespace net
