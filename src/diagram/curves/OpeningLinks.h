#pragma once
// What the opening of a diagram reaches of the window it opens into: the
// diagram window implements these; the search window's preview passes its
// own, of which the opening in preview mode uses nothing.

#include <QString>

namespace diagram {

class DiagramWindowLink {
public:
  virtual ~DiagramWindowLink() = default;
  // The window's diagramOpen.
  virtual void setDiagramOpen(bool open) = 0;
  // Button i of the window's toolbar (asxToolbar1.ButtonEnabled(i)).
  virtual void setButtonEnabled(int index, bool enabled) = 0;
  // Sets isMol when the title matches "*Mol*", else isWt when it matches "*Wt*"; never clears either.
  virtual void isMolOrWt(QString& title, bool& isMol, bool& isWt) = 0;
};

class FigureTreeLink {
public:
  virtual ~FigureTreeLink() = default;
  // Selects node k (1 the figure's root, then one per order).
  virtual void selectNode(int k) = 0;
};

} // namespace diagram
