#pragma once
// Handles to scene objects and components that read as null once the target
// is destroyed. Every object carries a small shared token; a Ref keeps the
// token alive, never the object, so reading a Ref after its object is gone is
// always safe.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

struct LifeToken {
  bool alive = true;
};

// Base of everything the scene can destroy: game objects and components.
class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  virtual ~Object() { token_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 private:
  friend class Scene;
  // The scene marks an object dead as soon as it is destroyed; the memory is
  // released a little later, at a point where no call can still be inside it.
  void MarkDestroyed() { token_->alive = false; }

  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // Two handles to destroyed objects compare equal, like two nulls.
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.get() == b.get();
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
