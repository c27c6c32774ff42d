/*
 * Answers HTTP requests on the loopback interface from real sockets, so that a test can drive a
 * web client without a network. One thread accepts connections and starts a thread for each, which
 * reads the request, records it by path, copies the matching answer and sends it. The test thread
 * sets up routes, releases gated chunks and reads the records while the others run, so one mutex
 * guards the state they share. A condition variable wakes the threads that wait for a release or
 * for the stop. Routes should be set before the client asks for them, because an unknown path gets
 * a 404.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of web requests: serves canned answers by path,
// counts the requests per path and can hold a body back chunk by chunk until the test releases
// it. Each connection gets its own thread; the server stops (and unblocks everything) when it
// goes out of scope. One request per connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  // The default is an empty 200 answer. Chunks only divide the writes to the socket and are not
  // HTTP chunked encoding: the client sees one plain body.
  struct Response {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::string> chunks;  // the body, sent piece by piece
    bool gated = false;               // each chunk waits for Release
    bool silent = false;              // reads the request and never answers
  };
  /// How a route's answer is framed beyond its Response.
  struct Framing {
    std::string headers;  // more header lines, each ending in "\r\n"
    bool unsized = false;  // no Content-Length: the body ends when the connection closes
  };

  // The acceptor starts last, when the socket is listening and the port is known. A client can
  // therefore connect as soon as the constructor returns.
  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers in parallel tests do not collide.
    // getsockname then reads back which one it was.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  // The order matters. The flag and the shutdowns come first, so that threads blocked in recv or
  // send come back, and the notify wakes those waiting on a gate. The acceptor is joined before
  // the connection threads, because it is the one that adds to connections_. The joins run without
  // the mutex, since the threads need it to finish.
  ~LoopbackHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      for (int fd : clients_) ::shutdown(fd, SHUT_RDWR);
    }
    released_.notify_all();
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listener_);
  }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  // Setting a route again this way also resets its framing to the plain one.
  void Route(const std::string& path, Response response) { Route(path, std::move(response), Framing{"", false}); }
  void Route(const std::string& path, Response response, Framing framing) {
    // Both maps are filled under one lock, so a connection never sees a new answer with an old
    // framing.
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
    framings_[path] = std::move(framing);
  }
  /// Lets gated answers send this many more chunks between them.
  void Release(int chunks = 1) {
    {
      std::lock_guard lock(mutex_);
      // The count is a single budget for all gated connections, and releases made before a request
      // arrives are kept for it.
      releasedChunks_ += chunks;
    }
    released_.notify_all();
  }
  // A request counts once it has been read and before its answer goes out, so a gated or silent
  // request is already included. Paths without a route count too.
  int RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }
  std::string LastBody(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = bodies_.find(path);
    return it == bodies_.end() ? std::string() : it->second;
  }

 private:
  void AcceptLoop() {
    while (true) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
      }
      pollfd waiting{listener_, POLLIN, 0};
      // Waits at most 20 ms at a time, so the loop returns to the stop flag even when nobody
      // connects. A plain accept would block the join in the destructor.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      std::lock_guard lock(mutex_);
      // The stop may have come between the poll and this lock. A client added now would miss the
      // shutdown in the destructor and could leave its thread blocked.
      if (stopping_) {
        ::close(fd);
        return;
      }
      clients_.push_back(fd);
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  void Serve(int fd) {
    std::string request;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    // A request can arrive in any number of pieces, so the search repeats until the blank line
    // shows up. Headers that reach 64 KiB without one end the connection.
    while ((headerEnd = request.find("\r\n\r\n")) == std::string::npos && request.size() < 65536) {
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return Close(fd);
      request.append(buffer, static_cast<std::size_t>(n));
    }
    if (headerEnd == std::string::npos) return Close(fd);
    std::size_t contentLength = 0;
    // The name is matched with exactly this spelling and only inside the headers, so the same text
    // in a body is ignored. 16 is the length of the searched text.
    if (auto at = request.find("Content-Length: "); at != std::string::npos && at < headerEnd)
      contentLength = std::stoul(request.substr(at + 16));
    // The first reads may already hold part of the body. The 4 counts the blank line's own bytes,
    // and a peer that closes early leaves a shorter body.
    while (request.size() < headerEnd + 4 + contentLength) {
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t pathStart = request.find(' ') + 1;
    // The path lies between the first two spaces: in "GET /a HTTP/1.1" it starts at 4 and is 2
    // long. A query string stays part of it and must be in the route as well.
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);

    Response response;
    Framing framing;
    {
      // The answer is copied out under the lock, so sending and waiting do not hold up other
      // connections or the test.
      std::lock_guard lock(mutex_);
      ++counts_[path];
      bodies_[path] = request.substr(headerEnd + 4);
      if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
      // Route fills both maps together, so a path without a framing has no route either.
      if (auto it = framings_.find(path); it != framings_.end()) framing = it->second;
      else response = Response{404, "Not Found", {"missing"}, false, false};
    }
    if (response.silent) {
      std::unique_lock lock(mutex_);
      // Release also wakes this wait, but only the stop ends it.
      released_.wait(lock, [this] { return stopping_; });
      // Close takes the same mutex, which is not recursive, so it must be free before the call.
      lock.unlock();
      return Close(fd);
    }
    std::size_t total = 0;
    for (const auto& chunk : response.chunks) total += chunk.size();
    const std::string length = framing.unsized ? "" : "Content-Length: " + std::to_string(total) + "\r\n";
    const std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n" +
                             length + framing.headers + "Connection: close\r\n\r\n";
    if (!SendAll(fd, head)) return Close(fd);
    for (const auto& chunk : response.chunks) {
      if (response.gated) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return stopping_ || releasedChunks_ > 0; });
        if (stopping_) {
          lock.unlock();
          return Close(fd);
        }
        // Spends one release while the lock is still held, so two connections cannot use the same
        // one.
        --releasedChunks_;
      }
      if (!SendAll(fd, chunk)) return Close(fd);
    }
    Close(fd);
  }

  static bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
      // hung up into an error result instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  void Close(int fd) {
    std::lock_guard lock(mutex_);
    // The descriptor leaves the list before it is closed, under the same lock. Otherwise the
    // destructor could shut down a number the system had already given to something else.
    std::erase(clients_, fd);
    ::close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  int releasedChunks_ = 0;
  std::vector<int> clients_;
  std::vector<std::thread> connections_;
  std::map<std::string, Response> routes_;
  std::map<std::string, Framing> framings_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::string> bodies_;
};

}  // namespace engine::testing
