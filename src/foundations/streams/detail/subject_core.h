#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "foundations/streams/any_publisher.h"
#include "foundations/streams/detail/biased_lock.h"

namespace zeruv::detail {

template <class T>
class SubjectCore;

// One subscriber of a subject: a node of the subject's list and the state behind its
// AnyCancellable. The list holds one reference until the entry is swept out.
template <class T>
class SubjectEntry final : public CancelNode {
public:
    SubjectEntry(ReceiverPtr<T> r, std::weak_ptr<SubjectCore<T>> core) : receiver(std::move(r)), core_(std::move(core))
    {}

    void cancel() noexcept override
    {
        if (cancelled.exchange(true, std::memory_order_acq_rel)) return;
        if (auto core = core_.lock()) core->remove(this);
    }

    std::atomic<bool> cancelled{false};
    std::atomic<SubjectEntry*> next{nullptr};
    SubjectEntry* prev = nullptr; // guarded by the core's lock
    bool linked = false;          // guarded by the core's lock
    ReceiverPtr<T> receiver;      // dropped when swept, so captured state dies with the subscription

private:
    std::weak_ptr<SubjectCore<T>> core_;
};

// The state shared by a subject and the publishers made from it.
//
// Values are delivered from the live subscriber list without copying it and without holding the
// lock. Deliveries only ever walk up to the tail they saw when they started, so subscribers that
// join meanwhile wait for the next value. Cancelled entries are skipped at once and unlinked when
// no delivery is running (`depth_ == 0`), which makes cancelling, subscribing and sending from
// inside a delivery safe. The core itself is deleted only when idle, for the same reason.
template <class T>
class SubjectCore final : public Source<T>, public std::enable_shared_from_this<SubjectCore<T>> {
    using Entry = SubjectEntry<T>;

public:
    // Replays its current value to every new subscriber.
    static std::shared_ptr<SubjectCore> makeReplaying(T initial)
    {
        return make(std::optional<T>(std::in_place, std::move(initial)));
    }

    static std::shared_ptr<SubjectCore> makePassthrough() { return make(std::nullopt); }

    T value() const
    {
        lock_.lock();
        T copy = *value_;
        lock_.unlock();
        return copy;
    }

    void send(const T& value)
    {
        lock_.lock();
        if (completed_) {
            lock_.unlock();
            return;
        }
        if (value_) {
            *value_ = value;
            ++version_;
        }
        Entry* first = head_;
        Entry* last = tail_;
        ++depth_;
        lock_.unlock();

        DeliveryScope scope{this};
        for (Entry* e = first; e != nullptr; e = e->next.load(std::memory_order_acquire)) {
            if (!e->cancelled.load(std::memory_order_acquire)) e->receiver->receive(value);
            if (e == last) break;
        }
    }

    void complete()
    {
        lock_.lock();
        if (completed_) {
            lock_.unlock();
            return;
        }
        completed_ = true;
        sweepPending_ = true;
        Entry* first = head_;
        Entry* last = tail_;
        ++depth_;
        lock_.unlock();

        DeliveryScope scope{this};
        for (Entry* e = first; e != nullptr; e = e->next.load(std::memory_order_acquire)) {
            if (!e->cancelled.exchange(true, std::memory_order_acq_rel)) e->receiver->complete();
            if (e == last) break;
        }
    }

    AnyCancellable subscribe(ReceiverPtr<T> receiver) override
    {
        auto* entry = new Entry(std::move(receiver), this->weak_from_this());
        AnyCancellable handle(entry);
        // A replaying subject hands over its current value before the entry joins the list; if a
        // send slips in meanwhile (another thread, or the receiver itself) the newer value follows.
        std::uint64_t delivered = 0;
        bool hasDelivered = false;
        for (;;) {
            lock_.lock();
            if (completed_) {
                lock_.unlock();
                entry->cancelled.store(true, std::memory_order_relaxed);
                entry->receiver->complete();
                entry->receiver.reset();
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

            DeliveryScope scope{this};
            entry->receiver->receive(*current);
        }
    }

    void remove(Entry* entry) noexcept
    {
        lock_.lock();
        const bool unlinkNow = entry->linked && depth_ == 0;
        if (unlinkNow)
            unlink(entry);
        else
            sweepPending_ = true;
        lock_.unlock();
        if (unlinkNow) dispose(entry);
    }

    ~SubjectCore() override
    {
        for (Entry* e = head_; e != nullptr;) {
            Entry* next = e->next.load(std::memory_order_relaxed);
            dispose(e);
            e = next;
        }
    }

private:
    explicit SubjectCore(std::optional<T> initial) : value_(std::move(initial)) {}

    static std::shared_ptr<SubjectCore> make(std::optional<T> initial)
    {
        return std::shared_ptr<SubjectCore>(new SubjectCore(std::move(initial)),
                                            [](SubjectCore* core) { core->destroyWhenIdle(); });
    }

    struct DeliveryScope {
        SubjectCore* core;
        ~DeliveryScope() { core->finishDelivery(); }
    };

    void finishDelivery() noexcept
    {
        Entry* garbage = nullptr;
        lock_.lock();
        const bool idle = --depth_ == 0;
        if (idle && sweepPending_) garbage = sweep();
        const bool destroy = idle && destroyPending_;
        lock_.unlock();
        disposeChain(garbage);
        if (destroy) delete this;
    }

    void destroyWhenIdle() noexcept
    {
        lock_.lock();
        const bool idle = depth_ == 0;
        if (!idle) destroyPending_ = true;
        lock_.unlock();
        if (idle) delete this;
    }

    void link(Entry* entry) noexcept
    {
        entry->retain();
        entry->linked = true;
        entry->prev = tail_;
        if (tail_)
            tail_->next.store(entry, std::memory_order_release);
        else
            head_ = entry;
        tail_ = entry;
    }

    void unlink(Entry* entry) noexcept
    {
        Entry* next = entry->next.load(std::memory_order_relaxed);
        if (entry->prev)
            entry->prev->next.store(next, std::memory_order_relaxed);
        else
            head_ = next;
        if (next)
            next->prev = entry->prev;
        else
            tail_ = entry->prev;
        entry->linked = false;
        entry->next.store(nullptr, std::memory_order_relaxed);
    }

    // Unlinks every cancelled entry; returns them chained through `next`.
    Entry* sweep() noexcept
    {
        sweepPending_ = false;
        Entry* garbage = nullptr;
        for (Entry* e = head_; e != nullptr;) {
            Entry* next = e->next.load(std::memory_order_relaxed);
            if (e->cancelled.load(std::memory_order_relaxed)) {
                unlink(e);
                e->next.store(garbage, std::memory_order_relaxed);
                garbage = e;
            }
            e = next;
        }
        return garbage;
    }

    static void dispose(Entry* entry) noexcept
    {
        entry->receiver.reset();
        entry->release();
    }

    static void disposeChain(Entry* chain) noexcept
    {
        while (chain) {
            Entry* next = chain->next.load(std::memory_order_relaxed);
            dispose(chain);
            chain = next;
        }
    }

    mutable BiasedLock lock_;
    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
    std::uint32_t depth_ = 0;
    bool sweepPending_ = false;
    bool completed_ = false;
    bool destroyPending_ = false;
    std::uint64_t version_ = 0;
    std::optional<T> value_;
};

} // namespace zeruv::detail
