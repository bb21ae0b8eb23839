#pragma once
// Writers are taken from a pool for one send and go back afterwards, so that
// sending a call allocates no writer once the pool has warmed up.
#include <memory>
#include <vector>

#include "net/network_writer.h"

namespace net {

class PooledWriter;

class NetworkWriterPool {
 public:
  static PooledWriter Get();
  static size_t Idle();

 private:
  friend class PooledWriter;
  static std::vector<std::unique_ptr<NetworkWriter>>& Free();
};

// Owns a pooled writer until it goes out of scope, then returns it emptied.
class PooledWriter {
 public:
  explicit PooledWriter(std::unique_ptr<NetworkWriter> writer) : writer_(std::move(writer)) {}
  PooledWriter(PooledWriter&&) = default;
  PooledWriter& operator=(PooledWriter&&) = delete;
  ~PooledWriter();

  NetworkWriter& operator*() { return *writer_; }
  NetworkWriter* operator->() { return writer_.get(); }

 private:
  std::unique_ptr<NetworkWriter> writer_;
};

}  // namespace net
