#pragma once
#include "altprint/DeviceSurface.h"
#include "altprint/LogFont.h"

#include <QHash>
#include <memory>

namespace kt::altprint {

// The device context the alternate method draws on: document and page brackets, logical
// fonts in a handle table (made, selected, deleted: a leak or a double delete shows),
// a current position for rules, text at a point and text in a rectangle. Positions are
// logical units, 300 to the inch, scaled to the back end's real resolution, so that a
// page comes out at its true size on any printer and in a PDF.
class DeviceContext {
public:
    static constexpr int LogicalUnitsPerInch = 300;
    static constexpr int StockFont = 1;   // the font a fresh device context holds

    explicit DeviceContext(std::shared_ptr<DeviceSurface> surface);

    DeviceSurface& surface() { return *surface_; }

    int StartDoc(const QString& documentName);   // > 0 on success
    int StartPage();                              // > 0 on success
    int EndPage();
    int EndDoc();
    void AbortDoc();

    // Logical pixels per inch of the layout (what the pages scale font heights by).
    int LogPixelsX() const { return LogicalUnitsPerInch; }

    int CreateFontIndirect(const LogFont& font);   // a handle, 0 when the face is unknown
    int SelectObject(int font);                     // the font selected before, 0 when refused
    bool DeleteObject(int font);                    // false for an unknown or a selected font
    int liveFonts() const { return fonts_.size(); } // fonts made and not deleted

    void MoveToEx(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const QString& text);
    // Returns the height of the text drawn.
    int DrawText(const QString& text, const TextRect& rect, int format);

    int toDevice(int logical) const;

private:
    const LogFont& selectedFont() const;
    DeviceFont deviceFont(const LogFont& font) const;

    std::shared_ptr<DeviceSurface> surface_;
    QHash<int, LogFont> fonts_;
    LogFont stock_;
    int nextHandle_ = StockFont + 1;
    int selected_ = StockFont;
    int x_ = 0;
    int y_ = 0;
};

} // namespace kt::altprint
