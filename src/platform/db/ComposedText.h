#pragma once
// Text in Unicode's composed form (NFC), in time that grows with the
// text's length whatever it holds. Qt's QString::normalized puts a run of
// combining marks in order by exchanging neighbours, in time that grows
// with the square of the run (seconds for some ten thousand marks of two
// classes), and moves the rest of the text for each letter it composes.
// Here the text is read once, a look at each character: what NFC leaves
// as it is gets copied, and only the stretches around characters that
// change are decomposed, each run of marks put in order by a stable sort
// of their combining classes, and composed again.

#include <QString>
#include <QStringView>

namespace db {

// The text in NFC, as Qt's tables define it. Where Qt 6 composes two
// characters beyond the Basic Multilingual Plane into one, it leaves the
// character after them as it was; here that one is composed too. A lone
// half of a surrogate pair is kept as it is.
QString composed(QStringView text);

} // namespace db
