// Fuzzes the RTF reader and the writer behind it: any bytes are read
// without a crash or a hang, the document lays out on pages, and what the
// writer makes of it reads back to the same text.

#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The document's layout needs fonts, and so an application object.
void ensureApplication() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_reader_fuzz";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ensureApplication();
  QTextDocument document;
  const richtext::PageGeometry page =
      richtext::readRtf(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), document);
  richtext::PagedDocument(document, page).pageCount();

  QTextDocument again;
  richtext::readRtf(richtext::writeRtf(document, page), again);
  if (again.toRawText() != document.toRawText()) {
    std::fprintf(stderr, "the written RTF reads back to other text\n");
    std::abort();
  }
  return 0;
}
