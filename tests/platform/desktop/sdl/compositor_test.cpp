#include "platform/desktop/sdl/compositor.h"

#include <functional>
#include <string>

#include "platform/frame/device_frame.h"
#include "platform/sdk/ad_sdks.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/platform/desktop/desktop_fixture.h"
#include "tests/support/case_name.h"

namespace {

using desktop_testing::DrawFixture;

// The world's frame now, recorded by `compositor`: whether it may look different from the last.
bool record(desktop::Compositor& compositor, engine::World& world) {
  frame::Frame frame;
  frame::device_frame(world, compositor.art_aspect(), frame);
  return compositor.record(frame);
}

// A compositor of its own on a software renderer of the fixture's screen size.
class CompositorTest : public DrawFixture {
 protected:
  CompositorTest() {
    folder.write("blue.svg", desktop_testing::solid_svg("#0000ff"));
    folder.write("red.svg", desktop_testing::solid_svg("#ff0000"));
    picture = &element("Picture", {0, 0}, {200, 100}).add<ui::Image>();
    picture->sprite = {"blue.svg", {100, 100}};
    auto pixels = std::make_shared<ui::PixelBuffer>(2, 2);
    pixels->rgba.assign(16, 255);
    raw = &element("Raw", {300, 0}, {50, 50}).add<ui::RawImage>();
    raw->texture.pixels = pixels;
    words = &element("Words", {0, 300}, {600, 100}).add<ui::Text>();
    words->text = "Pouch";
    words->font_size = 60;
  }
  // One fixed step of the world, then its frame recorded: whether it may look different from the last.
  bool frame() {
    h.step();
    return record(compositor, h.world);
  }
  // Frames until the picture is drawn from art rasterised at its size.
  void settle() {
    for (int i = 0; i < desktop::TextureCache::kSteadyFrames; ++i) frame();
  }

