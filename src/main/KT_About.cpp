/*
 * Builds the About box as a fixed-size dialog whose widgets are placed in twips converted to
 * pixels. Open makes the box with no parent, writes the opener's object name into a hidden label
 * and passes ShowModalByHand a callback that enables the window named by that label. The
 * constructor places the icon, two bold labels and three horizontal rules that grow shorter and
 * thinner. FormName and SetFormName read and write the hidden label.
 */
#include "main/KT_About.h"

#include "core/Settings.h"
#include "core/ui/Twips.h"
#include "main/OpenerWindow.h"

#include <QFrame>
#include <QLabel>

namespace kt {

using ui::TwipsToPixelsX;
using ui::TwipsToPixelsY;

namespace {

QRect TwipsRect(int left, int top, int width, int height)
{
    // Each value is converted on its own, so the width and height use the same X and Y scales as
    // the position.
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QLabel* BoldLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    // Only the position is given; adjustSize then fits the label to its bold text.
    label->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    label->adjustSize();
    return label;
}

} // namespace

KT_About* KT_About::Open(QWidget* opener)
{
    // No parent: a child of the disabled opener would be disabled with it.
    auto* about = new KT_About(nullptr);
    // This must come before ShowModalByHand, because the closing callback reads FormName to find
    // the window it enables.
    about->SetFormName(opener->objectName());
    ShowModalByHand(about, opener, [about] { EnableWindowNamed(about->FormName()); });
    return about;
}

KT_About::KT_About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KT_About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Kestrane"));
    // The window measures 4590 x 1395 twips with its border and caption.
    setFixedSize(TwipsToPixelsX(4530), TwipsToPixelsY(1020));

    const QIcon icon = MainWindowIcon();
    setWindowIcon(icon);
    auto* ktIcon = new QLabel(this);
    ktIcon->setObjectName(QStringLiteral("KTIcon"));
    ktIcon->setGeometry(TwipsRect(240, 120, 615, 495));
    ktIcon->setPixmap(icon.pixmap(32, 32));

    BoldLabel(this, "Label1", QStringLiteral("Kestrane"), 840, 120);
    BoldLabel(this, "Version", QStringLiteral("Version: ") + VersionString(), 840, 360);

    struct Line { const char* name; int left, top, right, width; };
    const Line lines[] = {
        {"Line1", 120, 720, 4440, 3},
        {"Line2", 240, 840, 4320, 2},
        {"Line3", 360, 960, 4200, 1},
    };
    for (const Line& l : lines) {
        auto* line = new QFrame(this);
        line->setObjectName(QLatin1String(l.name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(l.width);
        // The line's thickness is centred on its twips row: width 3 moves the top up 3 / 2 = 1
        // pixel, and width 1 moves it up 1 / 2 = 0. Line1 spans 4440 - 120 = 4320 twips.
        line->setGeometry(TwipsToPixelsX(l.left), TwipsToPixelsY(l.top) - l.width / 2,
                          TwipsToPixelsX(l.right - l.left), l.width);
    }

    formName_ = new QLabel(QStringLiteral("Originating Form"), this);
    formName_->setObjectName(QStringLiteral("FormName"));
    // The label keeps its placeholder text until SetFormName replaces it.
    formName_->hide();
}

QString KT_About::FormName() const
{
    return formName_->text();
}

void KT_About::SetFormName(const QString& name)
{
    formName_->setText(name);
}


} // namespace kt
