#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/biased_lock.h"
#include "foundations/streams/detail/receiver.h"

namespace zeruv::detail {

// The state shared by a subject and the publishers made from it.
//
// Values are delivered from the live subscriber list (the receivers themselves, linked through
// their `link` fields) without copying it and without holding the lock. A delivery walks only up
// to the tail it saw when it started, so subscribers that join meanwhile wait for the next value.
// Cancelled receivers are skipped at once and unlinked when no delivery is running, which makes
// cancelling, subscribing and sending from inside a delivery safe. Every linked receiver keeps the
// core alive, so it cannot go away in the middle of a delivery either.
//
// Deliveries are counted in two places: `ownerDepth_` for the owning thread's fast path, written
// by that thread alone and published without a read-modify-write, and `depth_` under the lock for
// everything else. The lock passes its bias to another thread only while `ownerDepth_` is zero, so
// two owners never write it.
//
// The completion waits for those counts to reach zero: once `completed_` is set no delivery
// starts, so whoever ends the last one running (on any thread) delivers it. That keeps it apart
// from every value handler without a lock held across calls and without a per-subscriber atomic.
// Values sent at once on several threads are not serialised likewise: that would mean handing a
// value to the thread already delivering, or waiting for it, which deadlocks a handler that waits
// on the sender and costs a queue; the completion needs neither, as nothing is sent after it.
template <class T>
class SubjectCore final : public Source<T>, public LinkOwner<T>, public std::enable_shared_from_this<SubjectCore<T>> {
    using Entry = Receiver<T>;

public:
    // Replays its current value to every new subscriber.
    static std::shared_ptr<SubjectCore> makeReplaying(T initial)
    {
        return std::make_shared<SubjectCore>(std::optional<T>(std::in_place, std::move(initial)));
    }

    static std::shared_ptr<SubjectCore> makePassthrough() { return std::make_shared<SubjectCore>(std::nullopt); }

    explicit SubjectCore(std::optional<T> initial) : value_(std::move(initial)) {}

    T value() const
    {
        BiasedLockGuard guard(lock_);
        return *value_;
    }

    void send(const T& value)
    {
        ThreadRecord& self = thisThreadRecord();
        if (!lock_.tryLockAsOwner(self)) [[unlikely]] {
            sendShared(value);
            return;
        }
        if (completed_) [[unlikely]] {
            BiasedLock::unlockAsOwner(self);
            return;
        }
        Entry* first = head_;
        Entry* last = tail_;
        store(value);
        const std::uint32_t depth = ownerDepth_.load(std::memory_order_relaxed);
        ownerDepth_.store(depth + 1, std::memory_order_relaxed);
        BiasedLock::unlockAsOwner(self);

        OwnerDelivery scope{this, self, depth};
        deliver(first, last, value);
    }

    void complete()
    {
        lock_.lock();
        if (completed_) {
            lock_.unlock();
            return;
        }
        completed_ = true;
        if (!idle()) {
            completionPending_ = true;
            workPending_.store(true, std::memory_order_relaxed);
            lock_.unlock();
            return;
        }
        deliverCompletion();
    }

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override
    {
        Entry* entry = receiver.release();
        AnyCancellable handle = entry->adoptForList(this->shared_from_this());
        // A replaying subject hands over its current value before the receiver joins the list; if a
        // send slips in meanwhile (another thread, or the receiver itself) the newer value follows.
        std::uint64_t delivered = 0;
        bool hasDelivered = false;
        for (;;) {
            lock_.lock();
            if (completed_) {
                lock_.unlock();
                entry->link.cancelled.store(true, std::memory_order_release);
                entry->complete();
                dispose(entry);
                return {};
            }
            if (!value_ || (hasDelivered && delivered == version_)) {
                link(entry);
                lock_.unlock();
                return handle;
            }
            delivered = version_;
            hasDelivered = true;
            std::optional<T> current = value_;
            ++depth_;
            lock_.unlock();

            Delivery scope{this};
            entry->receive(*current);
        }
    }

    void remove(Entry* entry) noexcept override
    {
        lock_.lock();
        const bool unlinkNow = entry->link.linked && idle();
        if (unlinkNow)
            unlink(entry);
        else
            workPending_.store(true, std::memory_order_relaxed);
        lock_.unlock();
        if (unlinkNow) dispose(entry); // may release this core: nothing may follow
    }

private:
    // Ends a delivery made under the lock.
    struct Delivery {
        SubjectCore* core;
        ~Delivery() { core->finishDelivery(true); }
    };

