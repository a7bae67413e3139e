// The HTTP client against real servers on 127.0.0.1: replies arrive on the frame
// thread on a later frame, with an "http" trace event each, and every limit holds.
#include "platform/net/http.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/platform/net/decode_gate.h"
#include "tests/platform/net/jpeg_pictures.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_pictures.h"

namespace {

using testing_support::LocalHttpServer;

// Frames stepped at the fixed time step, with a short real pause between them so
// the background thread can work; bounded, so a reply that never comes fails the test.
constexpr int kMaxFrames = 5000;

// One server and one world are shared by the cases below. The constructor fills the server's
// routes and starts it, then sets limits small enough for short bodies to break them. A case then
// asks for an address, steps frames with wait_for and looks at both the reply and its trace event.
class HttpTest : public ::testing::Test {
 protected:
  HttpTest() {
    server.server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello from the studio\n", "text/plain");
    });
    server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("the server tripped", "text/plain");
    });
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html><body>Not Found</body></html>", "text/html");
    });
    // An error answer whose body is a good picture all the same.
    server.server.Get("/unavailable.png", [](const httplib::Request&, httplib::Response& res) {
      // The body would decode to an 8 by 6 picture, so a reply without a picture shows that the
      // status alone made the download fail.
      res.status = 503;
      res.set_content(testing_support::png_bytes(8, 6), "image/png");
    });
    // The answer carries no Location header, so there is nothing to follow and the 302 itself is
    // the final status.
    server.server.Get("/moved-nowhere", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_content("moved", "text/plain");
    });
    server.server.Get("/to-text", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    // The redirect leaves http for another scheme; the refusal cases expect the download to fail
    // and its error to name that scheme.
    server.server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1/secret.txt");
    });
    server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    // 5000 bytes is over the 2000 set below for texts, but far under the 1 << 20 that one test
    // raises the limit to.
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    // Without a length up front: the limit must hold while the body streams in.
    server.server.Get("/big-stream", [](const httplib::Request&, httplib::Response& res) {
      // Five pieces of 1000 bytes go out, so the third one passes the limit of 2000. Calling
      // done() ends the body, and returning true tells httplib that the provider did not abort.
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string piece(1000, 'y');
        for (int i = 0; i < 5; ++i) sink.write(piece.data(), piece.size());
        sink.done();
        return true;
      });
    });
    server.server.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(testing_support::png_bytes(8, 6), "image/png");
    });
    server.server.Get("/picture.jpg", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(testing_support::jpeg_bytes(10, 4), "image/jpeg");
    });
    server.server.Get("/cut.jpg", [](const httplib::Request&, httplib::Response& res) {
      // The cut removes half of the scan's data and leaves the header whole, so the size can be
      // read and the damage shows first while the pixels are decoded.
      res.set_content(testing_support::jpeg_cut_in_scan(testing_support::striped_jpeg(64, 48), 1), "image/jpeg");
    });
    server.server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(testing_support::png_bytes(300, 300), "image/png");
    });
    // The routes are all in place before the server starts, so no request can meet a half-filled
    // table.
    server.start();
    net::HttpLimits limits;
    // The 5000-byte texts break the first limit. The 300 by 300 picture has 90000 pixels and
    // breaks the second, while 8 by 6, 10 by 4 and 64 by 48 (3072 pixels) stay below it.
    limits.max_text_bytes = 2000;
    limits.max_picture_pixels = 10000;
    http().set_limits(limits);
  }

  net::Http& http() { return h.world.service<net::Http>(); }

  // One frame and a short real pause, for tests that wait for something other than a reply, such
  // as a decode reaching the gate.
  void step_and_pause() {
    h.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Steps frames until the reply is there; the number of frames it took.
  int wait_for(const std::shared_ptr<net::HttpReply>& reply) {
    // A reply that is already done costs no frame and gives 0, so a result of 1 or more proves
    // that the reply was not there when the wait began.
    int frames = 0;
    while (!reply->done && frames < kMaxFrames) {
      h.step();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A plain expectation marks the test as failed but lets it go on, so the caller may still look
    // at a reply that is not done.
    EXPECT_TRUE(reply->done) << "no reply after " << frames << " frames";
    return frames;
  }

  // Finds the first event whose address equals the one asked for, and gives a copy of it. After a
  // redirect the address to look for is still the one the test passed in, not the target.
  std::optional<engine::TraceEvent> http_event(const std::string& url) const {
    for (const auto& e : h.events("http"))
      if (e.text("url") == url) return e;
    return std::nullopt;
  }

  // Declared before the harness and therefore destroyed after it: the world and its client end
  // while the server is still there.
  LocalHttpServer server;
  testing_support::Harness h;
};

TEST_F(HttpTest, ATextArrivesOnALaterFrameWithItsTraceEvent) {
  auto reply = http().get_text(server.url("/text"));
  EXPECT_FALSE(reply->done) << "never within the asking call";
  // At least one frame had to be stepped, which together with the check above shows that the reply
  // came on a later frame.
  EXPECT_GE(wait_for(reply), 1);
  EXPECT_FALSE(reply->failed()) << reply->error;
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->text, "hello from the studio\n");
  const auto event = http_event(server.url("/text"));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->number("status"), 200);
  // The text has 21 characters and a line feed, so 22 bytes.
  EXPECT_EQ(event->number("bytes"), 22);
  EXPECT_EQ(event->text("error"), "");
}

