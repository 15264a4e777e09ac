#pragma once
// The help launcher: shows a compiled help file on one of its views. The
// program installs the help window's service; tests install a recorder.

#include <QString>
#include <vector>

namespace ui {

// The views of the help window, as the help commands number them.
enum HelpCommand : int { HH_DISPLAY_TOPIC = 0, HH_DISPLAY_TOC = 1, HH_DISPLAY_INDEX = 2 };

class HelpService {
public:
  virtual ~HelpService() = default;
  // Shows the help file on the view; false when no help window could show it.
  virtual bool display(const QString& helpFile, int command) = 0;
};

// True when a help window shows the file.
bool HtmlHelp(const QString& helpFile, int command);

// Installs a service; nullptr restores the default, which shows nothing and
// answers false. Returns the previous service.
HelpService* setHelpService(HelpService* service);

class RecordingHelpService : public HelpService {
public:
  struct Call {
    QString helpFile;
    int command;
  };
  bool display(const QString& helpFile, int command) override;

  std::vector<Call> calls;
  bool answer = true;
};

} // namespace ui