  desktop::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
  desktop::Compositor compositor{software.get(), art, fonts, true};
  ui::Image* picture = nullptr;
  ui::RawImage* raw = nullptr;
  ui::Text* words = nullptr;
};

TEST_F(CompositorTest, AFrameLikeTheLastIsUnchanged) {
  EXPECT_TRUE(frame()) << "the first frame is always drawn";
  settle();
  EXPECT_FALSE(frame());
  EXPECT_FALSE(frame());
}

// What a frame shows: the picture, the run-time pixels and the words.
struct Shown {
  ui::Image& picture;
  ui::RawImage& raw;
  ui::Text& words;
};

struct ChangeCase {
  const char* name;
  std::function<void(Shown&)> change;
};

class FrameChangeTest : public CompositorTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FrameChangeTest, ChangesTheFrame) {
  settle();
  ASSERT_FALSE(frame());
  Shown shown{*picture, *raw, *words};
  GetParam().change(shown);
  EXPECT_TRUE(frame());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameChangeTest,
    ::testing::Values(
        ChangeCase{"Tint", [](Shown& t) { t.picture.color = {1, 0.5f, 0.5f, 1}; }},
        ChangeCase{"Picture", [](Shown& t) { t.picture.sprite.asset = "red.svg"; }},
        ChangeCase{"Size", [](Shown& t) { t.picture.object().get<ui::RectTransform>()->size = {220, 100}; }},
        ChangeCase{"Place", [](Shown& t) { t.picture.object().get<ui::RectTransform>()->set_anchored_position({0, 10}); }},
        ChangeCase{"Hidden", [](Shown& t) { t.picture.object().set_active(false); }},
        ChangeCase{"Words", [](Shown& t) { t.words.text = "Patch"; }},
        ChangeCase{"WordColour", [](Shown& t) { t.words.color = {1, 0, 0, 1}; }},
        // The same texture, the same place: only its pixels are new.
        ChangeCase{"RunTimePixels", [](Shown& t) { ++t.raw.texture.pixels->revision; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositorTest, AnAdShownOverTheGameChangesTheFrame) {
  auto& sdks = h.world.service<sdk::AdSdks>();
  sdk::AdsProfile profile = sdk::profile_named("fill");
  for (auto& [format, plan] : profile.admob) plan.load_seconds = 0.1;
  sdks.configure(profile, "");
  sdks.set_player_closes_ads(true);
  settle();
  ASSERT_FALSE(frame());
  sdks.admob().load_interstitial("int", {}, [&sdks](const sdk::LoadResult<sdk::InterstitialAd>& r) {
    sdks.admob().run_in_next_frame([r] { r.ad->show(); });
  });
  h.run_for(0.2);
  ASSERT_TRUE(sdks.game_frozen());
  EXPECT_TRUE(frame());
}

}  // namespace

namespace {

// The same world drawn frame after frame by one renderer (each frame drawn only
// where it changed, over the kept layer) and whole by a fresh renderer.
class DamageTest : public DrawFixture {
 protected:
  DamageTest() {
    solid("Ground", {0, 0}, ui::Canvas::kReference, {0.2f, 0.4f, 0.6f, 1});
    for (int i = 0; i < 4; ++i) solid("Still" + std::to_string(i), {-600.0f + 300 * i, 300}, {200, 120}, {1, 1, 0, 0.5f});
    mover = &solid("Mover", {0, 0}, {120, 120}, {1, 0, 0, 1});
    cover = &solid("Cover", {0, -100}, {600, 80}, {0, 1, 0, 0.5f});
    words = &element("Words", {0, -300}, {600, 100}).add<ui::Text>();
    words->text = "Pouch";
    words->font_size = 60;
  }
  // Pixels that differ between `kept` and the frame drawn whole now by a fresh renderer.
  int differences(SDL_Surface* kept) {
    desktop::OffscreenRenderer fresh(art, fonts);
    SDL_Surface* whole = fresh.render(h.world);
    int differing = 0;
    for (int y = 0; y < 1080; y += 2)
      for (int x = 0; x < 1920; x += 2)
        differing += !near(desktop_testing::pixel_of(kept, x, y), desktop_testing::pixel_of(whole, x, y), 2);
    return differing;
  }

  ui::Image* mover = nullptr;
  ui::Image* cover = nullptr;
  ui::Text* words = nullptr;
};

TEST_F(DamageTest, FrameDrawnWhereItChangedLooksLikeOneDrawnWhole) {
  const int frames = desktop::Compositor::kLayerFrames * 3;
  for (int frame = 0; frame < frames; ++frame) {
    h.step();
    // The mover crosses the still ones beneath the cover; later the cover fades and the words change.
    mover->object().get<ui::RectTransform>()->set_anchored_position({-700.0f + 16 * frame, 300.0f - 4 * frame});
    if (frame == frames / 2) cover->color.a = 0.25f;
    if (frame == frames / 2 + 7) words->text = "Patch";
    if (frame == frames - 10) cover->object().set_active(false);
    ASSERT_EQ(differences(renderer.render(h.world)), 0) << "frame " << frame;
  }
}

TEST_F(DamageTest, FrameOverALayerMadeAgainLooksLikeOneDrawnWhole) {
  // A still picture beneath the mover changes once the layer holds it: the layer
  // is left, and made again from its old pixels where the picture changed. The
  // mover sweeps over the still ones again and again, showing the layer's pixels.
  ui::Image& still = *h.world.find("Still1")->get<ui::Image>();
  const int frames = desktop::Compositor::kLayerFrames * 9;
  for (int frame = 0; frame < frames; ++frame) {
    h.step();
    mover->object().get<ui::RectTransform>()->set_anchored_position({-700.0f + 20 * (frame % 70), 300});
    if (frame == desktop::Compositor::kLayerFrames * 3 + 5) still.color = {0, 0, 1, 0.5f};
    ASSERT_EQ(differences(renderer.render(h.world)), 0) << "frame " << frame;
  }
}

TEST_F(DamageTest, WhatAnOpaqueCardHidesIsLeftUndrawnYetTheFrameLooksLikeOneDrawnWhole) {
  // A card with rounded corners, opaque inside: copied scaled while it grows,
  // then at its own pixels, and at last faded. The mover passes beneath it, a
  // small striped badge beneath it grows across its edge, and a faded picture lies on it.
  folder.write("card.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\">"
               "<rect width=\"300\" height=\"200\" rx=\"40\" fill=\"#f0e0ff\"/></svg>");
  folder.write("stripes.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"60\" viewBox=\"0 0 60 60\">"
               "<rect width=\"60\" height=\"60\" fill=\"#203040\"/><rect x=\"5\" width=\"3\" height=\"60\" fill=\"#ffe040\"/>"
               "<rect y=\"29\" width=\"60\" height=\"3\" fill=\"#40ff80\"/><rect x=\"50\" y=\"5\" width=\"3\" height=\"50\" "
               "fill=\"#ff40e0\"/></svg>");
  ui::Image& badge = element("Badge", {-250, 250}, {60, 60}).add<ui::Image>();
  badge.sprite = {"stripes.svg", {60, 60}};
  ui::Image& card = element("Card", {-100, 250}, {300, 200}).add<ui::Image>();
  card.sprite = {"card.svg", {300, 200}};
  solid("OnTheCard", {-100, 250}, {100, 60}, {0, 0, 1, 0.5f});
  const int frames = desktop::Compositor::kLayerFrames * 3;
  for (int frame = 0; frame < frames; ++frame) {
    h.step();
    mover->object().get<ui::RectTransform>()->set_anchored_position({-500.0f + 9 * frame, 260});
    if (frame < 20) card.object().get<ui::RectTransform>()->size = {300.0f + 7 * frame, 200.0f + 3 * frame};
    badge.object().get<ui::RectTransform>()->size = {60.0f + 1.3f * static_cast<float>(frame % 40), 60};
    if (frame == 50) card.color.a = 0.9f;
    ASSERT_EQ(differences(renderer.render(h.world)), 0) << "frame " << frame;
  }
}

TEST_F(DamageTest, APanelSlidingOffTheScreenOverALayerLeavesNothingBehind) {
  // Once the still ones and a striped wall at the left edge are kept in a
  // layer, a tall panel slides out past that edge: the parts of the screen it
  // leaves are drawn again from the layer, stripes in place.
  folder.write("wall.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
               "<rect width=\"40\" height=\"40\" fill=\"#f0d0e0\"/><rect x=\"4\" width=\"6\" height=\"40\" fill=\"#a04070\"/>"
               "<rect x=\"24\" width=\"3\" height=\"40\" fill=\"#4070a0\"/></svg>");
  element("Wall", {-860, 0}, {200, 800}).add<ui::Image>().sprite = {"wall.svg", {40, 40}};
  ui::Image& panel = solid("Panel", {-700, 0}, {230, 1000}, {0.9f, 0.5f, 0.7f, 1});
  const int frames = desktop::Compositor::kLayerFrames * 4;
  for (int frame = 0; frame < frames; ++frame) {
    h.step();
    panel.object().get<ui::RectTransform>()->set_anchored_position({-700.0f - 8 * static_cast<float>(frame % 40), 0});
    ASSERT_EQ(differences(renderer.render(h.world)), 0) << "frame " << frame;
  }
}

// A target that keeps its pixels, as the software renderer's window surface
// does, and a screen that receives only the rectangles the compositor says it
// drew, as the display receives them from that surface.
class KeptTargetTest : public DamageTest {
 protected:
  KeptTargetTest() { SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE); }
  void frame() {
    record(compositor, h.world);
    compositor.play();
    SDL_RenderFlush(software.get());
    for (SDL_Rect rect : compositor.drawn_rects()) SDL_BlitSurface(target.get(), &rect, screen.get(), &rect);
  }
  long long drawn_area() const {
    long long total = 0;
    for (const SDL_Rect& rect : compositor.drawn_rects()) total += static_cast<long long>(rect.w) * rect.h;
    return total;
  }

  desktop::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
  desktop::Compositor compositor{software.get(), art, fonts, true};
};

TEST_F(KeptTargetTest, OnlyWhatChangedIsSentToTheScreenYetItShowsTheWholeFrame) {
  h.step();
  frame();
  EXPECT_EQ(drawn_area(), 1920LL * 1080) << "the first frame is drawn whole";
  for (int i = 1; i < desktop::Compositor::kLayerFrames * 2; ++i) {
    h.step();
    mover->object().get<ui::RectTransform>()->set_anchored_position({-700.0f + 20 * i, 0});
    frame();
    ASSERT_LT(drawn_area(), 1920LL * 1080 / 20) << "frame " << i;
    ASSERT_EQ(differences(screen.get()), 0) << "frame " << i;
  }
}

TEST_F(KeptTargetTest, ATargetWhosePixelsWereLostIsDrawnWholeOnceForgotten) {
  for (int i = 0; i < 3; ++i) {
    h.step();
    frame();
  }
  // A window surface made again (a resize) holds nothing of what was drawn on the one before.
  SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 0, 255, 255));
  compositor.forget_target();
  h.step();
  frame();
  EXPECT_EQ(drawn_area(), 1920LL * 1080);
  EXPECT_EQ(differences(target.get()), 0);
}

