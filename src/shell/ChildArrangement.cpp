#include "shell/ChildArrangement.h"

#include <algorithm>
#include <numeric>

namespace shell {

QList<int> tileBands(int room, const QList<int>& minimums) {
  const int n = int(minimums.size());
  if (n == 0) return {};
  // Where the minimums alone pass the room the frame scrolls anyway: each
  // window takes an equal share of the room or its minimum.
  if (std::accumulate(minimums.begin(), minimums.end(), 0) > room) {
    QList<int> lengths;
    for (int minimum : minimums) lengths << std::max(std::max(0, room) / n, minimum);
    return lengths;
  }
  // Windows whose minimum passes their share keep it; each one that does
  // leaves less for the others, so the share is worked out again until no
  // further window keeps its minimum.
  QList<bool> keepsMinimum(n, false);
  int kept = 0, keptLength = 0;
  for (bool changed = true; changed && kept < n;) {
    changed = false;
    const int share = (room - keptLength) / (n - kept);
    for (int i = 0; i < n; ++i) {
      if (keepsMinimum[i] || minimums[i] <= share) continue;
      keepsMinimum[i] = true;
      ++kept;
      keptLength += minimums[i];
      changed = true;
    }
  }
  const int sharing = n - kept, left = room - keptLength;
  QList<int> lengths;
  for (int i = 0, j = 0; i < n; ++i) {
    if (keepsMinimum[i]) {
      lengths << minimums[i];
    } else {
      lengths << left * (j + 1) / sharing - left * j / sharing;
      ++j;
    }
  }
  return lengths;
}

QList<QRect> cascade(const QRect& area, const QList<QSize>& sizes, const QList<QSize>& minimums, int step) {
  QList<QRect> placed;
  int run = 0;
  for (int i = 0; i < sizes.size(); ++i) {
    const QSize minimum = i < minimums.size() ? minimums[i] : QSize(0, 0);
    QPoint corner = area.topLeft() + QPoint(run, run) * step;
    QSize room = area.size() - QSize(run, run) * step;
    if (run > 0 && (minimum.width() > room.width() || minimum.height() > room.height())) {
      run = 0;
      corner = area.topLeft();
      room = area.size();
    }
    placed << QRect(corner, sizes[i].boundedTo(room).expandedTo(minimum));
    ++run;
  }
  return placed;
}

TiledSize afterTile(const TiledSize& earlier, const QSize& current, const QSize& tiled) {
  return {ownSize(earlier, current), tiled};
}

QSize ownSize(const TiledSize& record, const QSize& current) {
  return record.tiled.isValid() && current == record.tiled ? record.own : current;
}

} // namespace shell
