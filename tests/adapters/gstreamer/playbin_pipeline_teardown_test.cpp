#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "adapters/gstreamer/gstreamer_runtime.h"
#include "adapters/gstreamer/playbin_pipeline.h"
#include "support/test_audio.h"

namespace zeruv {
namespace {

using testing::AudioFormat;
using testing::TestAudio;

// Pipelines ended while their streaming threads are busy posting messages, at moments spread from
// the start of loading to the middle of playback, in formats whose demuxers run threads of their
// own. The handler must never run once its pipeline is gone, and nothing may be freed under a
// thread still inside it (which AddressSanitizer and ThreadSanitizer catch).
TEST(PlaybinPipelineTeardown, APipelineEndedMidStreamNeverCallsItsHandlerAgain)
{
    ensureGStreamerInitialized();
    std::atomic<int> lateEvents{0};
    int events = 0;
    for (const auto format : {AudioFormat::wav, AudioFormat::ogg, AudioFormat::mp3, AudioFormat::m4a}) {
        const auto uri = TestAudio::fileURL(TestAudio::file(format)).text();
        for (int round = 0; round < 8; ++round) {
            const auto ended = std::make_shared<std::atomic<bool>>(false);
            const auto heard = std::make_shared<std::atomic<int>>(0);
            auto pipeline = PlaybinPipeline::make(AudioOutput::silent, [ended, heard, &lateEvents](PlaybinEvent) {
                heard->fetch_add(1);
                if (ended->load()) lateEvents.fetch_add(1);
            });
            ASSERT_NE(pipeline, nullptr);
            pipeline->setUri(uri);
            pipeline->setState(PipelineState::playing);
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 15));

            pipeline.reset();
            ended->store(true);
            events += heard->load();
        }
    }

    EXPECT_EQ(lateEvents.load(), 0);
    EXPECT_GT(events, 0) << "the pipelines were busy when they ended";
}

} // namespace
} // namespace zeruv
