#pragma once
// The clipboard as the program uses it: cleared, then given a text. The
// program installs the Qt service; tests install a recorder, which keeps
// what the program put there without touching the desktop's clipboard.

#include <QString>

namespace ui {

class ClipboardService {
public:
  virtual ~ClipboardService() = default;
  virtual void clear() = 0;
  virtual void setText(const QString& text) = 0;
  virtual QString text() const = 0;
};

void ClipboardClear();
void ClipboardSetText(const QString& text);
QString ClipboardGetText();

// Installs a service; nullptr restores the default, which keeps the text in
// memory only. Returns the previous service.
ClipboardService* setClipboardService(ClipboardService* service);

class QtClipboardService : public ClipboardService {
public:
  void clear() override;
  void setText(const QString& text) override;
  QString text() const override;
};

// Keeps the text and counts the calls.
class RecordingClipboardService : public ClipboardService {
public:
  void clear() override {
    content.clear();
    ++clears;
  }
  void setText(const QString& text) override {
    content = text;
    ++sets;
  }
  QString text() const override { return content; }

  QString content;
  int clears = 0;
  int sets = 0;
};

} // namespace ui
