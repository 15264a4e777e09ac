// The printer's library leaves the libraries beneath it their own entry
// points: a definition of zlib's in the program would replace zlib's for
// every library of the process (Qt's PDF writer, its image formats, the
// fonts) and would silently do nothing in a static or bundled-zlib build.

#include "platform/gdi/PrinterDC.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ForeignSymbols, ZlibsEntryPointsAreZlibsOwn) {
  // zlib loaded as Qt loads it, then each name looked up as a library of the
  // process would find it: the program's own definition would come first.
  ASSERT_NE(dlopen("libz.so.1", RTLD_NOW | RTLD_GLOBAL), nullptr) << dlerror();
  for (const char* name : {"deflateInit_", "deflateInit2_", "deflate", "compress", "compress2"}) {
    void* entry = dlsym(RTLD_DEFAULT, name);
    ASSERT_NE(entry, nullptr) << name;
    Dl_info info{};
    ASSERT_NE(dladdr(entry, &info), 0) << name;
    EXPECT_NE(std::string(info.dli_fname).find("libz.so"), std::string::npos)
        << name << " is defined in " << info.dli_fname;
  }
  // The printer in the same program, so that its library is linked in.
  gdi::PrinterDC printer(std::make_unique<QPrinter>());
  EXPECT_FALSE(printer.printing());
}

} // namespace
