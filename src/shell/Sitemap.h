#pragma once
// The sitemap files of a help file: the table of contents (.hhc) and the
// index (.hhk), lists of named entries with a page each, nested by <UL>.

#include <QString>
#include <vector>

namespace shell {

struct SitemapEntry {
  QString name;
  QString local; // the page, relative to the help file's root
  std::vector<SitemapEntry> children;
};

// Reads the entries of a sitemap; text that is not a sitemap gives none.
std::vector<SitemapEntry> parseSitemap(const QString& html);

} // namespace shell
