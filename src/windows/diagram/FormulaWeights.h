#pragma once
// The formula-weight calculator's keypad arithmetic: element keys and
// number keys build a formula ("22.99*1+35.453*1"), each finished element
// a term (coefficient times atomic weight, a fraction allowed), and
// Calculate sums the terms into the formula weight of an end member. Texts
// become Singles when used; terms and sums are kept as their shortest text.
// One entry state serves the whole run of the program.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace diagramwindow {

// The molar mass a weight's text gives: a positive number that a Single
// holds; nothing for any other text (blank, negative, zero, no number, too
// large or too small).
std::optional<float> formulaWeightOf(const QString& text);

class FormulaWeights {
public:
  // Tells the user something (the keypad's information messages).
  using Say = std::function<void(const QString&)>;
  explicit FormulaWeights(Say say) : say_(std::move(say)) {}

  // "Automatically" builds formulas; "Calculate by hand" only looks weights up.
  bool automatic = true;

  // What the boxes show: the formula, the last element ("Na:") and its weight.
  QString expressText, atomLabel, weightText;

  // An element key (1 to 115) and a number key (1 to 9 the digits, 10 "0",
  // 11 ".", 12 "/").
  void elementKey(int key);
  void numberKey(int key);
  // The formula weight of the formula entered, or nothing when the formula
  // is refused; either way the entry starts afresh.
  std::optional<QString> calculate();
  // Clear: drops the terms and the formula.
  void clear();
  // Drops the finished terms only.
  void clearCollection() { terms_.clear(); }

private:
  bool wholeCoefficientUsable() const;
  bool fractionUsable() const;
  // A term from the waiting element; false (after a message) when its
  // numbers cannot be computed.
  bool calculateN();
  bool calculateM();
  QString setwholeValue() const;
  void errorAndSetValueN(bool quiet);
  void errorAndSetValueM(bool quiet);

  Say say_;
  QString pendingWeight_, coefficientText_, denominatorText_, expression_;
  bool numberEntered_ = false, fractionEntered_ = false, pointEntered_ = false;
  int elementClicks_ = 0;
  QStringList terms_;
};

} // namespace diagramwindow
