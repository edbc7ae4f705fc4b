/*
 * Keeps a single help window, held in a QPointer that clears itself when the window is closed and
 * deleted, and shows help pages in its QTextBrowser. ShowHelp turns a request into a page, or
 * reports the problem in a message box instead, creates the window beside the asking window on
 * first use, then shows, raises and activates it. The Contents and Index buttons resolve their own
 * requests through ShowRequest; Back and Forward follow the browser's history and are enabled only
 * while it has a page in that direction. The window title follows the shown page's document title.
 */
#include "core/ui/HelpWindow.h"

#include "core/HelpTopics.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WindowPosition.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kt::ui {

namespace {

const QString kTitle = QStringLiteral("Kestrane Help");

QPointer<HelpWindow>& current()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing deletes the window, which nulls current(), so the next ShowHelp builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("Contents"));
    auto* index = new QPushButton(QStringLiteral("&Index"), this);
    index->setObjectName(QStringLiteral("Index"));
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("Back"));
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    forward->setObjectName(QStringLiteral("Forward"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setOpenLinks(true);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Close"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {contents, index, back, forward})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 520);

    // Both start disabled until the browser reports history in that direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(contents, &QPushButton::clicked, this, [this] { ShowRequest(HelpContentsCommand); });
    connect(index, &QPushButton::clicked, this, [this] { ShowRequest(HelpIndexCommand); });
    // A page titled "Printing" gives "Kestrane Help - Printing"; a page without a title leaves the
    // plain title.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString page = browser_->documentTitle();
        setWindowTitle(page.isEmpty() ? kTitle : kTitle + QStringLiteral(" - ") + page);
    });
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Esc closes; Esc with a modifier goes to the base handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

HelpWindow* HelpWindow::Current()
{
    return current();
}

bool HelpWindow::ShowHelp(int command, qint32 context, QWidget* parent)
{
    const HelpPage page = FindHelpPage(command, context);
    // A non-empty problem means no page could be found, and the window is neither created nor
    // shown.
    if (!page.problem.isEmpty()) {
        Dialogs::message(page.problem, Exclamation, kTitle, parent);
        return false;
    }
    if (!current()) {
        // Placement happens only when the window is created, so an open window stays where the
        // user left it.
        current() = new HelpWindow;
        // A new help window stands beside the window that asked, not over it.
        if (QWidget* opener = parent ? parent->window() : nullptr)
            current()->move(BesideOpener(opener->frameGeometry(), current()->size(), AvailableScreenArea(opener)));
    }
    current()->ShowPage(page.path);
    current()->show();
    current()->raise();
    current()->activateWindow();
    return true;
}

void HelpWindow::ShowRequest(int command)
{
    const HelpPage page = FindHelpPage(command);
    if (page.problem.isEmpty())
        ShowPage(page.path);
    else
        Dialogs::message(page.problem, Exclamation, kTitle, this);
}

void HelpWindow::ShowPage(const QString& path)
{
    // The path is split at its first '#': "reports.html#totals" opens the local file reports.html
    // at the anchor totals.
    QUrl url = QUrl::fromLocalFile(path.section(QLatin1Char('#'), 0, 0));
    const QString place = path.section(QLatin1Char('#'), 1);
    // Without an anchor no fragment is set, so the URL carries no trailing '#'.
    if (!place.isEmpty())
        url.setFragment(place);
    browser_->setSource(url);
}

} // namespace kt::ui