struct StatusCase {
  const char* name;
  const char* path;
  // Chooses get_picture over get_text, so that one path can be tried both ways.
  bool picture;
  long status;
};

// GoogleTest finds this by the type's namespace and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

// HttpTest is already a test class, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class HttpStatusTest : public HttpTest, public ::testing::WithParamInterface<StatusCase> {};

// Only a 2xx answer is content: the error page's body reaches nobody, and the
// trace still shows the status the server gave.
TEST_P(HttpStatusTest, AnAnswerOutside2xxIsAFailedDownloadWithItsStatus) {
  const StatusCase& c = GetParam();
  const std::string url = server.url(c.path);
  auto reply = c.picture ? http().get_picture(url) : http().get_text(url);
  wait_for(reply);
  EXPECT_TRUE(reply->failed());
  EXPECT_EQ(reply->status, c.status);
  // For /broken the error has to contain "status 500".
  EXPECT_NE(reply->error.find("status " + std::to_string(c.status)), std::string::npos) << reply->error;
  EXPECT_EQ(reply->text, "");
  EXPECT_TRUE(reply->picture.empty());
  const auto event = http_event(url);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->number("status"), c.status);
  // The reply and the trace must give the same words, so that a failure read in the trace can be
  // matched to what the game saw.
  EXPECT_EQ(event->text("error"), reply->error);
}

INSTANTIATE_TEST_SUITE_P(Answers, HttpStatusTest,
                         ::testing::Values(StatusCase{"ServerErrorText", "/broken", false, 500},
                                           StatusCase{"NotFoundPage", "/missing", false, 404},
                                           StatusCase{"NotFoundPageAsAPicture", "/missing", true, 404},
                                           StatusCase{"UnavailableWithAPictureBody", "/unavailable.png", true, 503},
                                           StatusCase{"RedirectWithoutAnAddress", "/moved-nowhere", false, 302}),
                         testing_support::CaseName());

TEST_F(HttpTest, ARedirectWithinHttpIsFollowed) {
  auto reply = http().get_text(server.url("/to-text"));
  wait_for(reply);
  EXPECT_FALSE(reply->failed()) << reply->error;
  EXPECT_EQ(reply->text, "hello from the studio\n");
}

struct Refusal {
  const char* name;
  // A std::string and not a plain pointer, because one case builds its path of 3001 characters at
  // run time.
  std::string path;       // on the test server; empty: `address` as it stands
  std::string address;
  const char* error_has;  // a piece of the reason
};

class HttpRefusalTest : public HttpTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HttpRefusalTest, FailsWithAReasonAndATraceEvent) {
  const Refusal& r = GetParam();
  // A path gets the test server's address put before it; an address of another scheme or another
  // port is used unchanged.
  const std::string url = r.path.empty() ? r.address : server.url(r.path);
  auto reply = http().get_text(url);
  wait_for(reply);
  EXPECT_TRUE(reply->failed());
  EXPECT_NE(reply->error.find(r.error_has), std::string::npos) << reply->error;
  EXPECT_EQ(reply->text, "");
  const auto event = http_event(url);
  // Addresses that are refused for their scheme or their length must leave an event too, not just
  // those that reached a server.
  ASSERT_TRUE(event);
  EXPECT_EQ(event->text("error"), reply->error);
}

// The long path alone has 3001 bytes and so passes 2048 whatever the server's address adds.
// "onnect" leaves out the first letter so that the check holds for both "Connect" and "connect".
INSTANTIATE_TEST_SUITE_P(
    Requests, HttpRefusalTest,
    ::testing::Values(Refusal{"RedirectToFtp", "/to-ftp", "", "ftp"},
                      Refusal{"RedirectToAFile", "/to-file", "", "file"},
                      Refusal{"BodyOverTheLimit", "/big", "", "over the limit of 2000 bytes"},
                      Refusal{"StreamedBodyOverTheLimit", "/big-stream", "", "over the limit of 2000 bytes"},
                      Refusal{"FileAddress", "", "file:///etc/passwd", "not an http or https address"},
                      Refusal{"FtpAddress", "", "ftp://127.0.0.1/x", "not an http or https address"},
                      Refusal{"AddressOverTheLimit", "/" + std::string(3000, 'a'), "", "longer than 2048 bytes"},
                      Refusal{"NoServer", "", testing_support::closed_port_address("/text"), "onnect"}),
    testing_support::CaseName());

