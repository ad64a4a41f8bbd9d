// A reference from one scene element to another that turns null when the target is destroyed,
// so a component holding it never touches freed memory.
#pragma once

#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : m_target(target) {}
  template <class U>
  Ref(const Ref<U>& other) : m_target(other.weak()) {}

  T* get() const { return m_target.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

  std::shared_ptr<T> lock() const { return m_target.lock(); }
  const std::weak_ptr<T>& weak() const { return m_target; }

 private:
  std::weak_ptr<T> m_target;
};

}  // namespace engine
