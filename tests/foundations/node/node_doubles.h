#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundations/node/abstract_flow.h"
#include "foundations/node/abstract_presentable_context.h"
#include "foundations/node/abstract_worker.h"
#include "foundations/node/leak_tracked_node.h"
#include "foundations/node/view_controllable.h"
#include "foundations/streams/passthrough_subject.h"

namespace zeruv::testing {

// Lifecycle events of several nodes, in the order they happened ("<node> <event>").
using Journal = std::vector<std::string>;

class FakeView : public ViewControllable, public LeakTrackedNode {
public:
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}

    // A tap handler, as views keep them; what it captures decides whether the view leaks.
    std::function<void()> onTap;
};

// Writes its lifecycle to the journal; `input` reaches it through a subscription made at
// creation and another made when it starts.
class JournalingWorker : public AbstractWorker {
public:
    JournalingWorker(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal)
    {
        subscribe("early");
    }

    PassthroughSubject<int> input;
    std::function<void()> onWillStop;

    // Keeps a copy of a subscription handle outside the worker.
    AnyCancellable shareFirstSubscription() const { return *cancellables.begin(); }

protected:
    void didStart() override
    {
        journal_.push_back(name_ + " didStart");
        subscribe("late");
    }
    void willStop() override
    {
        journal_.push_back(name_ + " willStop");
        if (onWillStop) {
            onWillStop();
        }
    }

private:
    void subscribe(const std::string& tag)
    {
        input
            .sink([&journal = journal_, label = name_ + " " + tag](const int& value) {
                journal.push_back(label + " got " + std::to_string(value));
            })
            .store(cancellables);
    }

    std::string name_;
    Journal& journal_;
};

// Writes its lifecycle to the journal and, while active, what arrives on `input`.
class JournalingContext : public AbstractPresentableContext<FakeView> {
public:
    JournalingContext(std::string name, Journal& journal, std::shared_ptr<FakeView> view,
                      std::vector<std::shared_ptr<Worker>> workers = {})
        : AbstractPresentableContext(std::move(view), std::move(workers)), name_(std::move(name)), journal_(journal)
    {}

    PassthroughSubject<int> input;
    std::function<void()> onWillResignActive;

protected:
    void didBecomeActive() override
    {
        journal_.push_back(name_ + " didBecomeActive");
        input
            .sink([&journal = journal_, label = name_ + " got "](const int& value) {
                journal.push_back(label + std::to_string(value));
            })
            .store(cancellables);
    }
    void willResignActive() override
    {
        journal_.push_back(name_ + " willResignActive");
        if (onWillResignActive) {
            onWillResignActive();
        }
    }

private:
    std::string name_;
    Journal& journal_;
};

class JournalingFlow : public AbstractFlow<JournalingContext, FakeView> {
public:
    JournalingFlow(std::string name, Journal& journal, std::shared_ptr<JournalingContext> context,
                   std::shared_ptr<FakeView> view)
        : AbstractFlow(std::move(context), std::move(view)), name_(std::move(name)), journal_(journal)
    {}

    // A flow named `name` over a context "<name>.context" with one worker "<name>.worker".
    static std::shared_ptr<JournalingFlow> make(const std::string& name, Journal& journal)
    {
        auto view = std::make_shared<FakeView>();
        auto worker = std::make_shared<JournalingWorker>(name + ".worker", journal);
        auto context = std::make_shared<JournalingContext>(name + ".context", journal, view,
                                                           std::vector<std::shared_ptr<Worker>>{worker});
        return std::make_shared<JournalingFlow>(name, journal, std::move(context), std::move(view));
    }

    using AbstractFlow::context;
    using AbstractFlow::viewController;

protected:
    void didStart() override { journal_.push_back(name_ + " didStart"); }

private:
    std::string name_;
    Journal& journal_;
};

} // namespace zeruv::testing
