/*
 * Writes each host call as a "host" trace line. requestShareLink returns a Future publisher whose
 * promise is parked in a first-in-first-out queue. answerShareLink later pops the oldest promise
 * and fulfils it on the thread the scenario names. The mutex guards only that queue, so requests
 * and answers may come from different threads.
 */
#include "cli/host/scripted_profile_detail_data_manager.h"

#include "cli/host/delivery.h"
#include "cli/trace/trace_json.h"

namespace zeruv::cli {

ScriptedProfileDetailDataManager::ScriptedProfileDetailDataManager(TraceWriter& trace) : trace_(trace) {}

AnyPublisher<Result<CreateShareLinkResponse>>
ScriptedProfileDetailDataManager::requestShareLink(const std::string& userID)
{
    trace_.write("host", {{"call", "requestShareLink"}, {"userID", userID}});
    // The closure keeps the Future's promise in waiting_ until the scenario answers; it captures
    // this, so the manager must outlive the request.
    return Future<Result<CreateShareLinkResponse>>([this](Answer answer) {
               const std::lock_guard lock(mutex_);
               waiting_.push_back(std::move(answer));
           })
        .asPublisher();
}

void ScriptedProfileDetailDataManager::pageViewPhoto(const std::optional<std::string>& userID, int index)
{
    trace_.write("host", {{"call", "pageViewPhoto"}, {"userID", orNull(userID)}, {"index", index}});
}

void ScriptedProfileDetailDataManager::updateUser(const std::optional<std::string>& userID,
                                                  const std::string& shareLink)
{
    trace_.write("host", {{"call", "updateUser"}, {"userID", orNull(userID)}, {"shareLink", shareLink}});
}

bool ScriptedProfileDetailDataManager::answerShareLink(const Result<CreateShareLinkResponse>& result, Delivery thread)
{
    std::unique_lock lock(mutex_);
    if (waiting_.empty()) return false;
    const Answer answer = waiting_.front();
    waiting_.pop_front();
    // The lock is dropped before delivery, so a subscriber that reacts by requesting another share
    // link can take the mutex again without deadlocking.
    lock.unlock();
    // deliverOn either runs inline or joins its thread, so capturing answer and result by
    // reference stays valid.
    deliverOn(thread, [&] { answer(result); });
    return true;
}

} // namespace zeruv::cli
