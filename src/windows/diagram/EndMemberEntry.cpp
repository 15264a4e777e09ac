/*
 * Tracks which end-member place takes the next calculated weight, closing each place as it is
 * filled, and turns the entered texts, or the weights held before, into the molar masses to
 * convert with.
 */
#include "windows/diagram/EndMemberEntry.h"

#include "windows/diagram/FormulaWeights.h"

namespace diagramwindow {

void EndMemberEntry::start(bool ternary) {
  ternary_ = ternary;
  texts_ = {};
  // The top place opens only for a ternary diagram, so a binary one can never choose or fill it.
  open_ = {true, true, ternary};
  chosen_ = kLeftMember;
}

void EndMemberEntry::choose(int place) {
  if (place >= 0 && place < places() && open_[place]) chosen_ = place;
}

std::optional<int> EndMemberEntry::take(const QString& weight) {
  if (!chosen_ || !open_[*chosen_]) return std::nullopt;
  const int place = *chosen_;
  texts_[place] = weight;
  open_[place] = false;
  chosen_.reset();
  if (place == kLeftMember) chosen_ = kRightMember;
  else if (place == kRightMember && ternary_) chosen_ = kTopMember;
  // Taking right and then left leaves right closed, so nothing stays chosen.
  if (chosen_ && !open_[*chosen_]) chosen_.reset();
  return place;
}

void EndMemberEntry::type(int place, const QString& text) {
  if (place >= 0 && place < places() && open_[place]) texts_[place] = text;
}

std::optional<EndMembers<float>> EndMemberEntry::weightsToConvert(const EndMembers<float>& held) const {
  bool given = true;
  // One empty needed text sends every place to the held weights, typed ones included.
  for (int place = 0; place < places(); ++place) given = given && !texts_[place].isEmpty();
  EndMembers<float> weights{};
  for (int place = 0; place < places(); ++place) {
    const std::optional<float> weight =
        given ? formulaWeightOf(texts_[place]) : held[place] > 0 ? std::optional(held[place]) : std::nullopt;
    if (!weight) return std::nullopt;
    weights[place] = *weight;
  }
  return weights;
}

} // namespace diagramwindow
