#pragma once

// What a device context keeps per text in one font (its extent, its shaped
// glyphs). Labels are drawn one character at a time, so a one-byte text is
// found by its byte; longer texts are hashed, and forgotten all at once when
// too many have gathered.

#include <QByteArray>
#include <QHash>

#include <array>
#include <optional>

namespace gdi {

template <typename T>
class TextCache {
public:
  const T* find(const QByteArray& ansi) const {
    if (ansi.size() == 1) {
      const std::optional<T>& one = single_[static_cast<unsigned char>(ansi[0])];
      return one ? &*one : nullptr;
    }
    const auto known = longer_.constFind(ansi);
    return known == longer_.cend() ? nullptr : &*known;
  }

  const T& insert(const QByteArray& ansi, T value) {
    if (ansi.size() == 1) return single_[static_cast<unsigned char>(ansi[0])].emplace(std::move(value));
    constexpr qsizetype kTextsKept = 4096;
    if (longer_.size() >= kTextsKept) longer_.clear();
    return *longer_.insert(ansi, std::move(value));
  }

private:
  std::array<std::optional<T>, 256> single_;
  QHash<QByteArray, T> longer_;
};

} // namespace gdi
