#pragma once
// One TCP socket with our length-prefixed framing, shared by both halves of
// the TCP transport. Completion handlers run inside the io_context's poll.
//
// Each poll the transport refills the stream's budget; once a budget of
// frames or bytes is spent the stream stops reading, so the kernel holds the
// rest and a flooding peer cannot hold the poll. Output queued past the limit
// drops the connection.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <asio.hpp>

#include "net/tcp_framing.h"
#include "net/transport.h"

namespace net {

class TcpStream : public std::enable_shared_from_this<TcpStream> {
 public:
  using FrameHandler = std::function<void(std::span<const uint8_t>)>;
  // A close the peer caused, or a fault it made; the text says which.
  using CloseHandler = std::function<void(const std::string& why)>;

  // The limits are the transport's and outlive the stream.
  TcpStream(asio::ip::tcp::socket socket, const TransportLimits& limits, FrameHandler onFrame,
            CloseHandler onClosed)
      : socket_(std::move(socket)), limits_(limits), onFrame_(std::move(onFrame)), onClosed_(std::move(onClosed)) {}

  // Client side: tries each endpoint in turn; `done` runs unless closed meanwhile.
  void Connect(const std::vector<asio::ip::tcp::endpoint>& endpoints, std::function<void(asio::error_code)> done);
  void Start();
  // A new poll: the budget is full again, and frames held back are delivered.
  void Refill();
  void Send(std::span<const uint8_t> frame);
  // Closes from this side: no handler runs afterwards. What was queued still
  // goes out while Draining().
  void Close();
  bool IsOpen() const { return open_; }
  bool Draining() const { return !open_ && writing_; }
  // Ends a drain: the socket closes now.
  void Abort() { CloseSocket(); }

 private:
  void Read();
  void Deliver();
  void WriteNext();
  void Fault(const std::string& why);
  void CloseSocket();

  asio::ip::tcp::socket socket_;
  const TransportLimits& limits_;
  FrameHandler onFrame_;
  CloseHandler onClosed_;
  std::array<uint8_t, 16384> chunk_{};
  StreamFrameReader inbox_;
  std::deque<std::vector<uint8_t>> outbox_;
  size_t queuedBytes_ = 0;
  size_t framesLeft_ = 0;
  size_t bytesLeft_ = 0;
  bool started_ = false;
  bool reading_ = false;
  bool writing_ = false;
  bool open_ = true;
  // A fault found while sending is reported from the next handler, never
  // from inside the caller's send.
  bool faultDue_ = false;
};

}  // namespace net
