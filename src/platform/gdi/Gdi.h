#pragma once
// The graphics calls the drawing code makes, by handle, with the results the
// drawing code expects: a handle or true on success, 0 or false on failure
// (an unknown handle, a bad argument), never an exception - except where a
// metafile cannot hold a value (a coordinate outside the 16-bit range), which
// raises error 6 with a description naming the value.
//
// Objects: CreatePen / ExtCreatePen / CreateSolidBrush / CreateFontA /
// CreateFontIndirectA make an object; SelectObject puts it into a context and
// gives back the object of the same kind it replaced; DeleteObject frees it,
// and refuses while it is selected into a context. Text is given as the
// program's strings and passed on as ANSI bytes; a symbol face draws those
// bytes as its symbols.

#include "platform/gdi/GdiTypes.h"

#include <QString>

namespace gdi {

HPEN CreatePen(int style, int width, COLORREF color);
// A pen with caps and joins; PS_USERSTYLE takes 1 to 16 dash and gap lengths
// in logical units (a count of 0 fails), any other style takes none.
HPEN ExtCreatePen(uint32_t style, uint32_t width, const LOGBRUSH& brush, uint32_t styleCount, const int32_t* styleArray);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, uint32_t italic,
                  uint32_t underline, uint32_t strikeOut, uint32_t charSet, uint32_t outPrecision,
                  uint32_t clipPrecision, uint32_t quality, uint32_t pitchAndFamily, const QString& face);
HFONT CreateFontIndirectA(const LOGFONT& font);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool DeleteObject(HGDIOBJ object);

bool MoveToEx(HDC dc, int x, int y, POINT* previous);
bool LineTo(HDC dc, int x, int y);
// LineTo to each of the points in turn (the same lines, records and current position).
bool PolylineTo(HDC dc, const POINT* points, int count);
bool Polygon(HDC dc, const POINT* points, int count);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);

COLORREF SetTextColor(HDC dc, COLORREF color);  // the previous colour, CLR_INVALID on failure
int SetBkMode(HDC dc, int mode);                // the previous mode, 0 on failure
bool TextOutA(HDC dc, int x, int y, const QString& text, int count);
bool GetTextExtentPoint32A(HDC dc, const QString& text, int count, SIZE* size);
bool GetTextMetricsA(HDC dc, TEXTMETRIC* metrics);
int GetDeviceCaps(HDC dc, int index);

// A metafile for the file at `path`, drawn through the returned context
// (0 when the file cannot be written), written out whole and closed by
// CloseMetaFile (0 when it could not be written: a file of that name then
// stays as it was), whose handle DeleteMetaFile then frees (the file
// stays). DiscardMetaFile closes one without writing it. MetafileError()
// says which file could not be written and why.
HDC CreateMetaFileA(const QString& path);
bool SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous);
HMETAFILE CloseMetaFile(HDC dc);
bool DeleteMetaFile(HMETAFILE metafile);
bool DiscardMetaFile(HDC dc);
QString MetafileError();

} // namespace gdi
