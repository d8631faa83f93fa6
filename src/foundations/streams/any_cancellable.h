#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace zeruv {

namespace detail {

// Shared state behind an AnyCancellable. Two counts: `refs` keeps the memory alive (owners of
// the node, such as a subject's subscriber list, hold one), `handles` counts AnyCancellable copies;
// when the last handle goes away the subscription is cancelled.
class CancelNode {
public:
    CancelNode(const CancelNode&) = delete;
    CancelNode& operator=(const CancelNode&) = delete;

    void retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void release() noexcept
    {
        if (soleReference() || refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    void retainHandle() noexcept
    {
        handles_.fetch_add(1, std::memory_order_relaxed);
        retain();
    }
    void releaseHandle() noexcept
    {
        // The last reference is the last handle too, as every handle holds a reference.
        if (soleReference()) {
            cancel();
            delete this;
            return;
        }
        if (handles_.fetch_sub(1, std::memory_order_acq_rel) == 1) cancel();
        release();
    }

    // Stops delivery. Implementations must tolerate repeated calls.
    virtual void cancel() noexcept = 0;

protected:
    CancelNode() = default;
    virtual ~CancelNode() = default;

    // For a node no other thread can see yet: `owners` references, one of them a handle.
    void setCountsUnshared(std::uint32_t owners) noexcept
    {
        refs_.store(owners, std::memory_order_relaxed);
        handles_.store(1, std::memory_order_relaxed);
    }

private:
    // True when the caller's reference is the only one left: nobody else can take one then, so the
    // caller may free the node without a read-modify-write.
    bool soleReference() const noexcept { return refs_.load(std::memory_order_acquire) == 1; }

    std::atomic<std::uint32_t> refs_{0};
    std::atomic<std::uint32_t> handles_{0};
};

} // namespace detail

// Handle to a subscription or a scheduled task. Copies share the subscription; it is cancelled
// by `cancel()` or when the last copy is destroyed. Hashes and compares by identity.
class AnyCancellable {
public:
    AnyCancellable() noexcept = default;
    explicit AnyCancellable(detail::CancelNode* node) noexcept : node_(node)
    {
        if (node_) node_->retainHandle();
    }
    // Takes over the handle count a node was given at creation instead of adding one.
    static AnyCancellable adopt(detail::CancelNode* node) noexcept
    {
        AnyCancellable handle;
        handle.node_ = node;
        return handle;
    }
    // Wraps a plain action, run once on cancel or on release of the last copy.
    explicit AnyCancellable(std::function<void()> onCancel);

    AnyCancellable(const AnyCancellable& other) noexcept : AnyCancellable(other.node_) {}
    AnyCancellable(AnyCancellable&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    AnyCancellable& operator=(AnyCancellable other) noexcept
    {
        std::swap(node_, other.node_);
        return *this;
    }
    ~AnyCancellable()
    {
        if (node_) node_->releaseHandle();
    }

    void cancel() const noexcept
    {
        if (node_) node_->cancel();
    }

    template <class Set>
    void store(Set& set) const&
    {
        set.insert(*this);
    }
    template <class Set>
    void store(Set& set) &&
    {
        set.insert(std::move(*this));
    }

    explicit operator bool() const noexcept { return node_ != nullptr; }
    friend bool operator==(const AnyCancellable& a, const AnyCancellable& b) noexcept { return a.node_ == b.node_; }
    std::size_t hash() const noexcept { return std::hash<const void*>{}(node_); }

private:
    detail::CancelNode* node_ = nullptr;
};

} // namespace zeruv

template <>
struct std::hash<zeruv::AnyCancellable> {
    std::size_t operator()(const zeruv::AnyCancellable& c) const noexcept { return c.hash(); }
};

namespace zeruv {
using CancellableSet = std::unordered_set<AnyCancellable>;
} // namespace zeruv
