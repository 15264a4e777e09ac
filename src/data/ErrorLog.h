#pragma once
// The error log: Log/ErrorLog.txt in the application folder, only ever
// appended to. Every error trap of the program writes its entry here.

#include <QString>

namespace Module_Main_CD {

// Appends one entry: "--<date> <time>--", CR LF, the message, CR LF.
// When the log cannot be written it says so in a message box and returns.
void DumptoErrorFile(const QString& message);

// Makes the error traps log through DumptoErrorFile.
void installErrorLog();

} // namespace Module_Main_CD