    // Ends a delivery on the owner's fast path: one plain store unless there is work to do.
    struct OwnerDelivery {
        SubjectCore* core;
        const ThreadRecord& self;
        std::uint32_t depth;
        ~OwnerDelivery()
        {
            if (core->lock_.publishAsOwner(self, core->ownerDepth_, depth) ||
                core->workPending_.load(std::memory_order_relaxed)) [[unlikely]]
                core->finishDelivery(false);
        }
    };

    [[gnu::noinline]] void sendShared(const T& value)
    {
        lock_.lockShared();
        if (completed_) {
            lock_.unlockShared();
            return;
        }
        Entry* first = head_;
        Entry* last = tail_;
        store(value);
        ++depth_;
        lock_.unlockShared();

        Delivery scope{this};
        deliver(first, last, value);
    }

    static void deliver(Entry* first, Entry* last, const T& value)
    {
        for (Entry* e = first; e != nullptr; e = e->link.next.load(std::memory_order_acquire)) {
            if (!e->link.cancelled.load(std::memory_order_acquire)) e->receive(value);
            if (e == last) break;
        }
    }

    void store(const T& value)
    {
        if (!value_) return;
        *value_ = value;
        ++version_;
    }

    bool idle() const noexcept { return depth_ == 0 && ownerDepth_.load(std::memory_order_acquire) == 0; }

    [[gnu::noinline]] void finishDelivery(bool counted) noexcept
    {
        Entry* garbage = nullptr;
        lock_.lock();
        if (counted) --depth_;
        if (idle() && completionPending_) {
            completionPending_ = false;
            deliverCompletion(); // its own end sweeps
            return;
        }
        if (idle() && workPending_.load(std::memory_order_relaxed)) garbage = sweep();
        lock_.unlock();
        disposeChain(garbage); // may release this core: nothing may follow
    }

    // Called with the lock held, `completed_` set and no delivery running; releases the lock.
    void deliverCompletion() noexcept
    {
        workPending_.store(true, std::memory_order_relaxed);
        Entry* first = head_;
        Entry* last = tail_;
        ++depth_;
        lock_.unlock();

        Delivery scope{this};
        for (Entry* e = first; e != nullptr; e = e->link.next.load(std::memory_order_acquire)) {
            if (!e->link.cancelled.exchange(true, std::memory_order_acq_rel)) e->complete();
            if (e == last) break;
        }
    }

    void link(Entry* entry) noexcept
    {
        entry->link.linked = true;
        entry->link.prev = tail_;
        if (tail_)
            tail_->link.next.store(entry, std::memory_order_release);
        else
            head_ = entry;
        tail_ = entry;
    }

    void unlink(Entry* entry) noexcept
    {
        Entry* next = entry->link.next.load(std::memory_order_relaxed);
        Entry* prev = entry->link.prev;
        if (prev)
            prev->link.next.store(next, std::memory_order_relaxed);
        else
            head_ = next;
        if (next)
            next->link.prev = prev;
        else
            tail_ = prev;
        entry->link.linked = false;
        entry->link.next.store(nullptr, std::memory_order_relaxed);
    }

    // Unlinks every cancelled receiver; returns them chained through `next`.
    Entry* sweep() noexcept
    {
        workPending_.store(false, std::memory_order_relaxed);
        Entry* garbage = nullptr;
        for (Entry* e = head_; e != nullptr;) {
            Entry* next = e->link.next.load(std::memory_order_relaxed);
            if (e->link.cancelled.load(std::memory_order_relaxed)) {
                unlink(e);
                e->link.next.store(garbage, std::memory_order_relaxed);
                garbage = e;
            }
            e = next;
        }
        return garbage;
    }

    static void dispose(Entry* entry) noexcept
    {
        entry->dropPayload();
        entry->release();
    }

    static void disposeChain(Entry* chain) noexcept
    {
        while (chain) {
            Entry* next = chain->link.next.load(std::memory_order_relaxed);
            dispose(chain);
            chain = next;
        }
    }

    mutable BiasedLock lock_{&ownerDepth_};
    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
    std::uint32_t depth_ = 0;
    std::atomic<std::uint32_t> ownerDepth_{0};
    // A sweep or a completion waits for the end of the deliveries; the owner's fast path reads it
    // outside the lock to learn that its delivery has work to finish.
    std::atomic<bool> workPending_{false};
    bool completed_ = false;
    bool completionPending_ = false;
    std::uint64_t version_ = 0;
    std::optional<T> value_;
};

} // namespace zeruv::detail