TEST_F(DamageTest, WindowFrameCopiedFromTheCanvasLooksLikeOneDrawnWhole) {
  // A window's back buffer holds nothing of the last frame: here it is magenta before each frame.
  desktop::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
  desktop::RendererPtr software(SDL_CreateSoftwareRenderer(target.get()));
  desktop::Compositor compositor(software.get(), art, fonts, false);
  for (int frame = 0; frame < desktop::Compositor::kLayerFrames * 2; ++frame) {
    h.step();
    mover->object().get<ui::RectTransform>()->set_anchored_position({-700.0f + 20 * frame, 0});
    record(compositor, h.world);
    SDL_SetRenderDrawColor(software.get(), 255, 0, 255, 255);
    SDL_RenderClear(software.get());
    compositor.play();
    SDL_RenderFlush(software.get());
    ASSERT_EQ(differences(target.get()), 0) << "frame " << frame;
  }
}

}  // namespace

namespace {

// One compositor on a software renderer of its own, 1920 x 1080.
struct Player {
  Player(desktop::ArtLibrary& art, desktop::FontLibrary& fonts, bool target_keeps_pixels, bool whole)
      : compositor(software.get(), art, fonts, target_keeps_pixels) {
    compositor.draw_whole_frames(whole);
  }
  void show(engine::World& world) {
    record(compositor, world);
    compositor.play();
    SDL_RenderFlush(software.get());
  }
  // Paints the whole target magenta, as a window's back buffer may hold anything.
  void scribble() {
    SDL_SetRenderDrawColor(software.get(), 255, 0, 255, 255);
    SDL_RenderClear(software.get());
    SDL_RenderFlush(software.get());
  }

