/*
 * Tests Component, the dependency node. Each component reaches its parent dependency through
 * parent() and keeps shared objects in a cache, with one entry per component and per call site of
 * shared. It hands itself to children with asParent(this). ScreenComponent is a Component over
 * RootDependency, supplied by Host, and is also the SectionDependency that its SectionComponent
 * children see. The tests cover reach through the parent, one-time creation even across threads,
 * separate call sites, derived shared objects and children keeping their parent alive.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/component.h"

using namespace zeruv;

namespace {

// What the host supplies at the root.
class RootDependency {
public:
    virtual ~RootDependency() = default;
    [[nodiscard]] virtual std::string greeting() const = 0;
};

class Host : public RootDependency {
public:
    [[nodiscard]] std::string greeting() const override { return "hello"; }
};

struct Counter {
    int value = 0;
};

// What the screen's component offers its children.
class SectionDependency {
public:
    virtual ~SectionDependency() = default;
    [[nodiscard]] virtual std::string greeting() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Counter> counter() const = 0;
};

class SectionComponent : public Component<SectionDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::string message() const { return parent()->greeting() + "!"; }
    [[nodiscard]] std::shared_ptr<Counter> ownCounter() const
    {
        // Each SectionComponent has its own cache, so two sections get two different counters.
        return shared([] { return std::make_shared<Counter>(); });
    }
};

class ScreenComponent : public Component<RootDependency>, public SectionDependency {
public:
    using Component::Component;

    // Forwards to the Host, so a section's message is "hello" plus "!".
    [[nodiscard]] std::string greeting() const override { return parent()->greeting(); }

    [[nodiscard]] std::shared_ptr<Counter> counter() const override
    {
        // countersMade counts factory runs, not accessor calls, so the tests can prove the factory
        // ran once.
        return shared([this] {
            ++countersMade;
            return std::make_shared<Counter>();
        });
    }

    // Same type as counter(), different call site.
    [[nodiscard]] std::shared_ptr<Counter> otherCounter() const
    {
        // Same return type as counter(), but a separate call site, so it gets its own cached
        // counter.
        return shared([] { return std::make_shared<Counter>(); });
    }

    // A shared dependency made from another one.
    [[nodiscard]] std::shared_ptr<Counter> derivedCounter() const
    {
        // Calls counter() inside the factory: with the counter's value at 5, this yields 6, and
        // counter's factory still ran only once.
        return shared([this] { return std::make_shared<Counter>(Counter{counter()->value + 1}); });
    }

    [[nodiscard]] std::shared_ptr<SectionComponent> section() const
    {
        // Each call makes a new child whose parent is this object seen as SectionDependency; the
        // child also keeps it alive.
        return std::make_shared<SectionComponent>(asParent(this));
    }

    // Mutable so the const accessor's factory can count its runs.
    mutable int countersMade = 0;
};

class ComponentTest : public ::testing::Test {
protected:
    std::shared_ptr<ScreenComponent> screen = std::make_shared<ScreenComponent>(std::make_shared<Host>());
};

TEST_F(ComponentTest, ChildReachesItsAncestorsThroughItsParent)
{
    const auto section = screen->section();
    EXPECT_EQ(section->message(), "hello!");
    // The parent is the screen itself, seen through its SectionDependency base.
    EXPECT_EQ(section->parent().get(), static_cast<SectionDependency*>(screen.get()));
}

TEST_F(ComponentTest, SharedDependencyIsMadeOncePerComponent)
{
    const auto first = screen->counter();
    EXPECT_EQ(screen->counter(), first);
    EXPECT_EQ(screen->countersMade, 1);

    // A separate ScreenComponent has its own cache and makes its own counter.
    const auto otherScreen = std::make_shared<ScreenComponent>(std::make_shared<Host>());
    EXPECT_NE(otherScreen->counter(), first);
}

TEST_F(ComponentTest, EachCallSiteIsSharedOnItsOwn)
{
    EXPECT_NE(screen->otherCounter(), screen->counter());
    EXPECT_EQ(screen->otherCounter(), screen->otherCounter());
}

TEST_F(ComponentTest, SharedDependencyMayBeMadeFromAnother)
{
    screen->counter()->value = 5;
    EXPECT_EQ(screen->derivedCounter()->value, 6);
    EXPECT_EQ(screen->derivedCounter(), screen->derivedCounter());
    EXPECT_EQ(screen->countersMade, 1);
}

TEST_F(ComponentTest, ChildrenShareTheirParentsDependenciesButNotEachOthers)
{
    const auto first = screen->section();
    const auto second = screen->section();
    EXPECT_EQ(first->parent()->counter(), second->parent()->counter());
    EXPECT_NE(first->ownCounter(), second->ownCounter());
}

TEST_F(ComponentTest, ChildKeepsItsParentAlive)
{
    const auto section = screen->section();
    const std::weak_ptr<ScreenComponent> watched = screen;
    // Drops the fixture's reference, so only the section's parent pointer keeps the screen alive.
    screen.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(section->message(), "hello!");
}

TEST_F(ComponentTest, SharedDependencyIsMadeOnceWhenFirstAskedForOnSeveralThreads)
{
    std::vector<std::shared_ptr<Counter>> seen(4);
    {
        std::vector<std::jthread> threads;
        threads.reserve(seen.size());
        for (auto& slot : seen) {
            threads.emplace_back([&slot, this] { slot = screen->counter(); });
        }
    }
    EXPECT_EQ(screen->countersMade, 1);
    EXPECT_THAT(seen, ::testing::Each(seen.front()));
}

} // namespace
