#pragma once
// Lengths inside a QTextDocument (margins, indents, page size) are pixels of
// the resolution its layout uses: the screen's logical resolution, 96 dots
// per inch in tests (15 twips to the pixel). These convert them to and from
// twips.

namespace richtext {

double layoutDpi();
double twipsToLayout(double twips);
int layoutToTwips(double units);

} // namespace richtext