  desktop::SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888)};
  desktop::RendererPtr software{SDL_CreateSoftwareRenderer(target.get())};
  desktop::Compositor compositor;
};

// Pixels that differ at all between two targets.
int exact_differences(SDL_Surface* a, SDL_Surface* b) {
  int differing = 0;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      const desktop_testing::Rgba p = desktop_testing::pixel_of(a, x, y);
      const desktop_testing::Rgba q = desktop_testing::pixel_of(b, x, y);
      differing += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return differing;
}

// The moving scene of DamageTest drawn by compositors that each get the same frames.
class WholeFramesTest : public DrawFixture {
 protected:
  WholeFramesTest() {
    folder.write("card.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\">"
                 "<rect width=\"300\" height=\"200\" rx=\"40\" fill=\"#f0e0ff\"/></svg>");
    solid("Ground", {0, 0}, ui::Canvas::kReference, {0.2f, 0.4f, 0.6f, 1});
    for (int i = 0; i < 4; ++i) solid("Still" + std::to_string(i), {-600.0f + 300 * i, 300}, {200, 120}, {1, 1, 0, 0.5f});
    card = &element("Card", {-100, 250}, {300, 200}).add<ui::Image>();
    card->sprite = {"card.svg", {300, 200}};
    mover = &solid("Mover", {0, 0}, {120, 120}, {1, 0, 0, 1});
    words = &element("Words", {0, -300}, {600, 100}).add<ui::Text>();
    words->text = "Pouch";
    words->font_size = 60;
  }
  // Frame `frame` of the scene: the mover crosses the card, the card grows then fades, the words change.
  void move(int frame) {
    mover->object().get<ui::RectTransform>()->set_anchored_position({-700.0f + 16 * frame, 300.0f - 4 * frame});
    if (frame < 20) card->object().get<ui::RectTransform>()->size = {300.0f + 7 * frame, 200.0f + 3 * frame};
    if (frame == 50) card->color.a = 0.9f;
    if (frame == 60) words->text = "Patch";
  }

  ui::Image* card = nullptr;
  ui::Image* mover = nullptr;
  ui::Text* words = nullptr;
};

struct WholeCase {
  const char* name;
  bool target_keeps_pixels;
};

class WholeFramesCaseTest : public WholeFramesTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(WholeFramesCaseTest, AFrameDrawnWhereItChangedIsTheFrameDrawnWhole) {
  Player damaged(art, fonts, GetParam().target_keeps_pixels, false);
  Player whole(art, fonts, GetParam().target_keeps_pixels, true);
  for (int frame = 0; frame < desktop::Compositor::kLayerFrames * 3; ++frame) {
    h.step();
    move(frame);
    if (!GetParam().target_keeps_pixels) {
      damaged.scribble();
      whole.scribble();
    }
    damaged.show(h.world);
    whole.show(h.world);
    ASSERT_EQ(exact_differences(damaged.target.get(), whole.target.get()), 0) << "frame " << frame;
  }
}

TEST_P(WholeFramesCaseTest, DrawingWholeFramesLeavesNothingOfWhatTheTargetHeld) {
  Player whole(art, fonts, GetParam().target_keeps_pixels, true);
  Player reference(art, fonts, GetParam().target_keeps_pixels, true);
  h.step();
  whole.show(h.world);
  // The same frame again over a target that no longer shows it.
  whole.scribble();
  whole.show(h.world);
  reference.show(h.world);
  reference.show(h.world);
  EXPECT_EQ(exact_differences(whole.target.get(), reference.target.get()), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, WholeFramesCaseTest,
                         ::testing::Values(WholeCase{"KeepsItsPixels", true}, WholeCase{"WindowBackBuffer", false}),
                         testing_support::CaseName{});

TEST_F(WholeFramesTest, DrawingWhereTheFrameChangedLeavesAnUnchangedFrameUndrawn) {
  // What the whole frames are held against: a compositor counting damage does not touch a target whose frame held.
  Player damaged(art, fonts, true, false);
  h.step();
  damaged.show(h.world);
  damaged.scribble();
  damaged.show(h.world);
  EXPECT_EQ(desktop_testing::pixel_of(damaged.target.get(), 960, 540).g, 0) << "the magenta is still there";
}

}  // namespace
