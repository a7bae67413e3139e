// The frame thread's share of the downloads: frames while eight transfers run
// (each routine fetching picture after picture from a local server that sends
// them in slow pieces), and how long a world takes to end with eight transfers
// that a silent server never answers.
#include <benchmark/benchmark.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/net/http.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_pictures.h"

namespace {

constexpr int kTransfers = 8;

using Clock = std::chrono::steady_clock;

struct Fetcher : engine::Component {
  std::string url;
  int pictures = 0;
  engine::Routine Fetch() {
    for (;;) {
      auto reply = world().service<net::Http>().get_picture(url);
      co_await net::arrived(reply);
      if (!reply->failed()) ++pictures;
    }
  }
};

void frame_while_eight_transfers_run(benchmark::State& state) {
  testing_support::LocalHttpServer server;
  const std::string picture = testing_support::png_bytes(256, 256);
  server.server.Get("/slow.png", [&picture](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("image/png", [&picture](std::size_t, httplib::DataSink& sink) {
      const std::size_t piece = picture.size() / 8 + 1;
      for (std::size_t at = 0; at < picture.size(); at += piece) {
        sink.write(picture.data() + at, std::min(piece, picture.size() - at));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      sink.done();
      return true;
    });
  });
  server.server.new_task_queue = [] { return new httplib::ThreadPool(kTransfers); };
  server.start();

  engine::World world;
  std::vector<Fetcher*> fetchers;
  for (int i = 0; i < kTransfers; ++i) {
    Fetcher& f = world.create_object("Fetcher").add<Fetcher>();
    f.url = server.url("/slow.png");
    f.start_routine(f.Fetch());
    fetchers.push_back(&f);
  }
  double worst = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    world.step(1.0 / 60);
    worst = std::max(worst, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    // The frame's own pause, as a paced loop would take it, so the transfers advance between frames.
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    state.ResumeTiming();
  }
  int pictures = 0;
  for (const Fetcher* f : fetchers) pictures += f->pictures;
  state.counters["worst_frame_us"] = worst;
  state.counters["pictures"] = pictures;
}
BENCHMARK(frame_while_eight_transfers_run)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void end_world_with_eight_unanswered_transfers(benchmark::State& state) {
  testing_support::SilentServer silent;
  for (auto _ : state) {
    auto world = std::make_unique<engine::World>();
    for (int i = 0; i < kTransfers; ++i) world->service<net::Http>().get_text(silent.url("/never"));
    pollfd waiting{silent.fd(), POLLIN, 0};
    poll(&waiting, 1, 1000);
    world->step(1.0 / 60);
    const auto start = Clock::now();
    world.reset();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(end_world_with_eight_unanswered_transfers)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
