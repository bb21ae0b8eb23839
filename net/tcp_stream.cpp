/*
 * Carries whole frames over one TCP socket, with limits on what is read per poll and on what may
 * wait to be sent. Received bytes go through the inbox, which cuts them into frames for the frame
 * handler; sent frames wait in the outbox and are written one at a time. Start begins reading and
 * Refill renews the allowances, restarting a stream that used one up. Each pending operation holds
 * a shared pointer to the stream, so it outlives them.
 */
#include "net/tcp_stream.h"

#include <algorithm>

#include "net/messages.h"

namespace net {

void TcpStream::Connect(const std::vector<asio::ip::tcp::endpoint>& endpoints,
                        std::function<void(asio::error_code)> done) {
  asio::async_connect(socket_, endpoints,
                      [self = shared_from_this(), done = std::move(done)](asio::error_code ec, const auto&) {
                        if (self->open_) done(ec);
                      });
}

void TcpStream::Start() {
  asio::error_code ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
  started_ = true;
  framesLeft_ = limits_.framesPerPoll;
  bytesLeft_ = limits_.bytesPerPoll;
  Read();
}

void TcpStream::Refill() {
  if (!open_ || !started_) return;
  // With allowance left a read is already pending. Otherwise frames may be waiting in the inbox:
  // with 2 allowed and 5 received, 3 are left, so Deliver must run before Read.
  const bool held = framesLeft_ == 0 || bytesLeft_ == 0;
  framesLeft_ = limits_.framesPerPoll;
  bytesLeft_ = limits_.bytesPerPoll;
  if (!held) return;
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    self->Deliver();
    self->Read();
  });
}

void TcpStream::Read() {
  if (!open_ || reading_ || framesLeft_ == 0 || bytesLeft_ == 0) return;
  reading_ = true;
  const size_t most = std::min(chunk_.size(), bytesLeft_);
  socket_.async_read_some(asio::buffer(chunk_.data(), most), [self = shared_from_this()](asio::error_code ec,
                                                                                         size_t count) {
    self->reading_ = false;
    if (!self->open_) return;
    if (ec) {
      // A read starts only after Deliver has taken every whole frame, so bytes held here belong to
      // an unfinished one. A close between frames gives an empty reason.
      const bool cut = self->inbox_.HoldsBytes();
      self->Fault(cut ? "the connection closed in the middle of a frame"
                      : ec == asio::error::eof ? std::string() : ec.message());
      return;
    }
    self->bytesLeft_ -= std::min(count, self->bytesLeft_);
    self->inbox_.Append({self->chunk_.data(), count});
    self->Deliver();
    self->Read();
  });
}

// The handler may close this stream; the frame stays valid, because the
// stream lives while any of its handlers runs.
void TcpStream::Deliver() {
  while (open_ && framesLeft_ > 0) {
    const auto frame = inbox_.Next();
    if (!frame) {
      if (!inbox_.Fault().empty()) Fault(inbox_.Fault());
      return;
    }
    --framesLeft_;
    onFrame_(*frame);
  }
}

void TcpStream::Send(std::span<const uint8_t> frame) {
  if (!open_) return;
  if (queuedBytes_ + 4 + frame.size() > limits_.maxQueuedBytes) {
    open_ = false;
    faultDue_ = true;
    CloseSocket();
    // Posted so that the close handler does not run inside the caller's Send; a Close before then
    // clears faultDue_ and cancels the report.
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      if (!self->faultDue_) return;
      self->faultDue_ = false;
      self->onClosed_("the peer does not read: over " + std::to_string(self->limits_.maxQueuedBytes) +
                      " bytes are queued for it");
    });
    return;
  }
  outbox_.push_back(FrameForStream(frame));
  queuedBytes_ += outbox_.back().size();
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
  // The buffer only points at the front frame, so it is popped after the write completes.
  asio::async_write(socket_, asio::buffer(outbox_.front()), [self = shared_from_this()](asio::error_code ec, size_t) {
    if (ec) {
      self->writing_ = false;
      if (self->open_) self->Fault(ec.message());
      self->CloseSocket();
      return;
    }
    self->queuedBytes_ -= self->outbox_.front().size();
    self->outbox_.pop_front();
    self->WriteNext();
  });
}

void TcpStream::Close() {
  faultDue_ = false;
  if (!open_) return;
  open_ = false;
  // A write in progress closes the socket itself once the outbox is empty.
  if (!writing_) CloseSocket();
}

void TcpStream::CloseSocket() {
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
}

void TcpStream::Fault(const std::string& why) {
  // Cleared before the handler runs, so a Close from inside it does nothing.
  open_ = false;
  CloseSocket();
  onClosed_(why);
}

}  // namespace net
