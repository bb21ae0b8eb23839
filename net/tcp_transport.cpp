#include "net/tcp_transport.h"

#include "engine/log.h"
#include "net/tcp_transport_impl.h"

namespace net {

using asio::ip::tcp;


TcpTransport::TcpTransport() : Transport(kDefaultPort), impl_(std::make_unique<Impl>()) {}

TcpTransport::~TcpTransport() {
  ClientDisconnect();
  ServerStop();
}

void TcpTransport::Poll() {
  impl_->io.restart();
  impl_->io.poll();
}

void TcpTransport::ClientConnect(std::string_view address) {
  ClientDisconnect();
  asio::error_code ec;
  tcp::endpoint endpoint(asio::ip::make_address(std::string(address), ec), Port());
  if (ec) {
    // A host name: resolved here, on the game thread, once per attempt.
    tcp::resolver resolver(impl_->io);
    const auto results = resolver.resolve(std::string(address), std::to_string(Port()), ec);
    if (!ec && !results.empty()) endpoint = results.begin()->endpoint();
  }
  auto socket = tcp::socket(impl_->io);
  Impl* impl = impl_.get();
  auto stream = std::make_shared<TcpStream>(
      std::move(socket), [this](std::span<const uint8_t> frame) { ReportClientData(frame); },
      [this, impl](const std::string& why) {
        if (!why.empty()) engine::Log::Warning("TCP: connection to the server lost: " + why + ".");
        impl->client.reset();
        impl->clientConnected = false;
        ReportClientDisconnected();
      });
  impl_->client = stream;
  if (ec) {
    engine::Log::Warning("TCP: cannot resolve " + std::string(address) + ": " + ec.message() + ".");
    asio::post(impl_->io, [this, impl, stream] {
      if (impl->client != stream) return;
      impl->client.reset();
      ReportClientDisconnected();
    });
    return;
  }
  stream->Connect(endpoint, [this, impl, stream, target = std::string(address)](asio::error_code error) {
    if (impl->client != stream) return;
    if (error) {
      engine::Log::Warning("TCP: cannot connect to " + target + ":" + std::to_string(Port()) + ": " +
                           error.message() + ".");
      impl->client.reset();
      ReportClientDisconnected();
      return;
    }
    impl->clientConnected = true;
    stream->Start();
    ReportClientConnected();
  });
}

bool TcpTransport::ClientConnected() const { return impl_->clientConnected; }

void TcpTransport::ClientSend(std::span<const uint8_t> frame) {
  if (impl_->clientConnected) impl_->client->Send(frame);
}

void TcpTransport::ClientDisconnect() {
  if (impl_->client) impl_->client->Close();
  impl_->client.reset();
  impl_->clientConnected = false;
}

}  // namespace net
