/*
 * Opens the given database as the program's global connection, then shows a 1000×700 search window
 * with the author's last name already searched.
 */
#include "SearchedWindow.h"

#include "data/Database.h"

#include <QLineEdit>

std::unique_ptr<frmSearch_CD> searchWindowListing(const QString& databasePath, const QString& author) {
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(QStringLiteral("Data Source=") + databasePath);
  auto window = std::make_unique<frmSearch_CD>();
  window->resize(1000, 700);
  window->show();
  window->txtAuthorLastName->setText(author);
  window->cmdSearch_Click();
  return window;
}
