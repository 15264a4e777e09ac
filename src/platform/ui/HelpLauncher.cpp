/*
 * Routes each help request to the one installed service pointer, which never becomes null: the
 * built-in fallback shows nothing and answers false.
 */
#include "platform/ui/HelpLauncher.h"

namespace ui {
namespace {

class NoHelpService : public HelpService {
public:
  bool display(const QString&, int) override { return false; }
};

NoHelpService noHelp;
HelpService* current = &noHelp;

} // namespace

bool HtmlHelp(const QString& helpFile, int command) { return current->display(helpFile, command); }

HelpService* setHelpService(HelpService* service) {
  HelpService* previous = current;
  current = service ? service : &noHelp;
  return previous;
}

bool RecordingHelpService::display(const QString& helpFile, int command) {
  calls.push_back({helpFile, command});
  return answer;
}

} // namespace ui
