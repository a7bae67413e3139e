/*
 * Compares the game's list of sound clips with the .wav files in the source folder, in both
 * directions: the names have to match and the listed seconds have to agree with the playing time.
 * That time is worked out from the file's own chunks by length_of, which reads its numbers through
 * little_endian.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "content/sound_clips.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(ATELIER_SOURCE_DIR) / "content" / "sounds";

// Lowest byte first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. The cast to unsigned char
// keeps bytes above 0x7F from spreading their sign, and at() throws on a file cut short.
std::uint32_t little_endian(const std::string& bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value |= std::uint32_t{static_cast<unsigned char>(bytes.at(at + i))} << (8 * i);
  return value;
}

struct WavLength {
  double seconds = 0;
  double frame = 0;  // the length of one sample frame
};

// How long a RIFF WAVE file plays, from its "fmt " and "data" chunks.
WavLength length_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error(file.string() + " is not a WAVE file");
  std::uint32_t rate = 0, block = 0, data = 0;
  // Chunks begin after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size; unknown
  // ones are stepped over.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = little_endian(bytes, at + 4, 4);
    if (id == "fmt ") {
      // Counted from the chunk's start, so 8 bytes of chunk header are included: the rate lies 4
      // bytes into the format data, the block size 12.
      rate = little_endian(bytes, at + 12, 4);
      block = little_endian(bytes, at + 20, 2);
    } else if (id == "data") {
      data = size;
    }
    // Chunks are padded to an even length, and the pad byte is not part of size: a size of 5 moves
    // on by 14.
    at += 8 + size + size % 2;
  }
  if (rate == 0 || block == 0) throw std::runtime_error(file.string() + " has no format chunk");
  // Whole sample frames only: 88200 data bytes in blocks of 2 at a rate of 44100 are 44100 frames,
  // or 1 second.
  return {static_cast<double>(data / block) / rate, 1.0 / rate};
}

TEST(SoundClips, EachSoundFileHasAClipAsLongAsTheFilePlays) {
  ASSERT_TRUE(fs::is_directory(kSounds)) << kSounds;
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSounds)) {
    if (entry.path().extension() != ".wav") continue;
    const std::string name = entry.path().filename().string();
    files.insert(name);
    const WavLength file = length_of(entry.path());
    // Half a frame beyond one whole frame, to allow for rounding in the listed seconds. A file
    // without a clip makes sound_clip throw.
    EXPECT_NEAR(content::sound_clip(name).seconds, file.seconds, 1.5 * file.frame) << name;
  }
  std::set<std::string> clips;
  for (const fx::AudioClip& clip : content::sound_clips()) clips.insert(clip.asset);
  EXPECT_EQ(clips, files);
  // The set has merged equal names, so a shorter set betrays a repeated entry.
  EXPECT_EQ(clips.size(), content::sound_clips().size()) << "a sound is listed twice";
}

TEST(SoundClips, ASoundTheGameDoesNotHaveIsAContentFault) {
  EXPECT_THROW(content::sound_clip("missing.wav"), std::invalid_argument);
}

}  // namespace