TEST_F(HttpTest, PngAndJpegPicturesArriveDecoded) {
  // Both requests are started before either is waited for. If the second reply arrives during the
  // first wait, the second wait returns at once.
  auto png = http().get_picture(server.url("/picture.png"));
  auto jpeg = http().get_picture(server.url("/picture.jpg"));
  wait_for(png);
  wait_for(jpeg);
  ASSERT_FALSE(png->failed()) << png->error;
  EXPECT_EQ(png->picture.width, 8);
  EXPECT_EQ(png->picture.height, 6);
  ASSERT_FALSE(jpeg->failed()) << jpeg->error;
  EXPECT_EQ(jpeg->picture.width, 10);
  // 10 by 4 pixels of four bytes each make 160 bytes; the JPEG has no alpha of its own, so the
  // decoder has to add the fourth byte.
  EXPECT_EQ(jpeg->picture.rgba.size(), 10u * 4u * 4u);
}

TEST_F(HttpTest, APictureThatCannotBeDecodedIsAFailedDownload) {
  // The text downloads well within its limits and fails because its bytes are no picture; the
  // other is a good PNG whose 90000 pixels are over the fixture's 10000.
  auto text = http().get_picture(server.url("/text"));
  auto huge = http().get_picture(server.url("/huge.png"));
  wait_for(text);
  wait_for(huge);
  EXPECT_TRUE(text->failed());
  EXPECT_TRUE(text->picture.empty());
  EXPECT_TRUE(huge->failed());
  EXPECT_NE(huge->error.find("pixels"), std::string::npos) << huge->error;
}

TEST_F(HttpTest, PicturesHaveTheirOwnSmallerSizeLimit) {
  // Starts from the limits in force, so the fixture's other values stay as they are.
  net::HttpLimits limits = http().limits();
  // With room for 1 MiB of text the 5000 bytes pass, while the picture must still stop at 100
  // bytes: each kind of request is held to its own limit.
  limits.max_text_bytes = 1 << 20;
  limits.max_picture_bytes = 100;
  http().set_limits(limits);
  auto text = http().get_text(server.url("/big"));
  auto picture = http().get_picture(server.url("/huge.png"));
  wait_for(text);
  wait_for(picture);
  EXPECT_FALSE(text->failed()) << text->error;
  EXPECT_NE(picture->error.find("over the limit of 100 bytes"), std::string::npos) << picture->error;
}

TEST_F(HttpTest, AServerThatNeverAnswersEndsAtTheTimeOutWhileFramesGoOn) {
  testing_support::SilentServer silent;
  net::HttpLimits limits = http().limits();
  // Each frame sleeps for at least 1 ms, so roughly 300 frames at most fit into this time. Asking
  // for more than 20 leaves room for a slow machine.
  limits.total_timeout = std::chrono::milliseconds(300);
  http().set_limits(limits);
  auto reply = http().get_text(silent.url("/status"));
  const int frames = wait_for(reply);
  EXPECT_TRUE(reply->failed());
  EXPECT_NE(reply->error.find("timed out"), std::string::npos) << reply->error;
  // Waiting blocked no frame: the frames went on, one after the other, meanwhile.
  EXPECT_GT(frames, 20);
  // Nothing but wait_for has stepped this world, so its frame counter must equal the number of
  // frames counted there.
  EXPECT_EQ(h.world.time().frame, static_cast<std::uint64_t>(frames));
}

TEST_F(HttpTest, SeveralTransfersRunSideBySide) {
  testing_support::SilentServer silent;
  net::HttpLimits limits = http().limits();
  // Long enough that the stuck request should still be pending when the quick one is done; with
  // the 300 ms of the test above it might have timed out by then.
  limits.total_timeout = std::chrono::milliseconds(20000);
  http().set_limits(limits);
  auto stuck = http().get_text(silent.url("/slow"));
  auto quick = http().get_text(server.url("/text"));
  wait_for(quick);
  EXPECT_FALSE(quick->failed()) << quick->error;
  EXPECT_FALSE(stuck->done) << "the silent server has not answered";
}

