/*
 * Checks which addresses may be opened and what becomes of a request to open one. Tables of
 * addresses feed a single parameterised check of net::is_openable_url, and a separate test pins
 * the refusal wording of net::why_not_openable. The net::UrlOpening tests run the service in a
 * Harness world, with a recording opener or with none set, then read back the "url" events it
 * traced. The desktop opener tests change the process environment around one call and put it back
 * before asserting.
 */
#include "platform/net/url_opener.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/harness.h"

using testing_support::Harness;

namespace {

struct UrlCase {
  std::string url;
  bool openable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase. PrintToString escapes control characters, which keeps a case holding \n or \x7f
// readable on one line.
void PrintTo(const UrlCase& c, std::ostream* out) { *out << testing::PrintToString(c.url); }

class OpenableUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenableUrls, OnlyWebAddressesWithoutControlCharactersPass) {
  EXPECT_EQ(net::is_openable_url(GetParam().url), GetParam().openable) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenableUrls,
    ::testing::Values(UrlCase{"https://play.google.com/store/apps/details?id=a.b", true},
                      UrlCase{"http://example.org", true}, UrlCase{"HTTPS://EXAMPLE.ORG/x", true},
                      UrlCase{"ftp://example.org", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"https://", false},
                      UrlCase{"https:///path", false}, UrlCase{"example.org", false}, UrlCase{"", false},
                      UrlCase{"https://example.org/a b", false}, UrlCase{"https://example.org/\n", false},
                      UrlCase{"https://example.org/\x7f", false}, UrlCase{"https://exa\tmple.org", false},
                      UrlCase{" https://example.org", false}, UrlCase{"-https://example.org", false}));

// An address of `bytes` bytes in all.
std::string address_of_length(std::size_t bytes) {
  // The start is 20 bytes long, so a request for 3000 bytes appends 2980 letters. `bytes` must not
  // be below 20, as the unsigned subtraction would wrap to a huge count.
  const std::string start = "https://example.org/";
  return start + std::string(bytes - start.size(), 'a');
}

// The character (in UTF-8) inside an address that reads well without it.
UrlCase holding(const char* character, bool openable) {
  // With U+202E in front, "gpj.exe" is displayed as "exe.jpg", which is how a direction character
  // disguises the ending.
  return {std::string("https://example.org/") + character + "gpj.exe", openable};
}

// The limit is inclusive: an address of exactly kMaxUrlBytes passes and one byte more is refused.
INSTANTIATE_TEST_SUITE_P(
    LongAddresses, OpenableUrls,
    ::testing::Values(UrlCase{address_of_length(net::kMaxUrlBytes), true},
                      UrlCase{address_of_length(net::kMaxUrlBytes + 1), false},
                      UrlCase{address_of_length(100 * 1000), false}));

// The direction marks, embeddings, overrides and isolates make an address read
// as another; C1 controls and line separators break a line as \n does.
INSTANTIATE_TEST_SUITE_P(
    HiddenCharacters, OpenableUrls,
    ::testing::Values(holding("\u202a", false), holding("\u202b", false), holding("\u202c", false),
                      holding("\u202d", false), holding("\u202e", false), holding("\u2066", false),
                      holding("\u2067", false), holding("\u2068", false), holding("\u2069", false),
                      holding("\u200e", false), holding("\u200f", false), holding("\u061c", false),
                      holding("\u0085", false), holding("\u009b", false), holding("\u2028", false),
                      holding("\u2029", false), holding("\u00e9", true), holding("\u2019", true)));

// Bytes that are no UTF-8 character, among them a control character written long.
INSTANTIATE_TEST_SUITE_P(
    MalformedText, OpenableUrls,
    ::testing::Values(holding("\x80", false), holding("\xc0\x8a", false), holding("\xe2\x80", false),
                      holding("\xed\xa0\x80", false), holding("\xf4\x90\x80\x80", false), holding("\xff", false),
                      holding("\xf0\x9f\x8e\xa8", true)));

TEST(UrlRefusal, SaysWhy) {
  EXPECT_EQ(net::why_not_openable("https://example.org/games"), std::nullopt);
  EXPECT_EQ(net::why_not_openable("mailto:someone@example.org"), "not an http or https address");
  EXPECT_EQ(net::why_not_openable(address_of_length(3000)), "longer than 2048 bytes");
  // C0 8A is a line feed spread over two bytes (0 << 6 | 0x0A). The reason given is the malformed
  // encoding, not the control character.
  EXPECT_EQ(net::why_not_openable("https://example.org/\xc0\x8a"), "not well-formed UTF-8");
  EXPECT_EQ(net::why_not_openable("https://example.org/\u202egpj.exe"),
            "holds a space, a control character or a text-direction character");
}

// Stands in for a real opener and claims success for each address. It writes to a vector owned by
// the test, because the recorder itself is handed over to the service and can't be asked
// afterwards.
struct Recorder : net::UrlOpener {
  explicit Recorder(std::vector<std::string>& seen) : seen(seen) {}
  bool open(const std::string& url) override {
    seen.push_back(url);
    return true;
  }
  std::vector<std::string>& seen;
};

TEST(UrlOpening, HandsOpenableAddressesToTheOpenerAndTracesEveryRequest) {
  Harness h;
  std::vector<std::string> seen;
  auto& opening = h.world.service<net::UrlOpening>();
  opening.set_opener(std::make_unique<Recorder>(seen));
  EXPECT_TRUE(opening.open("https://example.org/games"));
  EXPECT_FALSE(opening.open("mailto:someone@example.org"));
  // The mailto address is turned down before the opener is called, so only the first request
  // arrives here.
  EXPECT_EQ(seen, std::vector<std::string>{"https://example.org/games"});
  const auto urls = h.events("url");
  // Refused requests are traced too, hence two events for one opened address. This is an ASSERT
  // because the lines below index into the list.
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0].text("url"), "https://example.org/games");
  EXPECT_TRUE(std::get<bool>(*urls[0].field("opened")));
  EXPECT_EQ(urls[1].text("url"), "mailto:someone@example.org");
  EXPECT_FALSE(std::get<bool>(*urls[1].field("opened")));
}

