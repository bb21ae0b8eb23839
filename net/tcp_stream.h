#pragma once
// One TCP socket with our length-prefixed framing, shared by both halves of
// the TCP transport. Completion handlers run inside the io_context's poll.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <asio.hpp>

namespace net {

class TcpStream : public std::enable_shared_from_this<TcpStream> {
 public:
  using FrameHandler = std::function<void(std::span<const uint8_t>)>;
  // A close the peer caused, or a fault it made; the text says which.
  using CloseHandler = std::function<void(const std::string& why)>;

  TcpStream(asio::ip::tcp::socket socket, FrameHandler onFrame, CloseHandler onClosed)
      : socket_(std::move(socket)), onFrame_(std::move(onFrame)), onClosed_(std::move(onClosed)) {}

  // Client side: connects the socket; `done` runs unless closed meanwhile.
  void Connect(const asio::ip::tcp::endpoint& endpoint, std::function<void(asio::error_code)> done);
  void Start();
  void Send(std::span<const uint8_t> frame);
  // Closes from this side: no handler runs afterwards.
  void Close();
  bool IsOpen() const { return open_; }

 private:
  void Read();
  void Received(size_t count);
  void WriteNext();
  void Fault(const std::string& why);
  void CloseSocket();

  asio::ip::tcp::socket socket_;
  FrameHandler onFrame_;
  CloseHandler onClosed_;
  std::array<uint8_t, 16384> chunk_{};
  std::vector<uint8_t> inbox_;
  std::deque<std::vector<uint8_t>> outbox_;
  bool writing_ = false;
  bool open_ = true;
};

}  // namespace net