TEST_F(HttpTest, AReplyNobodyWaitsForAnyMoreIsStillTraced) {
  const std::string url = server.url("/text");
  // The returned reply is dropped at once, so the trace is the one place where the end of this
  // download can be seen.
  http().get_text(url);
  for (int i = 0; i < kMaxFrames && !http_event(url); ++i) {
    h.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(http_event(url));
  EXPECT_EQ(http_event(url)->number("status"), 200);
}

TEST_F(HttpTest, APictureWhoseDecodeIsHeldUpDelaysNoOtherDownload) {
  auto gate = std::make_shared<testing_support::DecodeGate>();
  // Set before the first request, so every picture in this test goes through the gate.
  http().set_picture_decoder(testing_support::DecodeGate::held_decoder(gate));
  auto picture = http().get_picture(server.url("/picture.png"));
  // The other downloads are asked for only when the decode is known to be at the gate; otherwise
  // the text might arrive before anything was held up.
  ASSERT_TRUE(gate->wait_until_reached(kMaxFrames, [&] { step_and_pause(); }));
  auto text = http().get_text(server.url("/text"));
  auto second_picture = http().get_picture(server.url("/picture.jpg"));
  wait_for(text);
  EXPECT_FALSE(text->failed()) << text->error;
  EXPECT_FALSE(picture->done) << "its decode is still held up";
  gate->open();
  wait_for(picture);
  // The second picture uses the same gate, so waiting for it before open() would stall. Once
  // opened the gate stays open, and the second decode passes straight through.
  wait_for(second_picture);
  EXPECT_FALSE(picture->failed()) << picture->error;
  EXPECT_FALSE(second_picture->failed()) << second_picture->error;
}

TEST_F(HttpTest, AWarningOfTheJpegLibraryFailsThePictureWithItsMessage) {
  auto reply = http().get_picture(server.url("/cut.jpg"));
  wait_for(reply);
  EXPECT_TRUE(reply->failed());
  // The transfer itself went well, so the status stays 200 although the reply has failed: the
  // failure comes from decoding.
  EXPECT_EQ(reply->status, 200);
  EXPECT_NE(reply->error.find("Premature end of JPEG file"), std::string::npos) << reply->error;
  EXPECT_TRUE(reply->picture.empty());
}

// The world's end returns while a picture is being decoded: a decode cannot be
// stopped midway, so it is left to finish by itself, reported to nobody.
TEST(HttpShutdown, EndingTheWorldDoesNotWaitForADecode) {
  // The server and the gate are declared outside the inner block, so both outlive the world that
  // ends with it.
  LocalHttpServer server;
  server.server.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(testing_support::png_bytes(8, 6), "image/png");
  });
  server.start();
  auto gate = std::make_shared<testing_support::DecodeGate>();
  {
    testing_support::Harness h;
    h.world.service<net::Http>().set_picture_decoder(testing_support::DecodeGate::held_decoder(gate));
    auto reply = h.world.service<net::Http>().get_picture(server.url("/picture.png"));
    // The world has to end during a decode. Without this wait it could end before the decode
    // began, and the test would show nothing.
    ASSERT_TRUE(gate->wait_until_reached(kMaxFrames, [&] {
      h.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
  }
  // The gate is still shut here, so an end that waited for the decode would return only after the
  // gate gave up at 30 seconds, and left() would then be true.
  EXPECT_FALSE(gate->left()) << "the end waited for the decode";
  gate->open();
}

// The world's end cancels what still runs: the connection is closed at once, not
// at the time-out of a minute, and no completion is left to run.
TEST(HttpShutdown, EndingTheWorldClosesAPendingConnection) {
  testing_support::SilentServer silent;
  {
    testing_support::Harness h;
    net::HttpLimits limits;
    limits.total_timeout = std::chrono::milliseconds(60000);
    h.world.service<net::Http>().set_limits(limits);
    auto reply = h.world.service<net::Http>().get_text(silent.url("/never"));
    pollfd waiting{silent.fd(), POLLIN, 0};
    // A listening socket becomes readable when a connection waits in its queue. The system
    // completes the connection without accept(), so the client counts as connected here.
    ASSERT_EQ(poll(&waiting, 1, 5000), 1) << "the client connected";
    h.step();
  }
  // Accepted only after the world has ended: the connection stays in the queue even when the
  // client has closed its side.
  const int connection = accept(silent.fd(), nullptr, nullptr);
  ASSERT_GE(connection, 0);
  timeval wait{5, 0};
  // Without this bound a connection left open would hang the test in recv; with it recv gives -1
  // after 5 seconds, far sooner than the client's own 60.
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  char buffer[4096];
  ssize_t got = 0;
  // Reads past the request the client may have sent. The loop ends with 0 when the client closed
  // the connection in order, and with -1 on a time-out or an error.
  while ((got = recv(connection, buffer, sizeof buffer, 0)) > 0) {
  }
  EXPECT_EQ(got, 0) << "the client closed the connection";
  close(connection);
}

}  // namespace
