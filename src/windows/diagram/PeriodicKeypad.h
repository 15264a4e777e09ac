#pragma once
// A keypad of the 115 element keys laid out as the long-form periodic
// table, each key coloured by its kind; a press reports the key's index.

#include <QWidget>

class QPushButton;

namespace diagramwindow {

class PeriodicKeypad : public QWidget {
  Q_OBJECT
public:
  // Keys of keySize pixels; the face names the Windows font of the keys.
  explicit PeriodicKeypad(int keySize, const QString& face = QStringLiteral("Times New Roman"), QWidget* parent = nullptr);

  // Key 1 to 115 (for tests that press it).
  QPushButton* key(int index) const;

signals:
  void keyPressed(int index);

private:
  QList<QPushButton*> keys_;
};

} // namespace diagramwindow
