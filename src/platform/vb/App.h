#pragma once
// The application object: its folder (where the database, help, disclaimer
// and error log live) and its title (the default message-box caption and
// the source of runtime errors).

#include <QString>

namespace vb::App {

// The application folder, without a trailing separator.
QString Path();
// Points the application folder elsewhere (tests); an empty path restores the default.
void setPath(const QString& folder);

QString Title();

// The application's file name for a file in its folder.
QString file(const QString& name);

// The help file of the application (set at start-up).
QString HelpFile();
void setHelpFile(const QString& path);

} // namespace vb::App
