/*
 * Serves in-memory bodies over HTTP on the loopback address. The constructor binds a listener on a
 * port the kernel picks and starts an acceptor thread. That thread polls the listener and spawns
 * one thread per accepted connection. Each connection thread reads one request head, looks the
 * path up under the mutex, and writes a 404, a 416, or a 200/206 response with the body from the
 * requested start, possibly cut short. Every loop polls with a short timeout and rechecks
 * stopping_, which lets the destructor end all threads and join them.
 */
#include "support/loopback_http_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace zeruv::testing {

namespace {

// Each poll waits at most this long, which bounds how late a loop notices stopping_.
constexpr int pollMilliseconds = 50;

int listenOnLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 16);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    // Back from network to host byte order for building URLs.
    port = ntohs(address.sin_port);
    return fd;
}

// Gives up when the client is gone, or when the server stops while the client reads nothing.
bool sendAll(int fd, std::string_view data, const std::atomic<bool>& stopping)
{
    // Partial sends shrink data, so each round resumes where the last send stopped, and stopping_
    // is checked every round.
    while (!data.empty() && !stopping) {
        pollfd writable{fd, POLLOUT, 0};
        if (::poll(&writable, 1, pollMilliseconds) <= 0) continue;
        // MSG_NOSIGNAL turns writing to a closed peer into an error return instead of SIGPIPE, and
        // MSG_DONTWAIT keeps the call from blocking past the poll.
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    // True only when every byte went out; false if stopping ended the loop first.
    return data.empty();
}

// The request head, up to the empty line; empty when the client gave up or took too long.
std::string readHead(int fd, const std::atomic<bool>& stopping)
{
    std::string head;
    char buffer[1024];
    // Ends at the blank line closing the head, at 16384 bytes, or when stopping.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && !stopping) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, pollMilliseconds) <= 0) continue;
        const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the peer closed and negative means an error; both return empty, so the
        // request is not counted.
        if (received <= 0) return {};
        head.append(buffer, static_cast<std::size_t>(received));
    }
    return head;
}

std::string requestedPath(const std::string& head)
{
    // Only the request line is parsed: for "GET /tone.mp3 HTTP/1.1" the path is /tone.mp3, and any
    // query string stays part of the path.
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method;
    std::string path;
    line >> method >> path;
    return path;
}

// The first byte of a "Range: bytes=N-..." header.
std::optional<std::size_t> rangeStart(const std::string& head)
{
    std::string lower = head;
    // Header names are case-insensitive, so a lowered copy is searched; the leading CRLF keeps the
    // match at the start of a header line.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto at = lower.find("\r\nrange: bytes=");
    if (at == std::string::npos) return std::nullopt;
    // 15 is the length of "\r\nrange: bytes=". stoul reads the digits and stops at the dash, so
    // "Range: bytes=100-" gives 100.
    return std::stoul(lower.substr(at + 15));
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    // Listener and port are set before the acceptor starts, so url() is usable as soon as
    // construction ends.
    listener_ = listenOnLoopback(port_);
    acceptor_ = std::thread([this] { acceptConnections(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Set first so every polling loop exits within one poll interval.
    stopping_ = true;
    // The acceptor is joined before the connection threads, so no thread is added to connections_
    // while they are joined.
    acceptor_.join();
    ::close(listener_);
    for (auto& connection : connections_) connection.join();
}

void LoopbackHttpServer::serve(const std::string& path, Resource resource)
{
    const std::scoped_lock lock(mutex_);
    // Replaces whatever was served at that path; a request already past its lookup keeps the copy
    // it took.
    resources_[path] = std::move(resource);
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::refusingURL(const std::string& path)
{
    // A port just given up by a listener of ours: nothing listens there now.
    int port = 0;
    ::close(listenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackHttpServer::acceptConnections()
{
    while (!stopping_) {
        pollfd incoming{listener_, POLLIN, 0};
        if (::poll(&incoming, 1, pollMilliseconds) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Each connection thread closes its own socket after answering. Until the destructor joins
        // it, connections_ is touched only by the acceptor.
        connections_.emplace_back([this, connection] {
            answer(connection);
            ::close(connection);
        });
    }
}

void LoopbackHttpServer::answer(int connection)
{
    const std::string head = readHead(connection, stopping_);
    if (head.empty()) return;
    // Counted as soon as a head arrived, including requests answered with 404 or 416.
    ++requests_;
    std::optional<Resource> resource;
    {
        const std::scoped_lock lock(mutex_);
        // The resource is copied out under the lock, so the body is sent without holding it.
        if (const auto found = resources_.find(requestedPath(head)); found != resources_.end())
            resource = found->second;
    }
    if (!resource) {
        sendAll(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", stopping_);
        return;
    }
    const std::size_t size = resource->body.size();
    // No Range header means the whole body from byte 0.
    const std::size_t start = rangeStart(head).value_or(0);
    if (start >= size) {
        sendAll(connection,
                "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + std::to_string(size) +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                stopping_);
        return;
    }
    std::ostringstream headers;
    // Content-Length counts to the full end even when breakOffAfter will cut the body. For start 4
    // of 10 bytes: 206, Content-Length 6, Content-Range bytes 4-9/10.
    headers << (start > 0 ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n")
            << "Content-Type: " << resource->contentType << "\r\nContent-Length: " << size - start
            << "\r\nAccept-Ranges: bytes\r\nConnection: close\r\n";
    if (start > 0) headers << "Content-Range: bytes " << start << "-" << size - 1 << "/" << size << "\r\n";
    headers << "\r\n";
    if (!sendAll(connection, headers.str(), stopping_)) return;
    // breakOffAfter is an absolute offset. With 10 bytes, a break at 6 and start 4, only bytes 4
    // and 5 go out; with start 8, only the headers do.
    const std::size_t end = std::min(size, resource->breakOffAfter.value_or(size));
    if (start < end) sendAll(connection, std::string_view(resource->body).substr(start, end - start), stopping_);
}

} // namespace zeruv::testing
