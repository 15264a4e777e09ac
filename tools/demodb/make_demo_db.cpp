// Builds the demo database from the readable sources in data/demo:
//   make_demo_db <source folder> <database file>
// It runs schema.sql, then every content/*.sql in name order. The scripts
// read files with readfile('x') and textfile('x'), and turn a text file into
// a PDF document with pdffile('x'), names relative to the source folder.

#include "PdfWriter.h"
#include "platform/db/DatabaseBuilder.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

void pdfFile(sqlite3_context* context, int, sqlite3_value** argv) {
  const auto* root = static_cast<const QString*>(sqlite3_user_data(context));
  QFile file(*root + QLatin1Char('/') + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))));
  if (!file.open(QIODevice::ReadOnly)) {
    sqlite3_result_error(context, "cannot read the PDF source", -1);
    return;
  }
  const QByteArray pdf = pdfFromText(QString::fromUtf8(file.readAll()));
  sqlite3_result_blob(context, pdf.constData(), int(pdf.size()), SQLITE_TRANSIENT);
}

} // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_demo_db <source folder> <database file>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString target = QString::fromLocal8Bit(argv[2]);
  const QString partial = target + QStringLiteral(".partial");
  try {
    {
      db::DatabaseBuilder builder(partial);
      builder.setFileRoot(root);
      sqlite3_create_function(builder.handle(), "pdffile", 1, SQLITE_UTF8, const_cast<QString*>(&root), pdfFile,
                              nullptr, nullptr);
      builder.exec(QStringLiteral("BEGIN"));
      builder.execFile(root + QStringLiteral("/schema.sql"));
      const QStringList scripts = QDir(root + QStringLiteral("/content")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
      for (const QString& script : scripts) builder.execFile(root + QStringLiteral("/content/") + script);
      builder.exec(QStringLiteral("COMMIT"));
      builder.exec(QStringLiteral("VACUUM"));
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) throw vb::VbError(75, QStringLiteral("cannot write ") + target);
  } catch (const vb::VbError& e) {
    QFile::remove(partial);
    std::fprintf(stderr, "make_demo_db: %s\n", qPrintable(e.description()));
    return 1;
  }
  return 0;
}
