/*
 * Runs the calculator's keypad: element keys set the waiting atomic weight, number keys build its
 * coefficient or fraction as text, and the next element key or Calculate turns the waiting element
 * into a term. Terms collect as text, and Calculate sums them, then resets the entry whichever way
 * it went. Refused input goes through the two reset helpers, whose quiet form keeps more state. In
 * manual mode an element key only shows the element looked up.
 */
#include "windows/diagram/FormulaWeights.h"

#include "data/PeriodicTable.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Trap.h"

#include <limits>

namespace diagramwindow {
namespace {

const QString kError = QStringLiteral("Error exists!");

// Failures here are reported under the calculator window's procedure names.
vb::TrapSite calculatorTrap(const QString& procedure) {
  return vb::TrapSite::member(QStringLiteral("periodicTableFrm_CD"), procedure).shortForm();
}

// "" and "." are no number; anything else must be one (the term's
// computation reports a text that is not).
bool blankNumber(const QString& text) { return text.isEmpty() || text == QLatin1String("."); }
bool zero(const QString& text) { return vb::IsNumeric(text) && vb::CSng(text) == 0; }

QString digitOf(int key) {
  if (key >= 1 && key <= 9) return QString::number(key);
  return key == 10 ? QStringLiteral("0") : QString();
}

} // namespace

std::optional<float> formulaWeightOf(const QString& text) {
  if (!vb::IsNumeric(text)) return std::nullopt;
  const double value = vb::CDbl(text);
  // The negated test also refuses NaN; values above a Single's range are refused before narrowing.
  if (!(value > 0) || value > std::numeric_limits<float>::max()) return std::nullopt;
  const float weight = float(value);
  // A tiny positive double such as 1e-50 narrows to 0 and is refused here.
  if (!(weight > 0)) return std::nullopt;
  return weight;
}

bool FormulaWeights::wholeCoefficientUsable() const {
  return !blankNumber(coefficientText_) && !pendingWeight_.isEmpty() && !zero(coefficientText_);
}

bool FormulaWeights::fractionUsable() const {
  return !blankNumber(coefficientText_) && !blankNumber(denominatorText_) && !pendingWeight_.isEmpty() &&
         !zero(coefficientText_) && !zero(denominatorText_);
}

bool FormulaWeights::calculateN() {
  return vb::trap(calculatorTrap(QStringLiteral("calculateN")), [&] {
    // Example: waiting weight "22.99" with coefficient "2" adds the term 22.99*2; a trapped
    // failure returns false before the texts are cleared.
    terms_ << vb::CStr(vb::CSng(pendingWeight_) * vb::CSng(coefficientText_));
    coefficientText_.clear();
    pendingWeight_.clear();
  });
}

bool FormulaWeights::calculateM() {
  return vb::trap(calculatorTrap(QStringLiteral("calculateM")), [&] {
    // Coefficient divided by denominator, times the weight: "1", "2" and "16" give the term 8.
    terms_ << vb::CStr(vb::CSng(coefficientText_) / vb::CSng(denominatorText_) * vb::CSng(pendingWeight_));
    coefficientText_.clear();
    denominatorText_.clear();
    pendingWeight_.clear();
    fractionEntered_ = false;
  });
}

QString FormulaWeights::setwholeValue() const {
  float sum = 0;
  for (const QString& term : terms_) sum += vb::CSng(term);
  return vb::CStr(sum);
}

void FormulaWeights::errorAndSetValueN(bool quiet) {
  coefficientText_.clear();
  pendingWeight_.clear();
  // Quietly, only the unfinished term goes; otherwise the whole formula and its entry flags are
  // dropped after the message.
  if (quiet) return;
  say_(kError);
  expression_.clear();
  numberEntered_ = pointEntered_ = fractionEntered_ = false;
  elementClicks_ = 0;
}

void FormulaWeights::errorAndSetValueM(bool quiet) {
  coefficientText_.clear();
  denominatorText_.clear();
  pendingWeight_.clear();
  expression_.clear();
  expressText.clear();
  numberEntered_ = false;
  elementClicks_ = 0;
  // The formula is always dropped; quietly, the point and fraction flags stay set.
  if (!quiet) pointEntered_ = fractionEntered_ = false;
}

void FormulaWeights::elementKey(int key) {
  const QString symbol = PeriodicTable::atomName(key), weight = PeriodicTable::atomWeight(key);
  if (automatic) {
    // A second element key with no number between them is refused; the counter stays raised until
    // a number key or a reset clears it.
    if (++elementClicks_ >= 2) return say_(QStringLiteral("Please select a number!"));
    if (numberEntered_) {
      // The element before has its coefficient: it becomes a term.
      if (!fractionEntered_) {
        if (!wholeCoefficientUsable() || !calculateN()) return errorAndSetValueN(false);
      } else {
        if (!fractionUsable()) {
          say_(kError);
          return errorAndSetValueM(false);
        }
        if (!calculateM()) return errorAndSetValueM(false);
      }
      // The finished term is joined to the next one in the shown formula.
      expression_ += QStringLiteral("+");
    }
    pendingWeight_ = weight;
    expression_ += weight + QStringLiteral("*");
    expressText = expression_;
    numberEntered_ = pointEntered_ = fractionEntered_ = false;
  }
  atomLabel = symbol + QStringLiteral(":");
  weightText = weight;
}

void FormulaWeights::numberKey(int key) {
  if (!automatic) return;
  QString typed;
  if (key == 11) {
    // A second point is taken only in the denominator.
    if (pointEntered_ && !fractionEntered_) return say_(QStringLiteral("Can not click '.' twice"));
    pointEntered_ = true;
    typed = QStringLiteral(".");
  } else if (key == 12) {
    if (fractionEntered_) return say_(QStringLiteral("Can not click '/' twice"));
    fractionEntered_ = true;
    typed = QStringLiteral("/");
  } else {
    typed = digitOf(key);
  }
  // The '/' itself goes only into the formula shown; it switches later characters into the
  // denominator.
  if (key != 12) (fractionEntered_ ? denominatorText_ : coefficientText_) += typed;
  expression_ += typed;
  expressText = expression_;
  numberEntered_ = true;
  elementClicks_ = 0;
}

std::optional<QString> FormulaWeights::calculate() {
  // With nothing entered, Calculate only drops leftover terms.
  if (expressText.isEmpty()) {
    clearCollection();
    return std::nullopt;
  }
  if (!automatic) return std::nullopt;
  std::optional<QString> weight;
  if (fractionEntered_) {
    if (!fractionUsable()) {
      say_(kError);
      errorAndSetValueM(true);
      clearCollection();
      return std::nullopt;
    }
    // A term that could not be computed leaves no weight (not the sum of the others).
    if (calculateM()) weight = setwholeValue();
  } else if (!wholeCoefficientUsable()) {
    // An unusable whole coefficient is dropped without a message and gives no weight.
    errorAndSetValueN(true);
  } else if (calculateN()) {
    weight = setwholeValue();
  }
  numberEntered_ = false;
  elementClicks_ = 0;
  expressText.clear();
  expression_.clear();
  clearCollection();
  return weight;
}

void FormulaWeights::clear() {
  clearCollection();
  // In manual mode only the terms go.
  if (automatic) errorAndSetValueM(false);
}

} // namespace diagramwindow
