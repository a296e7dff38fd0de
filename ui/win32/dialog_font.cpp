// "MS Shell Dlg 2" is the dialog boxes' own font name, which each system maps to its UI face.
#include "ui/win32/dialog_font.h"

namespace zorvane {

DialogFont::~DialogFont() {
  if (font_ != nullptr) DeleteObject(font_);
}

void DialogFont::Create(int pointSize, UINT dpi) {
  if (font_ != nullptr) DeleteObject(font_);
  LOGFONTW face{};
  // A negative height asks for the character height, which is what a point size measures.
  face.lfHeight = -MulDiv(pointSize, static_cast<int>(dpi), 72);
  face.lfWeight = FW_NORMAL;
  face.lfCharSet = DEFAULT_CHARSET;
  face.lfQuality = CLEARTYPE_QUALITY;
  lstrcpynW(face.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
  font_ = CreateFontIndirectW(&face);
}

SIZE DialogFont::Measure(HWND window, std::wstring_view text) const {
  SIZE size{};
  HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, font_);
  if (text.empty()) {
    // An empty caption keeps the line's height, as a label does.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
  } else {
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  }
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return size;
}

}  // namespace zorvane
