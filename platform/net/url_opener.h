// Opening a web address on the player's device. Only http and https addresses
// without control characters are handed on; the desktop's opener is started
// directly, never through a shell. Every request is published as a "url" trace
// event, and tests replace the opener with one that records.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/service.h"

namespace engine {
class World;
}

namespace net {

// An http or https address with a host and no control characters or spaces.
bool is_openable_url(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when something was started to show the page.
  virtual bool open(const std::string& url) = 0;
};

// Starts `xdg-open URL` when there is a display to show it on.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

// For headless runs: nothing is started, the request is only reported.
class ReportOnlyUrlOpener : public UrlOpener {
 public:
  bool open(const std::string&) override { return false; }
};

// The world's URL opener (a frame service, so every part of the game reaches the
// same one): refuses what is not openable, passes the rest to the current opener.
// It starts out reporting only, so tests and headless runs never start a browser;
// a windowed front end sets a DesktopUrlOpener.
class UrlOpening : public engine::Service {
 public:
  explicit UrlOpening(engine::World& world);

  // True when the address was opened.
  bool open(const std::string& url);
  void set_opener(std::unique_ptr<UrlOpener> opener);

 private:
  engine::World& world_;
  std::unique_ptr<UrlOpener> opener_;
};

}  // namespace net
