#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "doubles/subscription_counter.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/analytics/recording_analytics_service.h"
#include "section_contract/support/spy_section_view.h"
#include "sections/share/profile_share_dependency.h"
#include "sections/share/profile_share_listener.h"

namespace zeruv::testing {

// The host's records of shareable profiles. Each user's record is "none" until the test answers
// for that user, then the latest answer, delivered on the answering thread. Remembers the lookups
// asked for and counts those alive per user.
class ScriptedShareUsers final : public ProfileShareUserDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileShareUser>>> profileShareUser(const std::string& userID) override
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(userID);
        const auto& record = records_[userID];
        return counted(record.answers.asPublisher(), record.liveLookups);
    }

    void answer(const std::string& userID, const Result<std::optional<ProfileShareUser>>& answer)
    {
        recordOf(userID).answers.send(answer);
    }
    std::vector<std::string> requests() const
    {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    int liveLookups(const std::string& userID) { return *recordOf(userID).liveLookups; }

private:
    struct Record {
        inline static const Result<std::optional<ProfileShareUser>> noRecord{std::nullopt};

        const CurrentValueSubject<Result<std::optional<ProfileShareUser>>> answers{noRecord};
        const std::shared_ptr<std::atomic<int>> liveLookups = std::make_shared<std::atomic<int>>(0);
    };

    const Record& recordOf(const std::string& userID)
    {
        const std::lock_guard lock(mutex_);
        return records_[userID];
    }

    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::map<std::string, Record> records_;
};

// The host's record of the viewer: nothing until the test sends one, on the sending thread.
class ScriptedCurrentUser final : public ProfileShareCurrentUserDataManager {
public:
    AnyPublisher<ProfileShareCurrentUser> profileShareCurrentUser() override
    {
        return counted(records.asPublisher(), liveObservers);
    }

    const PassthroughSubject<ProfileShareCurrentUser> records;
    const std::shared_ptr<std::atomic<int>> liveObservers = std::make_shared<std::atomic<int>>(0);
};

// The screen presents and dismisses the sheet; the sheet itself never does.
class UntouchedNavigator final : public ViewControllableNavigator {
public:
    void present(std::shared_ptr<ViewControllable> /*presented*/, bool /*animated*/, Completion /*completion*/) override
    {
        ADD_FAILURE() << "the share sheet presented a view";
    }
    void dismiss(std::shared_ptr<ViewControllable> /*presented*/, bool /*animated*/, Completion /*completion*/) override
    {
        ADD_FAILURE() << "the share sheet dismissed a view";
    }
};

// Spy sheet views, and the item each sheet was given to share, kept as a sheet keeps it.
class SpyShareSheets final : public ProfileShareViewFactory {
public:
    ProfileShareView makeView(std::shared_ptr<ShareProfileItemSource> item, ProfileShareViewState viewState) override
    {
        items.push_back(item);
        return views.makeView(std::move(item), viewState);
    }

    SpySectionViewFactory<ProfileShareViewFactory> views;
    std::vector<std::shared_ptr<ShareProfileItemSource>> items;
};

// What the screen hands the share sheet, in memory: the profile it shows (user "u1" to begin
// with), records the test answers, and a main queue that runs when the test drains it.
class ShareSheetDependency final : public ProfileShareDependency {
public:
    std::shared_ptr<AnalyticsService> analyticsService() const override { return analytics; }
    AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const override
    {
        return counted(profiles.asPublisher(), liveProfileObservers);
    }
    std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const override { return shareUsers; }
    std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager() const override
    {
        return currentUser;
    }
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override { return navigator; }
    std::shared_ptr<MainQueue> mainQueue() const override { return queue; }
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override { return sheets; }

    const std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    const CurrentValueSubject<std::optional<ProfileDetailUser>> profiles{ProfileDetailUser{.userID = "u1"}};
    const std::shared_ptr<std::atomic<int>> liveProfileObservers = std::make_shared<std::atomic<int>>(0);
    const std::shared_ptr<ScriptedShareUsers> shareUsers = std::make_shared<ScriptedShareUsers>();
    const std::shared_ptr<ScriptedCurrentUser> currentUser = std::make_shared<ScriptedCurrentUser>();
    const std::shared_ptr<UntouchedNavigator> navigator = std::make_shared<UntouchedNavigator>();
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<SpyShareSheets> sheets = std::make_shared<SpyShareSheets>();
};

// The screen's side: told when a sheet has finished, and remembers how many events had been sent
// by then.
class ShareListener final : public ProfileShareListener {
public:
    explicit ShareListener(std::shared_ptr<RecordingAnalyticsService> analytics) : analytics_(std::move(analytics)) {}

    void profileShareDidFinish() override { eventsSentWhenTold.push_back(analytics_->events().size()); }

    std::vector<std::size_t> eventsSentWhenTold;

private:
    const std::shared_ptr<RecordingAnalyticsService> analytics_;
};

} // namespace zeruv::testing
