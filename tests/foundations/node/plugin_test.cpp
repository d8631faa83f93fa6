/*
 * Tests Plugin and PluginList. A plugin holds a component; create passes the component and a state
 * (std::monostate when none is given) to isEnabled and calls build only if enabled, returning an
 * optional product. A PluginList asks plugins(component) again on every createAll and returns the
 * products of enabled plugins in list order. Switches is the component here: a name-to-flag map
 * the tests edit between calls, so each create reads the current flags.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/plugin.h"
#include "foundations/node/plugin_list.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace zeruv;

namespace {

// Remote switches by plugin name; a missing switch is off.
struct Switches {
    // isEnabled reads through operator[], which inserts false for a missing name, so a missing
    // switch reads as off.
    std::map<std::string, bool> isOn;
};

// A product that knows which plugin made it and from which component.
struct Product {
    std::string name;
    // Lets a test check that the product was built from the very component the plugin was given.
    const Switches* madeFrom;
};

// The shape of a feature: its own plugin interface, implemented on the base.
class NamedPlugin : public virtual PluginInterface<Product> {};

// Plugin supplies create; this class only fills in isEnabled and build, and the test calls create
// through NamedPlugin.
class NamedPluginImp : public Plugin<Switches, Product>, public NamedPlugin {
public:
    NamedPluginImp(std::shared_ptr<Switches> switches, std::string name)
        : Plugin(std::move(switches)), name_(std::move(name))
    {}

protected:
    bool isEnabled(const std::shared_ptr<Switches>& switches, const std::monostate&) override
    {
        return switches->isOn[name_];
    }
    Product build(const std::shared_ptr<Switches>& switches) override { return {name_, switches.get()}; }

private:
    std::string name_;
};

class NamedPluginList : public PluginList<Switches, Product> {
public:
    using PluginList::PluginList;

    int pluginRequests = 0;

protected:
    // Makes new plugin objects on every call; pluginRequests counts the calls.
    std::vector<PluginPointer> plugins(const std::shared_ptr<Switches>& switches) override
    {
        ++pluginRequests;
        // This order fixes the order of createAll's output: the third case turns on anthem before
        // info, yet expects info first.
        return {std::make_shared<NamedPluginImp>(switches, "info"), std::make_shared<NamedPluginImp>(switches, "bio"),
                std::make_shared<NamedPluginImp>(switches, "anthem")};
    }
};

std::vector<std::string> namesOf(const std::vector<Product>& products)
{
    std::vector<std::string> names;
    names.reserve(products.size());
    for (const auto& product : products) {
        names.push_back(product.name);
    }
    return names;
}

TEST(Plugin, CreatesItsProductFromItsComponentOnlyWhileEnabled)
{
    const auto switches = std::make_shared<Switches>();
    const std::shared_ptr<NamedPlugin> plugin = std::make_shared<NamedPluginImp>(switches, "tagline");

    // No switch exists for "tagline" yet, so it reads as off and create returns nothing.
    EXPECT_FALSE(plugin->create().has_value());
    switches->isOn["tagline"] = true;
    const auto product = plugin->create();
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->name, "tagline");
    EXPECT_EQ(product->madeFrom, switches.get());
    switches->isOn["tagline"] = false;
    EXPECT_FALSE(plugin->create().has_value());
}

// Enabled for positive states only; needs no component.
class ThresholdPlugin : public Plugin<void, int, int> {
protected:
    // A void component means nothing to hold; the state alone decides, so 1 builds 42 and 0 does
    // not.
    bool isEnabled(const std::shared_ptr<void>&, const int& state) override { return state > 0; }
    int build(const std::shared_ptr<void>&) override { return 42; }
};

TEST(Plugin, PassesTheStateToTheEnablementTest)
{
    ThresholdPlugin plugin;
    EXPECT_EQ(plugin.create(1), 42);
    EXPECT_EQ(plugin.create(0), std::nullopt);
}

struct ListCase {
    std::map<std::string, bool> switches;
    std::vector<std::string> expected;
};

class PluginListCases : public ::testing::TestWithParam<ListCase> {};

TEST_P(PluginListCases, CreatesTheProductsOfTheEnabledPluginsInPluginOrder)
{
    NamedPluginList list(std::make_shared<Switches>(Switches{GetParam().switches}));
    EXPECT_THAT(namesOf(list.createAll()), ElementsAreArray(GetParam().expected));
}

// No switches gives no products; all on gives all three in plugin order; switches set to off are
// skipped like missing ones.
INSTANTIATE_TEST_SUITE_P(Switches, PluginListCases,
                         ::testing::Values(ListCase{{}, {}},
                                           ListCase{{{"info", true}, {"bio", true}, {"anthem", true}},
                                                    {"info", "bio", "anthem"}},
                                           ListCase{{{"anthem", true}, {"info", true}}, {"info", "anthem"}},
                                           ListCase{{{"info", false}, {"bio", true}, {"anthem", false}}, {"bio"}}));

TEST(PluginList, AsksForItsPluginsAndTheirSwitchesOnEveryCreateAll)
{
    const auto switches = std::make_shared<Switches>();
    NamedPluginList list(switches);
    switches->isOn["bio"] = true;
    EXPECT_THAT(namesOf(list.createAll()), ElementsAre("bio"));
    switches->isOn["info"] = true;
    EXPECT_THAT(namesOf(list.createAll()), ElementsAre("info", "bio"));
    // Two createAll calls made two plugins() calls, which is why the switch turned on between them
    // took effect.
    EXPECT_EQ(list.pluginRequests, 2);
}

} // namespace
