/*
 * Keeps idle writers on a free list: Get takes the one returned last or makes one when the list is
 * empty, and a PooledWriter's destructor brings it back.
 */
#include "net/writer_pool.h"

namespace net {

std::vector<std::unique_ptr<NetworkWriter>>& NetworkWriterPool::Free() {
  static std::vector<std::unique_ptr<NetworkWriter>> free;
  return free;
}

PooledWriter NetworkWriterPool::Get() {
  auto& free = Free();
  if (free.empty()) return PooledWriter(std::make_unique<NetworkWriter>());
  auto writer = std::move(free.back());
  free.pop_back();
  return PooledWriter(std::move(writer));
}

size_t NetworkWriterPool::Idle() { return Free().size(); }

PooledWriter::~PooledWriter() {
  // A moved-from PooledWriter holds null and returns nothing, so a writer enters the list once.
  if (!writer_) return;
  writer_->Reset();
  NetworkWriterPool::Free().push_back(std::move(writer_));
}

}  // namespace net
