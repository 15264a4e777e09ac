#pragma once
// Which end member of the formula-weight calculator a weight is for: the
// chosen place (left, right or top, as the diagram shows them) takes the
// next weight calculated if it is still open, and closes; after the left
// one the right is chosen, after the right one of a ternary diagram the
// top. A weight may also be typed into an open place. The places are open
// and empty again each time the calculator is loaded.

#include "windows/diagram/EndMembers.h"

#include <QString>
#include <optional>

namespace diagramwindow {

class EndMemberEntry {
public:
  // Every place open and empty, the left one chosen; a binary diagram has
  // no top.
  void start(bool ternary);

  // A place clicked; a closed one cannot be chosen.
  void choose(int place);
  // A weight calculated: it goes to the chosen place when that is open.
  // Returns the place it went to.
  std::optional<int> take(const QString& weight);
  // A weight typed into a place.
  void type(int place, const QString& text);

  // The chosen place, if any; whether a place is open; its weight's text.
  std::optional<int> chosen() const { return chosen_; }
  bool open(int place) const { return open_[place]; }
  const QString& text(int place) const { return texts_[place]; }
  bool ternary() const { return ternary_; }

  // Neither the left nor the right weight given: nothing to convert.
  bool empty() const { return texts_[kLeftMember].isEmpty() && texts_[kRightMember].isEmpty(); }
  // The molar masses to convert with: the ones given when every place the
  // diagram needs has one, else those held from before; nothing when one of
  // them is no positive number.
  std::optional<EndMembers<float>> weightsToConvert(const EndMembers<float>& held) const;

private:
  int places() const { return ternary_ ? 3 : 2; }

  bool ternary_ = false;
  std::optional<int> chosen_;
  EndMembers<bool> open_{};
  EndMembers<QString> texts_;
};

} // namespace diagramwindow
