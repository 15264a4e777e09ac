#pragma once
// Reads a metafile back into its header fields and records, so the tests can
// check what the writer put there independently of any reader's leniency.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace wmftest {

struct Record {
  uint32_t words = 0;
  uint16_t function = 0;
  QByteArray params;
  int16_t word(int index) const; // the index-th 16-bit parameter
  uint32_t dword(int wordIndex) const;
};

struct File {
  qsizetype bytes = 0;
  uint16_t type = 0;
  uint16_t headerWords = 0;
  uint16_t version = 0;
  uint32_t sizeWords = 0;
  uint16_t objects = 0;
  uint32_t maxRecordWords = 0;
  QList<Record> records;
  QList<Record> withFunction(uint16_t function) const;
};

File read(const QString& path);

// Checks the header fields against the records: a placeable-less disk
// metafile of version 3, its size, its largest record, the end record, and
// an object count that is the most objects alive at once.
void expectHeaderMatchesRecords(const File& f);

// Runs wmf2svg on the file; the SVG text, empty when the reader failed.
// What the reader wrote to its error output goes to `warnings` when asked.
QByteArray toSvg(const QString& wmfPath, QString* warnings = nullptr);

} // namespace wmftest
