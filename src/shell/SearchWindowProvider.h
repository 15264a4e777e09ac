#pragma once
// The search window lives in a higher layer than the frame window. That
// layer registers at start-up how to make one; the frame window keeps the
// single instance and shows it.

class QWidget;

namespace shell {

class SearchWindowProvider {
public:
  virtual ~SearchWindowProvider() = default;
  // Makes a new, loaded search window; the frame window makes it its child
  // and shows it.
  virtual QWidget* createSearchWindow() = 0;
};

// nullptr unregisters; without a provider there is no search window to show.
void registerSearchWindow(SearchWindowProvider* provider);
SearchWindowProvider* searchWindowProvider();

} // namespace shell
