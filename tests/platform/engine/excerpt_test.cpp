// What error lines quote of the input they refuse: one line, a few hundred characters at most.
#include "platform/engine/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExcerptCase {
  const char* name;
  std::string text;
  std::string shown;
};

class ExcerptTest : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(ExcerptTest, KeepsTheTextOnOneShortLine) { EXPECT_EQ(engine::excerpt(GetParam().text), GetParam().shown); }

const std::string kLimit(engine::kExcerptLength, 'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, ExcerptTest,
    ::testing::Values(ExcerptCase{"ShortTextAsItIs", "Canvas/Play", "Canvas/Play"},
                      ExcerptCase{"Empty", "", ""},
                      ExcerptCase{"JustAtTheLimit", kLimit, kLimit},
                      ExcerptCase{"OverTheLimitIsCut", kLimit + "bcd", kLimit + "... (203 characters)"},
                      ExcerptCase{"LineBreaksAndTabsEscaped", "a\nb\r\tc", "a\\nb\\r\\tc"},
                      ExcerptCase{"OtherControlsInHex", std::string("x\0y\x1b\x7f", 5), "x\\x00y\\x1b\\x7f"},
                      ExcerptCase{"LettersOfSeveralBytesKept", "caf\xc3\xa9", "caf\xc3\xa9"},
                      // An "é" across the limit is left out whole rather than cut in two.
                      ExcerptCase{"NoLetterCutInTwo", std::string(engine::kExcerptLength - 1, 'a') + "\xc3\xa9z",
                                  std::string(engine::kExcerptLength - 1, 'a') + "... (202 characters)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
