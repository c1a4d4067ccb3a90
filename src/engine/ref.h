// The handle by which everything but its parent holds a display object.
#pragma once

#include <concepts>
#include <cstdlib>
#include <utility>

namespace engine {

/// A handle never keeps its object on the stage, and turns false once the object is removed. A removed object
/// gives up its children and callbacks at the frame's end, but an inert shell stays for as long as handles do,
/// so a late `handle->alpha = 0` is harmless. Only a handle that was never set must not be dereferenced.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : node_(node) {
        if (node_) {
            node_->retain();
        }
    }
    Ref(T& node) : Ref(&node) {}
    Ref(const Ref& other) : Ref(other.node_) {}
    Ref(Ref&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.node_) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~Ref() {
        if (node_) {
            node_->release();
        }
    }

    explicit operator bool() const { return node_ && !node_->isRemoved(); }
    T& operator*() const {
        if (!node_) {
            std::abort();
        }
        return *node_;
    }
    T* operator->() const { return &**this; }
    /// Null when unset or removed.
    T* get() const { return *this ? node_ : nullptr; }

    /// Does nothing when unset or already removed.
    void remove() const {
        if (node_) {
            node_->remove();
        }
    }

    /// Unset when the object is of another kind.
    template <class Other>
    Ref<Other> as() const {
        return dynamic_cast<Other*>(node_);
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return node_ == other.node_;
    }

private:
    template <class>
    friend class Ref;

    T* node_ = nullptr;
};

}  // namespace engine