// No opener is set here, so even an openable address yields false, while its event is still traced
// with opened as false.
TEST(UrlOpening, StartsOutReportingOnly) {
  Harness h;
  EXPECT_FALSE(h.world.service<net::UrlOpening>().open("https://example.org"));
  ASSERT_EQ(h.events("url").size(), 1u);
  EXPECT_FALSE(std::get<bool>(*h.events("url")[0].field("opened")));
}

TEST(DesktopUrlOpener, WithoutADisplayNothingIsStarted) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // The values are copied because changing the environment may invalidate what getenv returned.
  // After that the pointers serve only to tell whether a variable was set.
  const std::string saved_display = display ? display : "";
  const std::string saved_wayland = wayland ? wayland : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  net::DesktopUrlOpener opener;
  const bool opened = opener.open("https://example.org");
  // Restored before the expectation, so that later tests in this process see the old environment.
  // A variable that was not set before simply stays unset.
  if (display) setenv("DISPLAY", saved_display.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", saved_wayland.c_str(), 1);
  EXPECT_FALSE(opened);
}

TEST(DesktopUrlOpener, AMissingOpenerProgramIsReportedAsNotOpened) {
  const char* path = std::getenv("PATH");
  const char* display = std::getenv("DISPLAY");
  const std::string saved_path = path ? path : "";
  const std::string saved_display = display ? display : "";
  setenv("PATH", "/nonexistent", 1);
  // A display is named so that the missing program, not a missing display as in the test above, is
  // what makes the call fail.
  setenv("DISPLAY", ":99", 1);
  net::DesktopUrlOpener opener;
  const bool opened = opener.open("https://example.org");
  setenv("PATH", saved_path.c_str(), 1);
  if (display) {
    setenv("DISPLAY", saved_display.c_str(), 1);
  } else {
    // This test set DISPLAY itself, so where there was none it must be removed again, or ":99"
    // would leak into later tests.
    unsetenv("DISPLAY");
  }
  EXPECT_FALSE(opened);
}

}  // namespace
