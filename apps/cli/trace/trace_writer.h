#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <mutex>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zeruv::cli {

// Writes what a run makes observable as JSON Lines (docs/trace-format.md): one object per event,
// in the order the events happen, each opening with the virtual time "t" in milliseconds, the
// "kind" and the "thread" it happened on, then the kind's own fields. Safe from any thread.
class TraceWriter {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;
    using IsMainThread = std::function<bool()>;

    TraceWriter(std::ostream& out, Clock clock, IsMainThread isMainThread);
    // A writer that writes nothing, for runs that measure the screen rather than watch it.
    TraceWriter() = default;

    // `fields` is an object (or null for none); its members follow the common ones in order.
    void write(std::string_view kind, const nlohmann::ordered_json& fields = nullptr);
    // As above, with the fields made by `makeFields` only when the writer writes, so that a silent
    // run does not pay for turning what it traces into JSON.
    template <std::invocable MakeFields>
    void write(std::string_view kind, MakeFields&& makeFields)
    {
        if (out_ != nullptr) write(kind, std::invoke(std::forward<MakeFields>(makeFields)));
    }

private:
    std::mutex mutex_;
    std::ostream* out_ = nullptr;
    Clock clock_;
    IsMainThread isMainThread_;
};

} // namespace zeruv::cli
