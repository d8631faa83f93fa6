/*
 * Stands in for a profile backend. A share link is built from the percent-encoded user id and
 * delivered on the main queue after shareLinkDelay. Photo views and stored links are only printed
 * to standard error.
 */
#include "demo/host/demo_profile_detail_data_manager.h"

#include <cstdio>

#include "foundations/streams/future.h"
#include "host/url.h"

namespace zeruv {

AnyPublisher<Result<CreateShareLinkResponse>> DemoProfileDetailDataManager::requestShareLink(const std::string& userID)
{
    return Future<Result<CreateShareLinkResponse>>([this, userID](Promise<Result<CreateShareLinkResponse>> answer) {
               const CreateShareLinkResponse response{.link = "https://zeruv.example/p/" + percentEncoded(userID)};
               // The handle of the scheduled answer is kept with the manager, under `mutex_`, so
               // the answer's lifetime is not tied to this lambda.
               auto pending = mainQueue_->schedule(shareLinkDelay, [answer, response] { answer(response); });
               const std::lock_guard lock(mutex_);
               pendingAnswers_.push_back(std::move(pending));
           })
        .asPublisher();
}

void DemoProfileDetailDataManager::pageViewPhoto(const std::optional<std::string>& userID, int index)
{
    std::fprintf(stderr, "backend: photo %d of %s viewed\n", index, userID.value_or("(unknown)").c_str());
}

void DemoProfileDetailDataManager::updateUser(const std::optional<std::string>& userID, const std::string& shareLink)
{
    std::fprintf(stderr, "backend: share link of %s stored: %s\n", userID.value_or("(unknown)").c_str(),
                 shareLink.c_str());
}

} // namespace zeruv
