#include "platform/vb/SequentialFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using vb::SequentialFile;

TEST(SequentialFile, ItemsBetweenCommasAndLineEnds) {
  SequentialFile f = SequentialFile::fromBytes("  \"A, quoted\" , 1.5 2\r\n\r\nplain text ,-3e1,\r\nnext\n");
  EXPECT_EQ(f.readString(), "A, quoted");
  EXPECT_EQ(f.readSingle(), 1.5f);
  EXPECT_EQ(f.readInteger(), 2);          // a number also ends at a blank
  EXPECT_EQ(f.readString(), "plain text"); // an empty line before it is skipped
  EXPECT_EQ(f.readNumber(), -30.0);
  EXPECT_EQ(f.readString(), "");           // a comma at the line end leaves an empty item
  EXPECT_EQ(f.readString(), "next");
  EXPECT_EQ(testsupport::errorOf([&] { f.readString(); }), 62);
}

TEST(SequentialFile, NumbersThatAreNotNumbersReadAsZero) {
  SequentialFile f = SequentialFile::fromBytes("abc,12abc,\"7\",2.5,3.5");
  EXPECT_EQ(f.readNumber(), 0.0);
  EXPECT_EQ(f.readNumber(), 12.0);
  EXPECT_EQ(f.readNumber(), 7.0);
  EXPECT_EQ(f.readInteger(), 2); // halves to even
  EXPECT_EQ(f.readInteger(), 4);
  EXPECT_EQ(testsupport::errorOf([] { SequentialFile missing(QStringLiteral("/no/such/file")); }), 53);
}
