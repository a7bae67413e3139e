// A level's behaviour is its class's Instance from its creation, the last one
// created winning; a record kept for the whole run stays the first one, and a
// later copy goes with its object at the end of the frame, the first untouched
// by scene changes.
#include "platform/engine/instance.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "tests/support/harness.h"

namespace {

using testing_support::Harness;

struct LevelTool : engine::Component {
  void on_created() override { engine::register_instance(*this); }
};

struct RunRecord : engine::Component {
  void on_created() override { stays = engine::keep_first_instance(*this); }
  bool stays = false;
};

struct Request : engine::Component {};
struct Manager : Request {
  void on_created() override { stays = engine::keep_first_instance<Manager, Request>(*this); }
  bool stays = false;
};

TEST(InstanceTest, TheLastLevelToolCreatedIsTheInstance) {
  Harness h;
  h.object("first").add<LevelTool>();
  LevelTool& second = h.object("second").add<LevelTool>();
  EXPECT_EQ(engine::instance_of<LevelTool>(h.world).get(), &second);
}

TEST(InstanceTest, TheFirstRunRecordStaysAndALaterCopyGoes) {
  Harness h;
  RunRecord& first = h.object("first").add<RunRecord>();
  RunRecord& copy = h.object("copy").add<RunRecord>();
  const engine::ObjectRef copy_object = copy.object().ref();
  EXPECT_TRUE(first.stays);
  EXPECT_FALSE(copy.stays);
  EXPECT_EQ(engine::instance_of<RunRecord>(h.world).get(), &first);
  EXPECT_TRUE(first.object().is_persistent());
  h.step();
  EXPECT_FALSE(copy_object) << "the copy's object is destroyed";
  EXPECT_EQ(engine::instance_of<RunRecord>(h.world).get(), &first);
}

TEST(InstanceTest, ARecordMayStandForTheClassItServes) {
  Harness h;
  Manager& first = h.object("first").add<Manager>();
  Manager& copy = h.object("copy").add<Manager>();
  EXPECT_TRUE(first.stays);
  EXPECT_FALSE(copy.stays);
  EXPECT_EQ(engine::instance_of<Request>(h.world).get(), &first);
}

}  // namespace
