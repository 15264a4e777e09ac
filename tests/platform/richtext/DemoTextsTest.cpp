// The rich texts the program ships read completely: every commentary and
// information reference of the demo database behind its header, and the
// disclaimer. Each word a plain stripping of the RTF finds must be in the
// text our reader shows, and every run's font must be named in the RTF.

#include "RichTextTesting.h"

#include "platform/db/Connection.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace richtext::testing;

namespace {

// Removes the groups that hold no text ({\*...}, font and colour tables,
// pictures, information, headers, footers, footnotes, field codes), then
// escapes and control words, and returns the words of four letters and
// more that are left.
QStringList plainWords(QByteArray rtf) {
  static const QRegularExpression hidden(QStringLiteral(
      "\\{\\\\(\\*|fonttbl|colortbl|stylesheet|info|pict|nonshppict|header|footer|footnote|fldinst)"));
  QString text = QString::fromLatin1(rtf);
  for (QRegularExpressionMatch m = hidden.match(text); m.hasMatch(); m = hidden.match(text)) {
    qsizetype end = m.capturedStart(), depth = 0;
    do {
      if (text[end] == QLatin1Char('\\')) ++end;
      else if (text[end] == QLatin1Char('{')) ++depth;
      else if (text[end] == QLatin1Char('}')) --depth;
    } while (++end < text.size() && depth > 0);
    text.remove(m.capturedStart(), end - m.capturedStart());
  }
  text.replace(QRegularExpression(QStringLiteral("\\\\'[0-9a-fA-F]{2}|\\\\u-?\\d+\\??|\\\\[a-zA-Z]+-?\\d* ?|[{}\\\\]")),
               QStringLiteral(" "));
  QStringList words;
  for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("[A-Za-z]{4,}")).globalMatch(text))
    words << m.captured();
  return words;
}

void expectReadCompletely(const QByteArray& rtf, const QString& what) {
  SCOPED_TRACE(what.toStdString());
  const auto doc = read(rtf);
  const QString text = doc->toPlainText();
  for (const QString& word : plainWords(rtf)) EXPECT_TRUE(text.contains(word)) << qPrintable(word);
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString family = familyOf(it.fragment().charFormat());
      EXPECT_TRUE(family.isEmpty() || rtf.contains(family.toLatin1())) << qPrintable(family);
    }
}

} // namespace

TEST(DemoTexts, CommentariesAndReferencesReadCompletely) {
  db::Connection c;
  c.Open(QStringLiteral("Data Source=" VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb"));
  QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033";
  for (auto rs = c.OpenRecordset(QStringLiteral("SELECT HeaderText FROM RTFHeader WHERE HeaderID = 1")); !rs->eof();
       rs->MoveNext())
    header = db::fieldText(rs->field(QStringLiteral("HeaderText"))).toLatin1();
  int texts = 0;
  for (const char* sql : {"SELECT Commentary_ID AS k, Commentary AS body FROM Publish_Diagram_Commentary",
                          "SELECT Related_Citation_No AS k, Reference AS body FROM InfoRef"}) {
    for (auto rs = c.OpenRecordset(QString::fromLatin1(sql)); !rs->eof(); rs->MoveNext()) {
      const QByteArray body = db::fieldText(rs->field(QStringLiteral("body"))).toLatin1();
      expectReadCompletely(header + ' ' + body + "}}}", db::fieldText(rs->field(QStringLiteral("k"))));
      ++texts;
    }
  }
  EXPECT_GT(texts, 0) << "the demo database holds commentaries and references";
}

TEST(DemoTexts, DisclaimerReadsCompletely) {
  const QString path = QStringLiteral(VEDUZ_APP_DIR "/Disclaimer.rtf");
  // The disclaimer is one of the program's runtime files: its absence is a fault of the build.
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  expectReadCompletely(testsupport::readFile(path), path);
}

// The check itself finds the words of our fixtures.
TEST(DemoTexts, PlainWordsSkipTablesAndDestinations) {
  EXPECT_EQ(plainWords("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator Tool;}\\pard\\b Bold\\b0 caf\\'e9 words\\par}"),
            QStringList({"Bold", "words"}));
  for (const char* name : {"wordpad.rtf", "word.rtf", "libreoffice.rtf", "disclaimer.rtf"})
    expectReadCompletely(fixture(QString::fromLatin1(name)), QString::fromLatin1(name));
}
