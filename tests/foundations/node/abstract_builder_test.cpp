/*
 * Tests AbstractBuilder through two small builders. Each builder's public build hands its run-time
 * argument to buildWithDynamicDependency. That call makes a component through the factory given at
 * construction and passes the component, with the argument, to the protected build override. The
 * first test checks that every build calls the factory again. The second checks that a trailing
 * argument goes to the factory instead of the override.
 */
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "foundations/node/abstract_builder.h"

using namespace zeruv;

namespace {

struct SessionComponent {
    int account = 0;
};

struct Screen {
    std::shared_ptr<SessionComponent> component;
    std::string title;
};

// A feature builder whose public build gathers its run-time argument into the dynamic
// build dependency.
class ScreenBuilder : public AbstractBuilder<SessionComponent, Screen, std::string> {
public:
    using AbstractBuilder::AbstractBuilder;

    Screen build(std::string title) { return buildWithDynamicDependency(std::move(title)); }

protected:
    // Receives the freshly made component and the title and only packs them, so tests can inspect
    // both.
    Screen build(std::shared_ptr<SessionComponent> component, std::string title) override
    {
        return {std::move(component), std::move(title)};
    }
};

// The same, for a component that needs a run-time argument of its own.
class AccountScreenBuilder : public AbstractBuilder<SessionComponent, Screen, std::string, int> {
public:
    using AbstractBuilder::AbstractBuilder;

    // The title goes on to the override and the account goes to the component factory, as the test
    // with account 7 shows.
    Screen build(int account, std::string title) { return buildWithDynamicDependency(std::move(title), account); }

protected:
    Screen build(std::shared_ptr<SessionComponent> component, std::string title) override
    {
        return {std::move(component), std::move(title)};
    }
};

TEST(AbstractBuilder, EachBuildMakesANewComponentAndPassesTheDynamicDependency)
{
    int componentsMade = 0;
    ScreenBuilder builder([&] {
        ++componentsMade;
        return std::make_shared<SessionComponent>();
    });

    const auto first = builder.build("first");
    const auto second = builder.build("second");

    EXPECT_EQ(componentsMade, 2);
    // Distinct pointers show that no component is reused between builds.
    EXPECT_NE(first.component, second.component);
    EXPECT_EQ(first.title, "first");
    EXPECT_EQ(second.title, "second");
}

TEST(AbstractBuilder, HandsTheComponentsDynamicDependencyToTheFactory)
{
    AccountScreenBuilder builder(
        [](int account) { return std::make_shared<SessionComponent>(SessionComponent{account}); });

    const auto screen = builder.build(7, "profile");

    EXPECT_EQ(screen.component->account, 7);
    EXPECT_EQ(screen.title, "profile");
}

} // namespace
