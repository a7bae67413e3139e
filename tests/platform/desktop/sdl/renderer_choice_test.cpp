// Which renderers draw on the processor: those SDL marks as software, SDL's
// own software driver, and OpenGL drivers whose GL is one of Mesa's software
// rasterisers, whatever their case; a GPU's GL is accelerated even when its
// name mentions the LLVM that compiles its shaders.
#include "platform/desktop/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

struct SoftwareCase {
  const char* name;
  desktop::RendererFacts facts;
  bool software;
};

class DrawsInSoftwareTest : public ::testing::TestWithParam<SoftwareCase> {};

TEST_P(DrawsInSoftwareTest, AsTheRendererDescribesItself) {
  EXPECT_EQ(desktop::draws_in_software(GetParam().facts), GetParam().software);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, DrawsInSoftwareTest,
    ::testing::Values(
        SoftwareCase{"MesaLlvmpipe", {"opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)"}, true},
        SoftwareCase{"MesaSoftpipeOnGles", {"opengles2", false, "softpipe"}, true},
        SoftwareCase{"MesaSwrastInCapitals", {"opengl", false, "Mesa X11 SWRAST"}, true},
        SoftwareCase{"MarkedSoftwareBySdl", {"opengl", true, ""}, true},
        SoftwareCase{"SdlSoftwareDriver", {"software", false, ""}, true},
        SoftwareCase{"IntelGpu", {"opengl", false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, false},
        SoftwareCase{"RadeonWithLlvmInItsName", {"opengl", false, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)"},
                     false},
        SoftwareCase{"GlesOnAGpu", {"opengles2", false, "Mali-G78"}, false}),
    testing_support::CaseName{});

}  // namespace
