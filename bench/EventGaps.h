#pragma once
// The gaps between two events the program handles, from the object's
// making on: the longest is the longest the program did not answer.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <algorithm>

class EventGaps : public QObject {
public:
  EventGaps() {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~EventGaps() override { QCoreApplication::instance()->removeEventFilter(this); }
  EventGaps(const EventGaps&) = delete;
  EventGaps& operator=(const EventGaps&) = delete;
  qint64 longestMs() {
    eventFilter(nullptr, nullptr);
    return longest_;
  }

protected:
  bool eventFilter(QObject*, QEvent*) override {
    const qint64 now = clock_.elapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    return false;
  }

private:
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};
