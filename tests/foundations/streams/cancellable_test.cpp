/*
 * Checks AnyCancellable's shared ownership: copies and moved-to handles compare equal and share
 * one cancel action, which runs once, when the last holder goes or cancel is called. It also
 * checks that a CancellableSet keeps one entry per distinct subscription.
 */
#include <gtest/gtest.h>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/passthrough_subject.h"

using namespace zeruv;

TEST(AnyCancellable, CopiesShareOneSubscriptionAndTheLastReleaseCancels)
{
    int cancels = 0;
    {
        AnyCancellable a([&] { ++cancels; });
        AnyCancellable b = a;
        EXPECT_EQ(a, b);
        {
            AnyCancellable moved = std::move(b);
            EXPECT_EQ(moved, a);
        }
        // The moved-to handle has gone and `b` was emptied by the move, but `a` still holds the
        // subscription, so nothing has run yet.
        EXPECT_EQ(cancels, 0);
    }
    EXPECT_EQ(cancels, 1);
}

TEST(AnyCancellable, ExplicitCancelRunsOnceAndSetsKeepDistinctSubscriptions)
{
    int cancels = 0;
    CancellableSet set;
    AnyCancellable a([&] { ++cancels; });
    a.store(set);
    a.store(set);
    AnyCancellable([&] { ++cancels; }).store(set);
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(a), 1u);
    a.cancel();
    a.cancel();
    EXPECT_EQ(cancels, 1);
    set.clear();
    EXPECT_EQ(cancels, 2);
}

TEST(AnyCancellable, ClearingASetEndsItsSubscriptions)
{
    PassthroughSubject<int> subject;
    int seen = 0;
    CancellableSet set;
    subject.sink([&](int) { ++seen; }).store(set);
    subject.sink([&](int) { ++seen; }).store(set);
    subject.send(1);
    set.clear();
    subject.send(2);
    EXPECT_EQ(seen, 2);
}
