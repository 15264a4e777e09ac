// Fuzzes the RTF reader and the writer behind it: any bytes are read
// without a crash or a hang, the document lays out on pages, and what the
// writer makes of it reads back to the same text.

#include "FuzzApplication.h"
#include "platform/richtext/PagedDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ensureApplication();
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
