#pragma once
// Where printed pages go. A printer that prints into a PDF file writes it
// as the program writes every file (vb::WholeFile): the printout takes the
// place of a file of that name only once it is whole. Any other printer is
// painted on itself.

#include "platform/vb/WholeFile.h"

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace gdi {

class PageOutput {
public:
  explicit PageOutput(QPrinter& printer);
  // A file not finished is dropped.
  ~PageOutput();
  PageOutput(const PageOutput&) = delete;
  PageOutput& operator=(const PageOutput&) = delete;

  // What the pages are painted on, with the printer's page layout,
  // resolution and document name; a file is started the first time.
  // Raises 75 (naming the file and the cause) when it cannot be started.
  QPagedPaintDevice& device();
  // Whether the pages go into a file.
  bool toFile() const;
  // After the painting has ended: puts the file in place (none when no
  // page was printed). Raises 75 when it cannot be written whole; a file
  // of its name then stays as it was.
  void finish();

private:
  QPrinter& printer_;
  std::unique_ptr<vb::WholeFile> file_;
  std::unique_ptr<QPdfWriter> writer_;
};

} // namespace gdi
