// The frame's words as the page's canvas player reads them (frame_encoding.h):
// strings named once, pixel buffers numbered by identity and passed with their
// revision, and each item's fields in their documented order. Also the art
// proportions the frame walk asks the page's player for (canvas_art_proportions.h).
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/web/canvas_art_proportions.h"
#include "platform/web/frame_encoding.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

using web::FrameEncoder;
using web::FrameOp;
using Words = std::vector<std::uint32_t>;

float as_float(std::uint32_t word) {
  float value = 0;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

frame::Quad square(float x, float y, float side) {
  frame::Quad q;
  q.corners[frame::Quad::kBottomLeft] = {x, y + side};
  q.corners[frame::Quad::kTopLeft] = {x, y};
  q.corners[frame::Quad::kTopRight] = {x + side, y};
  q.corners[frame::Quad::kBottomRight] = {x + side, y + side};
  return q;
}

frame::TextRun text(const std::string& words) {
  frame::TextRun run;
  run.text = words;
  run.font_pixels = 20;
  return run;
}

// The strings a buffer names at its head, in order.
std::vector<std::string> names_in(const Words& words) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < words.size() && words[at] == static_cast<std::uint32_t>(FrameOp::name);) {
    const std::uint32_t length = words[at + 2];
    std::string name(length, '\0');
    std::memcpy(name.data(), words.data() + at + 3, length);
    out.push_back(name);
    at += 3 + (length + 3) / 4;
  }
  return out;
}

// Where the frame's first item begins, past its op word: after the names and the screen's record.
std::size_t first_item(const Words& words) {
  std::size_t at = 0;
  while (at < words.size() && words[at] == static_cast<std::uint32_t>(FrameOp::name)) at += 3 + (words[at + 2] + 3) / 4;
  return at + 3 + 1;
}

TEST(FrameEncoding, NamesEachStringOnceForAllFramesAndNumbersItTheSame) {
  FrameEncoder encoder;
  frame::Frame first;
  first.items = {text("Play"), text("Play"), text("Tip")};
  const Words one = encoder.encode(first);
  EXPECT_EQ(names_in(one), (std::vector<std::string>{"Play", "Tip"}));

  frame::Frame second;
  second.items = {text("Tip"), text("Rate us")};
  const Words two = encoder.encode(second);
  EXPECT_EQ(names_in(two), (std::vector<std::string>{"Rate us"}));
  // "Tip" is named by the number the first frame gave it.
  constexpr std::size_t kRunWords = 25;
  const std::size_t tip_in_one = first_item(one) + 2 * kRunWords;  // the third run of the first frame
  const std::size_t tip_in_two = first_item(two);
  EXPECT_EQ(one[tip_in_one], two[tip_in_two]);
}

TEST(FrameEncoding, AFrameLikeTheLastIsTheSameWords) {
  FrameEncoder encoder;
  frame::Frame f;
  f.width = 1280;
  f.height = 720;
  f.items = {text("Play"), frame::Fill{{1, 2, 3, 4}, {1, 0, 0, 1}}};
  const Words first = encoder.encode(f);
  const Words again = encoder.encode(f);
  // The names went with the first; the page compares the rest.
  EXPECT_EQ(std::vector<std::uint32_t>(first.end() - static_cast<std::ptrdiff_t>(again.size()), first.end()), again);
}

TEST(FrameEncoding, APixelBufferKeepsItsNumberWhileItLivesAndAnotherNeverTakesIt) {
  FrameEncoder encoder;
  auto paint = [&](const std::shared_ptr<ui::PixelBuffer>& pixels) {
    frame::Frame f;
    f.items = {frame::PaintLayer{pixels, square(0, 0, 10), 1}};
    const Words& words = encoder.encode(f);
    return words[first_item(words)];
  };
  auto kept = std::make_shared<ui::PixelBuffer>(2, 2);
  const std::uint32_t kept_number = paint(kept);
  EXPECT_EQ(paint(kept), kept_number);
  std::vector<std::uint32_t> numbers{kept_number};
  // Buffers made and freed in turn often live at one address: each is a new picture to the page.
  alignas(ui::PixelBuffer) unsigned char one_place[sizeof(ui::PixelBuffer)];
  for (int i = 0; i < 8; ++i) {
    std::shared_ptr<ui::PixelBuffer> passing(new (one_place) ui::PixelBuffer(2, 2),
                                             [](ui::PixelBuffer* freed) { freed->~PixelBuffer(); });
    const std::uint32_t number = paint(passing);
    for (std::uint32_t seen : numbers) EXPECT_NE(number, seen);
    numbers.push_back(number);
  }
  EXPECT_EQ(paint(kept), kept_number);
}

