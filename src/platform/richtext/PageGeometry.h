#pragma once
// The page of a rich-text document in twips (1440 to the inch): paper size
// and the four margins.

namespace richtext {

struct PageGeometry {
  int width = 12240;  // 8.5 inches
  int height = 15840; // 11 inches
  int left = 2160;    // 1.5 inches each
  int top = 2160;
  int right = 2160;
  int bottom = 2160;

  bool operator==(const PageGeometry&) const = default;
};

// What an RTF file means when it names no paper size or margins.
inline constexpr PageGeometry kRtfDefaultPage{12240, 15840, 1800, 1440, 1800, 1440};

// Largest paper side and margin an RTF file may give (22 inches).
inline constexpr int kMaxPageTwips = 31680;

} // namespace richtext
