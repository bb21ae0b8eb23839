#include "engine/log.h"
#include "net/tcp_transport_impl.h"

namespace net {

using asio::ip::tcp;

namespace {

// The handler holds the acceptor, so a stop may drop it while an accept is
// still pending.
void Accept(const std::shared_ptr<tcp::acceptor>& acceptor, std::function<void(tcp::socket)> accepted) {
  acceptor->async_accept([acceptor, accepted](asio::error_code ec, tcp::socket socket) {
    if (!acceptor->is_open()) return;
    if (!ec) accepted(std::move(socket));
    Accept(acceptor, accepted);
  });
}

}  // namespace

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
  Accept(impl_->acceptor, [this](tcp::socket socket) {
    const ConnectionId id = impl_->nextId++;
    auto stream = std::make_shared<TcpStream>(
        std::move(socket), [this, id](std::span<const uint8_t> frame) { ReportServerData(id, frame); },
        [this, id](const std::string& why) {
          if (!why.empty()) engine::Log::Warning("TCP: connection " + std::to_string(id) + " closed: " + why + ".");
          impl_->connections.erase(id);
          ReportServerDisconnected(id);
        });
    impl_->connections[id] = stream;
    stream->Start();
    ReportServerConnected(id);
  });
  return true;
}

bool TcpTransport::ServerActive() const { return impl_->acceptor != nullptr; }

uint16_t TcpTransport::BoundPort() const {
  if (!impl_->acceptor) return Port();
  asio::error_code ec;
  const auto endpoint = impl_->acceptor->local_endpoint(ec);
  return ec ? Port() : endpoint.port();
}

void TcpTransport::ServerSend(ConnectionId connection, std::span<const uint8_t> frame) {
  const auto found = impl_->connections.find(connection);
  if (found != impl_->connections.end()) found->second->Send(frame);
}

void TcpTransport::ServerDisconnect(ConnectionId connection) {
  const auto found = impl_->connections.find(connection);
  if (found == impl_->connections.end()) return;
  found->second->Close();
  impl_->connections.erase(found);
}

void TcpTransport::ServerStop() {
  if (!impl_->acceptor) return;
  asio::error_code ignored;
  impl_->acceptor->close(ignored);
  impl_->acceptor.reset();
  for (auto& [id, stream] : impl_->connections) stream->Close();
  impl_->connections.clear();
}

}  // namespace net
