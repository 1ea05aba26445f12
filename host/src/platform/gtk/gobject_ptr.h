/*
 * Holds at most one GObject reference and releases it with g_object_unref on destruction or reset.
 * Copies are forbidden, and moves hand the pointer over and leave the source empty.
 */
#pragma once

#include <glib-object.h>

#include <utility>

namespace quorvane::platform {

// Owns one reference to a GObject.
template <typename T>
class GObjectPtr {
 public:
  GObjectPtr() = default;
  // Takes over a reference the caller already owns, adding none, whereas ref() adds one for a
  // borrowed pointer.
  explicit GObjectPtr(T* adopted) : ptr_(adopted) {}
  ~GObjectPtr() { reset(); }
  GObjectPtr(const GObjectPtr&) = delete;
  GObjectPtr& operator=(const GObjectPtr&) = delete;
  GObjectPtr(GObjectPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  GObjectPtr& operator=(GObjectPtr&& other) noexcept {
    if (this != &other) {
      reset();
      ptr_ = std::exchange(other.ptr_, nullptr);
    }
    return *this;
  }

  static GObjectPtr ref(T* borrowed) {
    if (borrowed) g_object_ref(borrowed);
    return GObjectPtr(borrowed);
  }
  T* get() const { return ptr_; }
  T* release() { return std::exchange(ptr_, nullptr); }
  void reset() {
    if (ptr_) g_object_unref(std::exchange(ptr_, nullptr));
  }

 private:
  T* ptr_ = nullptr;
};

}  // namespace quorvane::platform
