#pragma once
// What the diagram-reader harnesses share: a diagram object whose readers
// they can reach, and message boxes that answer without being kept.

#include "diagram/model/DiagramModel.h"
#include "platform/ui/MessageBox.h"

namespace fuzzing {

struct FuzzedModel : diagram::DiagramModel {
  using DiagramModel::readDatabaseText;
  using DiagramModel::readPdFile;
  using DiagramModel::TextTarget;
};

class SilentMessageBoxes : public ui::MessageBoxService {
public:
  int show(const QString&, int, const QString&) override { return ui::vbOK; }
};

inline void silenceMessageBoxes() {
  static SilentMessageBoxes silent;
  ui::setMessageBoxService(&silent);
}

} // namespace fuzzing
