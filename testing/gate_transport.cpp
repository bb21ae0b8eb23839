/*
 * Passes the inner transport's events up as its own and hands calls down to it. While the gate is
 * closed, outgoing frames are dropped, not queued, so opening it again does not deliver them;
 * connecting, disconnecting and polling ignore the gate.
 */
#include "testing/gate_transport.h"

namespace testkit {

GateTransport::GateTransport(std::unique_ptr<net::Transport> inner) : Transport(0), inner_(std::move(inner)) {
  inner_->SetClientCallbacks({
      .connected = [this] { ReportClientConnected(); },
      .data = [this](std::span<const uint8_t> frame) { ReportClientData(frame); },
      .disconnected = [this] { ReportClientDisconnected(); },
  });
  inner_->SetServerCallbacks({
      .connected = [this](net::ConnectionId id) { ReportServerConnected(id); },
      .data = [this](net::ConnectionId id, std::span<const uint8_t> frame) { ReportServerData(id, frame); },
      .disconnected = [this](net::ConnectionId id) { ReportServerDisconnected(id); },
  });
}

void GateTransport::ClientConnect(std::string_view address) {
  // Callers set the port on this outer transport, so it is handed down before the inner one
  // connects.
  inner_->SetPort(Port());
  inner_->ClientConnect(address);
}

void GateTransport::ClientSend(std::span<const uint8_t> frame) {
  if (!closed_) inner_->ClientSend(frame);
}

bool GateTransport::ServerStart() {
  inner_->SetPort(Port());
  return inner_->ServerStart();
}

void GateTransport::ServerSend(net::ConnectionId connection, std::span<const uint8_t> frame) {
  if (!closed_) inner_->ServerSend(connection, frame);
}

}  // namespace testkit
