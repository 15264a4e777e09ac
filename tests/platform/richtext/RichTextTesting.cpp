/*
 * Helpers for the rich-text tests: they load fixture files, read RTF into a new document, find the
 * formats at a piece of text and run outside programs. A helper that fails reports it through a
 * non-fatal gtest expectation and returns an empty or default result, so the test goes on.
 */
#include "RichTextTesting.h"

#include "platform/richtext/RtfReader.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace richtext::testing {

QByteArray fixture(const QString& name) {
  const QByteArray bytes = testsupport::readFile(testsupport::sourcePath(QStringLiteral("tests/data/rtf/") + name));
  // A missing or empty fixture fails the test, and the empty bytes are still returned.
  EXPECT_FALSE(bytes.isEmpty()) << qPrintable(name);
  return bytes;
}

std::unique_ptr<QTextDocument> read(QByteArrayView rtf, PageGeometry* page) {
  auto document = std::make_unique<QTextDocument>();
  // readRtf returns the page geometry. It is stored only when the caller passed a place for it.
  const PageGeometry read = readRtf(rtf, *document);
  if (page) *page = read;
  return document;
}

QStringList paragraphs(const QTextDocument& document) {
  // toRawText keeps U+2029 between paragraphs, so splitting on it gives one string per paragraph.
  // An empty document gives a list with one empty string.
  return document.toRawText().split(QChar(QChar::ParagraphSeparator));
}

static QTextCursor find(const QTextDocument& document, const QString& text) {
  const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
  EXPECT_FALSE(found.isNull()) << "no \"" << qPrintable(text) << "\" in:\n" << qPrintable(document.toPlainText());
  // QTextCursor needs a non-const document. The cursor is only read from.
  QTextCursor c(const_cast<QTextDocument*>(&document));
  // A cursor's charFormat is the format of the character before it, so the cursor is set one past
  // the start of the match to get the match's first character. When nothing is found, it is set to
  // 0.
  c.setPosition(found.isNull() ? 0 : found.selectionStart() + 1);
  return c;
}

QTextCharFormat formatOf(const QTextDocument& document, const QString& text) {
  return find(document, text).charFormat();
}

QTextBlockFormat paragraphOf(const QTextDocument& document, const QString& text) {
  return find(document, text).blockFormat();
}

// value(0) gives an empty string when the format names no family.
QString familyOf(const QTextCharFormat& format) { return format.fontFamilies().toStringList().value(0); }

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Waits at most 30 seconds. A timeout or a non-zero exit fails the test, and whatever the
  // program wrote is still returned.
  EXPECT_TRUE(process.waitForFinished(30000)) << qPrintable(program);
  EXPECT_EQ(process.exitCode(), 0) << qPrintable(program) << ": " << process.readAllStandardError().constData();
  return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace richtext::testing
