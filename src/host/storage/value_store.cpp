#include "host/storage/value_store.h"

#include <utility>

#include "foundations/streams/log.h"
#include "host/storage/storage_error.h"

namespace zeruv {

namespace {

// The JSON text of `value`, or why it has none.
Result<std::string> jsonText(const std::string& key, const nlohmann::json& value)
{
    const auto refuse = [&](const std::string& reason) {
        return std::unexpected(
            StorageError{StorageError::Kind::unstorableValue, "cannot store the value for \"" + key + "\": " + reason});
    };
    // A discarded value prints as "<discarded>", which no reader could parse back.
    if (value.is_discarded()) return refuse("it is a discarded parse result");
    try {
        return value.dump();
    } catch (const nlohmann::json::exception& error) {
        return refuse(error.what());
    }
}

// The value of a stored text, refused when nested deeper than `maxStoredValueDepth` levels.
// Parsing keeps no recursion, so this check runs before anything that recurses sees the value.
struct StoredValueParse {
    nlohmann::json value;
    bool tooDeep = false;
};

StoredValueParse parseStoredValue(const std::string& text)
{
    StoredValueParse parse;
    const auto refuseDeepLevels = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opensLevel =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        // `depth` counts the levels around the one that opens.
        if (opensLevel && depth >= ValueStore::maxStoredValueDepth) parse.tooDeep = true;
        return !parse.tooDeep;
    };
    parse.value = nlohmann::json::parse(text, refuseDeepLevels, false);
    return parse;
}

} // namespace

std::string ValueStore::unscoped()
{
    return {};
}

std::string ValueStore::userScope(std::string_view userID)
{
    // Prefixed, so that no user ID, not even an empty one, names the unscoped values.
    return "user:" + std::string(userID);
}

std::optional<nlohmann::json> ValueStore::value(const std::string& scope, const std::string& key)
{
    const auto text = readText(scope, key);
    if (!text) return std::nullopt;
    auto parsed = parseStoredValue(*text);
    if (parsed.value.is_discarded()) {
        log(5, [] { return AnyLoggable{"Stored value is not valid JSON"}; },
            {{"store", location()}, {"scope", scope}, {"key", key}});
        return std::nullopt;
    }
    if (parsed.tooDeep) {
        log(5, [] { return AnyLoggable{"Stored value is nested too deeply"}; },
            {{"store", location()},
             {"scope", scope},
             {"key", key},
             {"levels allowed", std::to_string(maxStoredValueDepth)}});
        return std::nullopt;
    }
    return std::move(parsed.value);
}

Result<void> ValueStore::setValue(const std::string& scope, const std::string& key, const nlohmann::json& value)
{
    const auto text = jsonText(key, value);
    if (!text) return std::unexpected(text.error());
    if (auto written = writeText(scope, key, *text); !written) return written;
    observers_.notify(scope, key, value);
    return {};
}

Result<void> ValueStore::removeValue(const std::string& scope, const std::string& key)
{
    const auto removed = eraseText(scope, key);
    if (!removed) return std::unexpected(removed.error());
    if (*removed) observers_.notify(scope, key, std::nullopt);
    return {};
}

AnyCancellable ValueStore::onChange(std::string scope, std::string key, ChangeHandler handler)
{
    return observers_.add(std::move(scope), std::move(key), std::move(handler));
}

} // namespace zeruv
