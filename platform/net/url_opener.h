// Opening a web address on the player's device. Only short http and https
// addresses without control or text-direction characters are handed on (a
// direction override makes an address read as another one); the desktop's opener is started
// directly, never through a shell, and the browser opens a tab of its own. Every
// request is published as a "url" trace event, and tests replace the opener with
// one that records.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>


namespace engine {
class World;
}

namespace net {

inline constexpr std::size_t kMaxUrlBytes = 2048;

// Why `url` may not be opened or fetched, or nothing when it may: it must be an
// http or https address with a host, of at most kMaxUrlBytes bytes, in well-formed
// UTF-8 without spaces, control characters (C0, DEL, C1, line separators) or
// characters that change the direction of the text.
std::optional<std::string_view> why_not_openable(std::string_view url);
inline bool is_openable_url(std::string_view url) { return !why_not_openable(url); }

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

// Opens the page in a new tab of the player's browser, cut off from the game's
// page (no opener, no referrer), so that it cannot reach back into the game.
class BrowserUrlOpener : public UrlOpener {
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
// a windowed front end sets a DesktopUrlOpener, the page a BrowserUrlOpener.
class UrlOpening {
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
