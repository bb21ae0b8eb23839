#include "net/tcp_stream.h"

#include "net/messages.h"

namespace net {

void TcpStream::Connect(const asio::ip::tcp::endpoint& endpoint, std::function<void(asio::error_code)> done) {
  socket_.async_connect(endpoint, [self = shared_from_this(), done = std::move(done)](asio::error_code ec) {
    if (self->open_) done(ec);
  });
}

void TcpStream::Start() {
  asio::error_code ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
  Read();
}

void TcpStream::Read() {
  socket_.async_read_some(asio::buffer(chunk_), [self = shared_from_this()](asio::error_code ec, size_t count) {
    if (!self->open_) return;
    if (ec) {
      const bool cut = !self->inbox_.empty();
      self->Fault(cut ? "the connection closed in the middle of a frame"
                      : ec == asio::error::eof ? std::string() : ec.message());
      return;
    }
    self->Received(count);
  });
}

void TcpStream::Received(size_t count) {
  inbox_.insert(inbox_.end(), chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(count));
  size_t offset = 0;
  while (open_ && inbox_.size() - offset >= 4) {
    const uint32_t length = inbox_[offset] | (inbox_[offset + 1] << 8) | (inbox_[offset + 2] << 16) |
                            (static_cast<uint32_t>(inbox_[offset + 3]) << 24);
    if (length > kMaxFrameBytes) {
      Fault("a frame of " + std::to_string(length) + " bytes is over the limit");
      return;
    }
    if (inbox_.size() - offset - 4 < length) break;
    // The handler may close this stream, so the frame is copied out first.
    const std::vector<uint8_t> frame(inbox_.begin() + static_cast<std::ptrdiff_t>(offset + 4),
                                     inbox_.begin() + static_cast<std::ptrdiff_t>(offset + 4 + length));
    offset += 4 + length;
    onFrame_(frame);
  }
  if (!open_) return;
  inbox_.erase(inbox_.begin(), inbox_.begin() + static_cast<std::ptrdiff_t>(offset));
  Read();
}

void TcpStream::Send(std::span<const uint8_t> frame) {
  if (!open_) return;
  std::vector<uint8_t> bytes(4 + frame.size());
  const auto length = static_cast<uint32_t>(frame.size());
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(length >> (8 * i));
  std::copy(frame.begin(), frame.end(), bytes.begin() + 4);
  outbox_.push_back(std::move(bytes));
  if (!writing_) WriteNext();
}

// After a close from this side the frames already queued still go out, so
// that a last message sent just before a kick reaches the peer.
void TcpStream::WriteNext() {
  if (outbox_.empty()) {
    writing_ = false;
    if (!open_) CloseSocket();
    return;
  }
  writing_ = true;
  asio::async_write(socket_, asio::buffer(outbox_.front()), [self = shared_from_this()](asio::error_code ec, size_t) {
    if (ec) {
      if (self->open_) self->Fault(ec.message());
      self->CloseSocket();
      return;
    }
    self->outbox_.pop_front();
    self->WriteNext();
  });
}

void TcpStream::Close() {
  if (!open_) return;
  open_ = false;
  if (!writing_) CloseSocket();
}

void TcpStream::CloseSocket() {
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
}

void TcpStream::Fault(const std::string& why) {
  open_ = false;
  CloseSocket();
  onClosed_(why);
}

}  // namespace net
