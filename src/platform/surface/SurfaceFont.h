#pragma once
// The Font property of a picture box or the printer: name, size in points,
// bold (weight 700), italic, underline, strikethrough. Every change makes a new
// font and selects it into the object's device context, as the objects of the
// original did, replacing any font the program had selected there.

#include <QString>

namespace surface {

class Surface;

class SurfaceFont {
public:
  // Part of its surface: a copy would change a surface it does not live in.
  SurfaceFont(const SurfaceFont&) = delete;
  SurfaceFont& operator=(const SurfaceFont&) = delete;

  QString Name() const { return name_; }
  void setName(const QString& name);
  double Size() const { return size_; }
  void setSize(double points); // raises 380 for a size that is not positive
  bool Bold() const { return weight_ >= 600; }
  void setBold(bool bold);
  int Weight() const { return weight_; }
  void setWeight(int weight);
  bool Italic() const { return italic_; }
  void setItalic(bool italic);
  bool Underline() const { return underline_; }
  void setUnderline(bool underline);
  bool Strikethrough() const { return strikethrough_; }
  void setStrikethrough(bool strikethrough);

private:
  friend class Surface;
  explicit SurfaceFont(Surface& owner) : owner_(owner) {}
  void changed();

  Surface& owner_;
  QString name_ = QStringLiteral("Arial");
  double size_ = 8.25;
  int weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
  bool strikethrough_ = false;
};

} // namespace surface
