// libcurl, libpng and libjpeg are opened at their first use: where one cannot
// be had the game goes on without it. A download then fails on a later frame
// like any other failed download, and the first one says why in one error line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/curl_library.h"
#include "platform/net/http.h"
#include "platform/net/picture_libraries.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/temp_folder.h"

namespace {

// A loader's answer for a file: whether it gave the functions, and its error.
struct Answer {
  // Untyped, because each loader has its own table of functions and the tests here ask only
  // whether there is one.
  const void* library = nullptr;
  // Points at the loader's own string and not at a copy, so that two answers can be compared by
  // address.
  const std::string* error = nullptr;
};

// Relies on the loader returning a reference to a result that lives on; with a result returned by
// value the error pointer would dangle.
template <class Load>
Answer answer_of(Load load, const std::string& file) {
  const auto& loaded = load(file);
  return {loaded.library, &loaded.error};
}

struct UnusableLibrary {
  std::string name;
  // A plain function pointer, so the three wrappers below can stand in one list of cases although
  // their loaders return different types.
  Answer (*load)(const std::string& file);
  std::string content;  // what the file holds; empty: there is no file
};

Answer curl_answer(const std::string& file) { return answer_of(net::load_curl, file); }
Answer png_answer(const std::string& file) { return answer_of(net::load_png, file); }
Answer jpeg_answer(const std::string& file) { return answer_of(net::load_jpeg, file); }

// Must not be empty, since empty content means that no file is written.
constexpr const char* kNotALibrary = "this is no shared object\n";

class LibraryUnusable : public ::testing::TestWithParam<UnusableLibrary> {
 protected:
  LibraryUnusable() {
    // For the "Missing" cases the folder stays empty, and the path asked for leads to nothing.
    if (!GetParam().content.empty()) folder.write("library.so", GetParam().content);
  }
  testing_support::TempFolder folder;
};

TEST_P(LibraryUnusable, GivesNoFunctionsAndSaysWhyTheSameEachTime) {
  const std::string file = folder.file("library.so");
  const Answer first = GetParam().load(file);
  EXPECT_EQ(first.library, nullptr);
  EXPECT_NE(first.error->find(file), std::string::npos) << *first.error;
  const Answer again = GetParam().load(file);
  // Equal addresses, not just equal words: the second call must hand back the stored result of the
  // first.
  EXPECT_EQ(again.error, first.error) << "the file was tried a second time";
}

INSTANTIATE_TEST_SUITE_P(Files, LibraryUnusable,
                         ::testing::Values(UnusableLibrary{"CurlMissing", curl_answer, ""},
                                           UnusableLibrary{"CurlNotALibrary", curl_answer, kNotALibrary},
                                           UnusableLibrary{"PngMissing", png_answer, ""},
                                           UnusableLibrary{"PngNotALibrary", png_answer, kNotALibrary},
                                           UnusableLibrary{"JpegMissing", jpeg_answer, ""},
                                           UnusableLibrary{"JpegNotALibrary", jpeg_answer, kNotALibrary}),
                         testing_support::CaseName{});

// Called without a file, the loader takes the installed library. The calls go through the loaded
// table, so a wrong entry would show here; setting an address sends nothing yet.
TEST(CurlLibrary, TheInstalledOneIsOpenedWithEveryFunction) {
  const net::CurlLoading& curl = net::load_curl();
  ASSERT_NE(curl.library, nullptr) << curl.error;
  CURL* easy = curl.library->easy_init();
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(curl.library->easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
  curl.library->easy_cleanup(easy);
  CURLM* multi = curl.library->multi_init();
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(curl.library->multi_wakeup(multi), CURLM_OK);
  EXPECT_EQ(curl.library->multi_cleanup(multi), CURLM_OK);
}

TEST(HttpWithoutCurl, EveryRequestFailsOnALaterFrameAndTheFirstSaysWhyOnce) {
  testing_support::TempFolder folder;
  testing_support::Harness h;
  net::Http& http = h.world.service<net::Http>();
  // The file is named before the first request, because the library is opened at its first use.
  // The folder is empty, so opening must fail.
  http.set_curl_library_file(folder.file("libcurl.so.4"));
  const std::vector<std::shared_ptr<net::HttpReply>> replies{http.get_text("http://127.0.0.1:9/a.txt"),
                                                             http.get_picture("http://127.0.0.1:9/b.png"),
                                                             http.get_text("http://127.0.0.1:9/c.txt")};
  for (const auto& reply : replies) EXPECT_FALSE(reply->done);
  // A single step has to finish all three replies, as no transfer ever starts.
  h.step();
  for (const auto& reply : replies) {
    EXPECT_TRUE(reply->done);
    EXPECT_NE(reply->error.find("libcurl cannot be loaded"), std::string::npos) << reply->error;
    // Status 0 means that no server has answered.
    EXPECT_EQ(reply->status, 0);
  }
  const std::vector<engine::TraceEvent> events = h.events("http");
  ASSERT_EQ(events.size(), replies.size());
  for (const engine::TraceEvent& event : events) EXPECT_EQ(event.text("error"), replies[0]->error);
  // Three requests fail, yet one error line is logged: the later ones carry the same error in
  // their reply and event only.
  EXPECT_EQ(h.count_log(engine::LogLevel::error), 1);
  EXPECT_TRUE(h.logged("Downloads are off: libcurl cannot be loaded"));
}

}  // namespace
