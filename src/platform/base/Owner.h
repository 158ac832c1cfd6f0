// Lifetime: every subscription, timer, tween and request belongs to an owner and ends with it.
#pragma once

#include <memory>
#include <utility>

namespace platform {

// Tells whether an owner still stands behind what it started.
class Lease {
public:
    Lease() = default;
    explicit operator bool() const { return !token_.expired(); }

private:
    friend class Owner;
    explicit Lease(const std::shared_ptr<bool>& token) : token_(token) {}

    std::weak_ptr<bool> token_;
};

// A base class for whatever starts callbacks, or a member for callbacks that are to end earlier than their object.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lease lease() const { return Lease(token_); }
    // Ends all that was started so far.
    void release() { token_ = std::make_shared<bool>(); }

protected:
    // Ends all that was started, and all that still may be.
    void retire() { token_.reset(); }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

// A pointer that becomes empty when its target is dropped or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), lease_(target.lease()) {}

    T* get() const { return lease_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Drops the target, if there still is one.
    void drop() const {
        if (T* target = get()) target->drop();
    }

private:
    T* target_ = nullptr;
    Lease lease_;
};

// Like a Ref, but takes the node with it: for a node that lies in another part of the tree than its holder.
template <class T>
class Held : public Ref<T> {
public:
    Held(T& target) : Ref<T>(target) {}
    Held(Held&& other) noexcept { std::swap<Ref<T>>(*this, other); }
    ~Held() { this->drop(); }
};

}  // namespace platform
