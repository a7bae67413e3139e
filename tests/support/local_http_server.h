// Real HTTP servers for the download tests, on 127.0.0.1 and a port the system
// picks: LocalHttpServer answers with cpp-httplib (routes are added before
// start()) and counts the requests per path; SilentServer accepts connections
// and never answers; closed_port_address() is an address where nothing listens.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

class LocalHttpServer {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  LocalHttpServer() {
    port_ = server.bind_to_any_port(kHost);
    server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
      std::lock_guard lock(mutex_);
      ++requests_[request.path];
    });
  }
  ~LocalHttpServer() {
    server.stop();
    if (thread_.joinable()) thread_.join();
  }

  void start() {
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // Bounded: the socket is bound already, so the loop only waits for the thread to take it.
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::string url(const std::string& path) const { return "http://" + std::string(kHost) + ":" + std::to_string(port_) + path; }
  int requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    return requests_[path];
  }
  int port() const { return port_; }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, int> requests_;
};

inline sockaddr_in loopback_any_port() {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  return address;
}

inline int bound_port(int fd) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Takes connections into its backlog and never reads or writes.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback_any_port();
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 16);
    port_ = bound_port(fd_);
  }
  ~SilentServer() { close(fd_); }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port that was bound and closed again: connecting there is refused at once.
inline std::string closed_port_address(const std::string& path) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback_any_port();
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  const int port = bound_port(fd);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace testing_support
