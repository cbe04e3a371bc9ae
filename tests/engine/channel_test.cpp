// Channels: a file channel gathers its lines and writes them in large blocks,
// yet the file ends up with exactly the lines a memory channel keeps; a
// rewind discards gathered lines too; a stream the channel does not own gets
// every line at once; a failing write is counted per line.
#include "engine/channel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "scratch_dir.h"

namespace quarn::engine {
namespace {

using quarn::testing::ScratchDir;

// Writes the same lines to both channels: numbered lines of varying length,
// some built from several puts, several hundred kilobytes in all.
void writeLines(Channel& channel, int count) {
  for (int i = 1; i <= count; ++i) {
    channel.put("line ");
    channel.put(std::to_string(i));
    channel.put(std::string(static_cast<std::size_t>(i % 97), '.'));
    channel.endLine();
    if (i % 1000 == 0) channel.endLine();
  }
}

TEST(Channel, AFileHoldsExactlyTheLinesOfAMemoryChannel) {
  ScratchDir dir;
  Channel memory;
  memory.captureInMemory();
  writeLines(memory, 12000);
  Channel file;
  ASSERT_TRUE(file.open(dir / "out.txt"));
  writeLines(file, 12000);
  file.put("an open line is ended when the channel closes");
  memory.line("an open line is ended when the channel closes");
  file.close();
  ASSERT_GT(memory.text().size(), 3u * 64u * 1024u);  // several blocks
  EXPECT_EQ(dir.read("out.txt"), memory.text());
  EXPECT_FALSE(file.failed());
}

TEST(Channel, RewindDiscardsGatheredAndWrittenLines) {
  ScratchDir dir;
  Channel file;
  ASSERT_TRUE(file.open(dir / "out.txt"));
  writeLines(file, 5000);  // more than a block: part written, part gathered
  file.put("open");
  file.rewind();
  file.line("first line after the rewind");
  file.close();
  EXPECT_EQ(dir.read("out.txt"), "first line after the rewind\n");
}

TEST(Channel, AnAttachedStreamGetsEveryLineAtOnce) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  Channel console;
  console.attach(stream);
  console.line("one");
  console.put("two");
  // The line is in the stream before the channel closes; the open one is not.
  std::fflush(stream);
  EXPECT_EQ(std::ftell(stream), 4);
  console.close();
  std::rewind(stream);
  char text[16] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text, stream), 8u);
  EXPECT_EQ(std::string(text), "one\ntwo\n");
  std::fclose(stream);
}

TEST(Channel, TheNthWriteAndEveryLaterOneFail) {
  ScratchDir dir;
  Channel file;
  ASSERT_TRUE(file.open(dir / "out.txt"));
  file.failFromWrite(3);
  file.line("1");
  file.line("2");
  EXPECT_FALSE(file.failed());
  file.line("3");
  file.line("4");
  EXPECT_TRUE(file.failed());
  file.close();
  EXPECT_EQ(dir.read("out.txt"), "1\n2\n");
}

TEST(Channel, AFileOpenedAfterAMemoryCaptureStartsEmpty) {
  ScratchDir dir;
  Channel channel;
  channel.captureInMemory();
  channel.line("kept in memory only");
  ASSERT_TRUE(channel.open(dir / "out.txt"));
  channel.line("file");
  channel.close();
  EXPECT_EQ(dir.read("out.txt"), "file\n");
}

}  // namespace
}  // namespace quarn::engine
