// The text store kept in one file: what it holds comes back when the file is
// opened again, and a write that cannot be made whole changes nothing.
#include "platform/engine/key_value_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

TEST(KeyValueFile, WhatItHoldsComesBackWhenTheFileIsOpenedAgain) {
  TempFolder folder;
  const std::string path = folder.file("rows.txt");
  {
    // The store is destroyed at the end of this block, before the file is opened again below.
    engine::KeyValueFile store(path);
    ASSERT_TRUE(store.set("atelier.album.rows", "1 1 0 17 pouch-1.png\n2 2 3 18 pouch-2.png\n"));
    // The length 3 keeps the zero byte inside the value, where the bare literal would end at "a".
    // The key's tab, percent sign and newline must not break up the file's lines.
    ASSERT_TRUE(store.set("odd key \t%\n", std::string("a\0b", 3)));
    ASSERT_TRUE(store.set("gone", "soon"));
    store.remove("gone");
  }
  const engine::KeyValueFile again(path);
  EXPECT_EQ(again.get("atelier.album.rows"), "1 1 0 17 pouch-1.png\n2 2 3 18 pouch-2.png\n");
  EXPECT_EQ(again.get("odd key \t%\n"), std::string("a\0b", 3));
  EXPECT_FALSE(again.get("gone"));
  EXPECT_EQ(again.keys_with_prefix("atelier."), std::vector<std::string>{"atelier.album.rows"});
}

TEST(KeyValueFile, AWriteThatCannotBeMadeWholeChangesNothing) {
  TempFolder folder;
  // The folder is never made, so the file cannot be written; the failed set must not leave the
  // value in memory either.
  engine::KeyValueFile store(folder.file("no-such-folder/rows.txt"));
  EXPECT_FALSE(store.set("key", "value"));
  EXPECT_FALSE(store.get("key"));
}

TEST(KeyValueFile, ALineThatCannotBeReadIsLeftOutAndTheRestIsKept) {
  TempFolder folder;
  const std::string path = folder.file("rows.txt");
  // The stream closes with this statement, so the whole text is there before the store opens it.
  std::ofstream(path) << "good value\nno-space-here\nbad%zz value\nalso fine\n";
  const engine::KeyValueFile store(path);
  EXPECT_EQ(store.get("good"), "value");
  EXPECT_EQ(store.get("also"), "fine");
  // An empty prefix matches every key, so this lists all that was kept.
  EXPECT_EQ(store.keys_with_prefix(""), (std::vector<std::string>{"also", "good"}));
}

}  // namespace
