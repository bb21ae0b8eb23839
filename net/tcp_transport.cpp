/*
 * Runs the client half of the TCP transport and the poll that drives both halves. A poll first
 * settles what depends on time, then refills the stream budgets, then runs ready Asio handlers
 * until none is left or its time is up. impl_->client marks the current attempt, and a connect or
 * resolve handler holding another stream gives up. Streams closed from this side that still have
 * output to send wait in a list that later polls empty.
 */
#include "net/tcp_transport.h"

#include "engine/clock.h"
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
  const double start = clock().Now();
  EndDrains(start);
  DropIdle(start);
  ResumeAccepting(start);
  if (impl_->client) impl_->client->Refill();
  for (auto& [id, link] : impl_->connections) link.stream->Refill();
  // An io_context that ran out of work stays stopped, and poll_one would return 0 until it is
  // restarted.
  impl_->io.restart();
  while (impl_->io.poll_one() > 0) {
    // Tested after each handler, so a poll can overrun the limit by the length of the last one.
    if (clock().Now() - start >= limits().pollSeconds) break;
  }
}

void TcpTransport::Linger(const std::shared_ptr<TcpStream>& stream) {
  stream->Close();
  // The list keeps the stream alive while it drains: closed at 10.0 with 2 s of grace, it is
  // aborted by the first poll at or after 12.0.
  if (stream->Draining()) impl_->closing.push_back({stream, clock().Now() + limits().closeGraceSeconds});
}

// A peer that does not read would keep a closed socket for ever.
void TcpTransport::EndDrains(double now) {
  std::erase_if(impl_->closing, [now](Impl::Closing& c) {
    if (c.stream->Draining() && now < c.deadline) return false;
    c.stream->Abort();
    return true;
  });
}

void TcpTransport::ClientConnect(std::string_view address) {
  ClientDisconnect();
  const std::string host(address);
  Impl* impl = impl_.get();
  auto stream = std::make_shared<TcpStream>(
      tcp::socket(impl_->io), limits(), [this](std::span<const uint8_t> frame) { ReportClientData(frame); },
      [this, impl](const std::string& why) {
        if (!why.empty()) engine::Log::Warning("TCP: connection to the server lost: " + why + ".");
        // Cleared before the report, so the callback already sees the client as disconnected.
        impl->client.reset();
        impl->clientConnected = false;
        ReportClientDisconnected();
      });
  impl_->client = stream;
  const auto connect = [this, impl, stream, host](const std::vector<tcp::endpoint>& endpoints) {
    stream->Connect(endpoints, [this, impl, stream, host](asio::error_code error) {
      // A disconnect or a newer ClientConnect has replaced this attempt, so its late result must
      // neither change the state nor be reported.
      if (impl->client != stream) return;
      if (error) {
        engine::Log::Warning("TCP: cannot connect to " + host + ":" + std::to_string(Port()) + ": " +
                             error.message() + ".");
        impl->client.reset();
        ReportClientDisconnected();
        return;
      }
      impl->clientConnected = true;
      stream->Start();
      ReportClientConnected();
    });
  };
  asio::error_code ec;
  const auto ip = asio::ip::make_address(host, ec);
  if (!ec) return connect({tcp::endpoint(ip, Port())});
  // A host name is resolved on Asio's own resolver thread; the answer is
  // handled here, inside a poll.
  impl_->resolver.async_resolve(
      host, std::to_string(Port()),
      [this, impl, stream, host, connect](asio::error_code error, const tcp::resolver::results_type& results) {
        if (impl->client != stream) return;
        if (error || results.empty()) {
          engine::Log::Warning("TCP: cannot resolve " + host + ": " +
                               (error ? error.message() : std::string("no address")) + ".");
          impl->client.reset();
          ReportClientDisconnected();
          return;
        }
        std::vector<tcp::endpoint> endpoints;
        for (const auto& entry : results) endpoints.push_back(entry.endpoint());
        connect(endpoints);
      });
}

bool TcpTransport::ClientConnected() const { return impl_->clientConnected; }

void TcpTransport::ClientSend(std::span<const uint8_t> frame) {
  if (impl_->clientConnected) impl_->client->Send(frame);
}

void TcpTransport::ClientDisconnect() {
  // Cancelling cannot recall an answer that is already queued; the stream comparison in the
  // resolve handler discards that one.
  impl_->resolver.cancel();
  if (impl_->client) Linger(impl_->client);
  impl_->client.reset();
  impl_->clientConnected = false;
}

}  // namespace net
