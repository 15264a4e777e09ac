#pragma once
// The printer object: the shared drawing members over a QPrinter, in its
// printable area. The first output starts the document; NewPage moves to the
// next page, EndDoc finishes the document and sends it, KillDoc drops it. Print starts a new
// page when the next line does not fit. A printer that cannot start a
// document raises error 482.
//
// Printer() is the application's printer object: none until one is installed
// (the program installs the system's default printer, or a PDF printer where
// there is none; tests a PDF printer).

#include "platform/gdi/PrinterDC.h"
#include "platform/surface/Surface.h"

#include <QPrinter>
#include <memory>

namespace surface {

// Orientation values.
constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;

class PrinterObject : public Surface {
public:
  explicit PrinterObject(std::unique_ptr<QPrinter> printer);

  int Orientation() const;
  void setOrientation(int orientation); // 1 or 2; others raise 380
  int Copies() const;
  void setCopies(int copies);           // at least 1
  QString DeviceName() const;
  void NewPage();
  void EndDoc();
  // Drops the document being printed; nothing of it is sent.
  void KillDoc();

  QPrinter& printer() { return printerDC().printer(); }

protected:
  QSize devicePixels() const override;
  double dpiX() const override;
  double dpiY() const override;
  void roomForLine(double heightPixels) override;

private:
  gdi::PrinterDC& printerDC() { return static_cast<gdi::PrinterDC&>(dc()); }
  const gdi::PrinterDC& printerDC() const;
};

PrinterObject* Printer();
void setPrinter(std::unique_ptr<PrinterObject> printer);
// Installs the system's default printer as Printer(), or, where the system
// has no printer, one that prints into a PDF file (`pdfFile` until a
// printer dialog names another): a desktop can always print to a file.
void installDefaultPrinter(const QString& pdfFile);

} // namespace surface
