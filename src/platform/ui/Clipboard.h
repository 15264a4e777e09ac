#pragma once
// The clipboard as the program uses it: cleared, then given a text or a
// picture. The program installs the Qt service; tests install a recorder,
// which keeps what the program put there without touching the desktop's
// clipboard.

#include <QImage>
#include <QString>

namespace ui {

class ClipboardService {
public:
  virtual ~ClipboardService() = default;
  virtual void clear() = 0;
  virtual void setText(const QString& text) = 0;
  virtual QString text() const = 0;
  virtual void setImage(const QImage& picture) = 0;
  virtual QImage image() const = 0;
};

void ClipboardClear();
void ClipboardSetText(const QString& text);
QString ClipboardGetText();
void ClipboardSetImage(const QImage& picture);
QImage ClipboardGetImage();

// Installs a service; nullptr restores the default, which keeps what it is
// given in memory only. Returns the previous service.
ClipboardService* setClipboardService(ClipboardService* service);

class QtClipboardService : public ClipboardService {
public:
  void clear() override;
  void setText(const QString& text) override;
  QString text() const override;
  void setImage(const QImage& picture) override;
  QImage image() const override;
};

// Keeps the text or the picture and counts the calls.
class RecordingClipboardService : public ClipboardService {
public:
  void clear() override {
    content.clear();
    picture = QImage();
    ++clears;
  }
  void setText(const QString& text) override {
    content = text;
    ++sets;
  }
  QString text() const override { return content; }
  void setImage(const QImage& image) override {
    picture = image;
    ++sets;
  }
  QImage image() const override { return picture; }

  QString content;
  QImage picture;
  int clears = 0;
  int sets = 0;
};

} // namespace ui
