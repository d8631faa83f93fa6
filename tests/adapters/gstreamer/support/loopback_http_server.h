#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zeruv::testing {

// A small HTTP/1.1 server on 127.0.0.1 for playback tests: serves the bodies it is given (with
// byte ranges), answers 404 for everything else, and can break a body off. Each connection
// serves one request. Stops and joins its threads when destroyed.
class LoopbackHttpServer {
public:
    struct Resource {
        std::string body;
        std::string contentType = "application/octet-stream";
        // Sends only this many bytes of the body, then closes, though the headers announce it all;
        // requests for what lies beyond get the headers and nothing else.
        std::optional<std::size_t> breakOffAfter{};
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve(const std::string& path, Resource resource);
    std::string url(const std::string& path) const;
    // How many requests arrived, whatever they asked for.
    int requestCount() const { return requests_.load(); }

    // A URL on this machine where nobody listens, so connecting is refused.
    static std::string refusingURL(const std::string& path);

private:
    void acceptConnections();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Resource> resources_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

} // namespace zeruv::testing
