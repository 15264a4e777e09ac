#include "windows/search/PdfCommentary.h"

#include "data/FileHelpers.h"
#include "data/Queries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ShellLauncher.h"
#include "platform/vb/Trap.h"
#include "platform/vb/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace search {
namespace {

[[noreturn]] void refuse(const QString& folder, const QString& why) {
  vb::Raise(vb::err::PermissionDenied, QStringLiteral("Permission denied: ") + folder + QStringLiteral(" ") + why);
}

// Makes the folder with owner-only permissions, or accepts the one there
// when it is a real folder of this user (and takes the others' rights away).
void makePrivateFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) vb::Raise(vb::err::PathNotFound);
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) vb::Raise(vb::err::PathNotFound);
  if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) refuse(folder, QStringLiteral("is not a folder"));
  if (info.st_uid != ::getuid()) refuse(folder, QStringLiteral("belongs to another user"));
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(path.constData(), S_IRWXU) != 0)
    refuse(folder, QStringLiteral("cannot be made private"));
}

// Where the PDF folder is: in the user's runtime folder, which the desktop
// keeps for the user alone, or, without one, in the temporary folder that
// all users share, under a name of this user's, so that another user's
// folder never stands in the way.
QString pdfFolderPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) return QDir(runtime).filePath(QStringLiteral("QOR_PDF"));
  const QString temp = File_CD::GetSystemTempPath();
  if (temp.isEmpty()) vb::Raise(vb::err::PathNotFound);
  return QDir(temp).filePath(QStringLiteral("QOR_PDF-%1").arg(::getuid()));
}

} // namespace

QString GetUserTempFolder() {
  QString folder;
  vb::trap(vb::TrapSite::module(QStringLiteral("GetUserTempFolder")), [&] {
    const QString pdf = pdfFolderPath();
    makePrivateFolder(pdf);
    folder = pdf;
  });
  return folder;
}

void PurgePDFTempFolder(const QString& folder) {
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) return;
  const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& file : files) {
    if (file.isDir()) continue; // a link to a folder
    QFile::remove(file.filePath()); // a link goes, not what it points to
  }
}

QString pdfFileName(const QString& figure) {
  QString name = figure;
  name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  name.replace(QChar(0), QLatin1Char('_'));
  while (name.contains(QLatin1String(".."))) name.replace(QLatin1String(".."), QLatin1String("_"));
  return name + QStringLiteral(".pdf");
}

std::optional<QByteArray> storedPdfDocument(double commentaryId) {
  const Module_Main_CD::RecordsetPtr rs = Module_Main_CD::DB_GetCommentaryPDFByCommentaryID(commentaryId);
  if (!rs || rs->bof() || rs->eof()) return std::nullopt;
  const QVariant content = rs->field(QStringLiteral("Commentary_PDFContent"));
  if (!content.isValid() || content.isNull()) return std::nullopt;
  return content.toByteArray();
}

void OpenCommentaryPDF(double commentaryId, const QString& figure) {
  const QString folder = GetUserTempFolder();
  if (folder.isEmpty()) return; // reported: no safe place to write to
  PurgePDFTempFolder(folder);
  const QString file = QDir(folder).filePath(pdfFileName(figure));
  // Only the document written now is opened: whatever else bears its name
  // (a folder, an older document left behind) is not.
  const std::optional<QByteArray> document = storedPdfDocument(commentaryId);
  if (!document) return;
  vb::writeWholeFile(file, *document);
  if (ui::ShellOpen(file) != ui::ShellResult::Opened)
    ui::MsgBox(QStringLiteral("Unable to open ") + file + QStringLiteral(" for viewing. ") + QChar(13) +
                   QStringLiteral("Please ensure Adobe Acrobat Reader is properly installed; see "
                                  "https://get.adobe.com/reader/ for info."),
               ui::vbOKOnly, QStringLiteral("Cannot Launch PDF Viewer"));
}

} // namespace search