TEST(FrameEncoding, APictureWritesItsFieldsInTheirOrder) {
  FrameEncoder encoder;
  auto mask = std::make_shared<ui::PixelBuffer>(3, 2);
  mask->revision = (std::uint64_t{5} << 32) | 7;
  frame::Picture picture;
  picture.source.asset = "level1/pouch0.svg";
  picture.quad = square(10, 20, 30);
  picture.tint = {0.25f, 0.5f, 0.75f, 1};
  picture.strength = 0.5f;
  picture.clip = frame::Clip{ui::FillMethod::radial, 0.4f};
  picture.scratch = frame::ScratchMask{mask, engine::SlotId{}};
  frame::Frame f;
  f.items = {picture};
  const Words words = encoder.encode(f);
  ASSERT_EQ(names_in(words), std::vector<std::string>{"level1/pouch0.svg"});
  std::size_t at = first_item(words);
  ASSERT_EQ(words.size() - at, 26u);  // source, quad, tint, strength, clip, scratch mask
  EXPECT_EQ(words[at++], static_cast<std::uint32_t>(web::SourceKind::art));
  EXPECT_EQ(words[at++], 1u);  // the asset's number
  const float corners[] = {10, 50, 10, 20, 40, 20, 40, 50};
  for (float corner : corners) EXPECT_FLOAT_EQ(as_float(words[at++]), corner);
  for (float channel : {0.25f, 0.5f, 0.75f, 1.0f}) EXPECT_FLOAT_EQ(as_float(words[at++]), channel);
  EXPECT_FLOAT_EQ(as_float(words[at++]), 0.5f);
  EXPECT_EQ(words[at++], static_cast<std::uint32_t>(ui::FillMethod::radial) + 1);
  EXPECT_FLOAT_EQ(as_float(words[at++]), 0.4f);
  EXPECT_EQ(words[at++], static_cast<std::uint32_t>(web::ScratchKind::mask));
  at += 2;  // the element
  EXPECT_NE(words[at++], 0u);  // the mask's number
  EXPECT_EQ(words[at++], static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(mask->rgba.data())));
  EXPECT_EQ(words[at++], 3u);
  EXPECT_EQ(words[at++], 2u);
  EXPECT_EQ(words[at++], 7u);  // the revision, low word first
  EXPECT_EQ(words[at++], 5u);
  EXPECT_EQ(at, words.size());
}

TEST(FrameEncoding, PixelsTooFewForTheirSizeAreNoPixels) {
  FrameEncoder encoder;
  auto short_of_pixels = std::make_shared<ui::PixelBuffer>(4, 4);
  short_of_pixels->rgba.resize(10);
  frame::Frame f;
  f.items = {frame::PaintLayer{short_of_pixels, square(0, 0, 10), 1}};
  const Words& words = encoder.encode(f);
  // The page would read past the buffer's bytes otherwise.
  const std::size_t at = first_item(words);
  for (int i = 0; i < web::kPixelWords; ++i) EXPECT_EQ(words[at + static_cast<std::size_t>(i)], 0u);
}

struct PngCase {
  std::string name;
  std::string bytes;
  float proportions;
};

std::string png_header(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
  return bytes;
}

class PngProportions : public testing::TestWithParam<PngCase> {};

TEST_P(PngProportions, ReadsTheHeadersSize) {
  EXPECT_FLOAT_EQ(web::png_proportions(GetParam().bytes), GetParam().proportions);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PngProportions,
    testing::Values(PngCase{"wide", png_header(300, 100), 3}, PngCase{"tall", png_header(100, 400), 0.25f},
                    PngCase{"large sizes read big endian", png_header(70000, 35000), 2},
                    PngCase{"no height", png_header(10, 0), 0}, PngCase{"cut short", png_header(10, 5).substr(0, 23), 0},
                    PngCase{"not a PNG", "GIF89a" + png_header(10, 5).substr(6), 0}),
    testing_support::CaseName{});

TEST(ArtProportions, ReadsSvgAndPngOnceAndReportsAnUnreadableFileOnce) {
  testing_support::TempFolder art;
  art.write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50"></svg>)");
  art.write("tile.png", png_header(64, 32));
  engine::Log log;
  std::vector<std::string> errors;
  log.add_sink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::error) errors.push_back(line);
  });
  web::ArtProportions proportions(art.path(), log);
  EXPECT_FLOAT_EQ(proportions.proportions("wide.svg"), 4);
  EXPECT_FLOAT_EQ(proportions.proportions("tile.png"), 2);
  // Kept: the file is not read again.
  art.write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"></svg>)");
  EXPECT_FLOAT_EQ(proportions.proportions("wide.svg"), 4);
  EXPECT_EQ(proportions.proportions("missing.svg"), 0);
  EXPECT_EQ(proportions.proportions("missing.svg"), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing.svg"), std::string::npos);
}

}  // namespace
