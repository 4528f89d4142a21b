/*
 * Loads a fixed list of help pages from Qt resources and shows them beside a text browser, with a
 * contents list that a search turns into a list of hits. Typing a query runs listPages and then
 * markWords. Choosing a row runs pageChosen and then showPage, whose setSource fires
 * sourceChanged, so the search words are marked again. ShowHelp reuses an open help window or
 * creates one that deletes itself on close. HelpLinks routes links of the program's own scheme to
 * ShowHelp.
 */
#include "ui/HelpWindow.h"

#include "ui/PixelRatio.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace fretscape {

namespace {

// The pages in the order of the contents.
constexpr std::array<const char *, 11> PageFiles = {
    "index.html",      "neck.html",     "modes.html",   "searching.html",
    "display.html",    "moving.html",   "playing.html", "piano.html",
    "chordfiles.html", "pictures.html", "windows.html",
};

// HelpFolder is the base of every URL given to setSource, and Scheme is the link scheme registered
// with QDesktopServices.
const QString HelpFolder = QStringLiteral("qrc:/help/");
const QString Scheme = QStringLiteral("fretscape-help");

// The page title comes from the HTML title, and the plain text is what SearchHelp searches.
HelpPage loadPage(const char *file)
{
    QFile in(QStringLiteral(":/help/") + QLatin1String(file));
    in.open(QIODevice::ReadOnly);
    QTextDocument document;
    document.setHtml(QString::fromUtf8(in.readAll()));
    return {file, document.metaInformation(QTextDocument::DocumentTitle).toStdString(),
            document.toPlainText().toStdString()};
}

// The pages' pictures come at twice the size as well, for dense screens.
// Qt looks for those itself only beside the current folder.
class HelpBrowser : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource && DrawingRatio(*this) > 1
            && name.scheme() == QLatin1String("qrc")) {
            QString path = QLatin1Char(':') + name.path();
            path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
            // Its name gives the picture its pixel ratio of 2.
            const QImage doubled(path);
            if (!doubled.isNull())
                return doubled;
        }
        // Other resource types, screens at ratio 1 and pictures with no doubled file all load
        // normally.
        return QTextBrowser::loadResource(type, name);
    }
};

class HelpLinks : public QObject
{
    Q_OBJECT
public:
    explicit HelpLinks(QObject *owner) : QObject(owner)
    {
        // QDesktopServices calls the slot named "open" with the URL, which is why open is declared
        // as a slot.
        QDesktopServices::setUrlHandler(Scheme, this, "open");
    }
    // The handler lives exactly as long as this object, and so as long as its owner.
    ~HelpLinks() override { QDesktopServices::unsetUrlHandler(Scheme); }

public slots:
    // The URL's path names the page file; showPage shows the first page for an unknown name.
    void open(const QUrl &url) { ShowHelp(url.path()); }
};

} // namespace

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Fretscape help"));
    resize(860, 600);
    // Pages are read once, here; searches work on these copies.
    for (const char *file : PageFiles)
        pages_.push_back(loadPage(file));

    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("HelpSearch"));
    search_->setPlaceholderText(QStringLiteral("Search the help"));
    search_->setClearButtonEnabled(true);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("HelpContents"));
    browser_ = new HelpBrowser;
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setOpenExternalLinks(true);
    // Headings in the wood colour of the neck; the help bar's own words in grey.
    browser_->document()->setDefaultStyleSheet(
        QStringLiteral("body { font-family: 'Liberation Sans'; } h1, h2 { color: #3a241b; } "
                       ".bar { color: #5a4a3a; }"));

    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(list_);
    auto *splitter = new QSplitter;
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 590});
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::listPages);
    // Enter moves to the first listed row.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (!listed_.empty())
            list_->setCurrentRow(0);
    });
    connect(list_, &QListWidget::currentRowChanged, this, &HelpWindow::pageChosen);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::markWords);
    // At start the contents list every page; no page is shown until showPage is called.
    listPages({});
}

void HelpWindow::showPage(const QString &name)
{
    // Pages are matched by file name; an unknown or empty name shows the first page in PageFiles.
    const auto known = std::find_if(pages_.begin(), pages_.end(), [&](const HelpPage &p) {
        return QString::fromStdString(p.name) == name;
    });
    browser_->setSource(QUrl(
        HelpFolder + QString::fromStdString(known != pages_.end() ? known->name : pages_[0].name)));
}

void HelpWindow::listPages(const QString &query)
{
    // Blocking signals keeps the clear-and-refill from calling pageChosen with rows that are about
    // to change.
    const QSignalBlocker quiet(list_);
    list_->clear();
    listed_.clear();
    if (query.trimmed().isEmpty()) {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            // listed_ maps each row to a page index. The "Nothing found" row has no entry, so
            // pageChosen ignores it.
            listed_.push_back(static_cast<int>(i));
            list_->addItem(QString::fromStdString(pages_[i].title));
        }
    } else {
        for (const HelpHit &hit : SearchHelp(pages_, query.toStdString())) {
            listed_.push_back(hit.page);
            // Each hit is shown with its count, for example "title (3)".
            list_->addItem(
                QStringLiteral("%1 (%2)")
                    .arg(QString::fromStdString(pages_[static_cast<std::size_t>(hit.page)].title))
                    .arg(hit.hits));
        }
        if (listed_.empty()) {
            auto *none = new QListWidgetItem(QStringLiteral("Nothing found"), list_);
            // The placeholder row cannot be selected.
            none->setFlags(Qt::NoItemFlags);
        }
    }
    // Marks are redone on the page shown, because the query has changed.
    markWords();
}

void HelpWindow::pageChosen(int row)
{
    if (row >= 0 && row < static_cast<int>(listed_.size()))
        showPage(QString::fromStdString(
            pages_[static_cast<std::size_t>(listed_[static_cast<std::size_t>(row)])].name));
}

// The words of the search are marked on the page shown, and the first is scrolled to.
void HelpWindow::markWords()
{
    QList<QTextEdit::ExtraSelection> marks;
    QTextDocument *document = browser_->document();
    QTextCursor first;
    // The text is split at spaces with empty parts dropped, and each word is searched on its own
    // with find's default flags.
    for (const QString &word : search_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (QTextCursor at = document->find(word); !at.isNull(); at = document->find(word, at)) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = at;
            mark.format.setBackground(QColor(255, 226, 120));
            marks.append(mark);
            // Since the words are searched one after another, first tracks the earliest match
            // across all of them.
            if (first.isNull() || at.position() < first.position())
                first = at;
        }
    }
    browser_->setExtraSelections(marks);
    if (!first.isNull()) {
        QTextCursor scroll(first);
        // Clearing the selection places the cursor at the match without selecting it, so the
        // yellow marks stay visible.
        scroll.clearSelection();
        browser_->setTextCursor(scroll);
        browser_->ensureCursorVisible();
    }
}

HelpWindow *ShowHelp(const QString &page)
{
    HelpWindow *help = nullptr;
    // If several help windows exist, the last one found is used.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *h = qobject_cast<HelpWindow *>(w))
            help = h;
    }
    if (help == nullptr) {
        help = new HelpWindow;
        // A closed window is deleted, so the next ShowHelp builds a new one.
        help->setAttribute(Qt::WA_DeleteOnClose);
        // The program ends with its main window, whether help is open or not.
        help->setAttribute(Qt::WA_QuitOnClose, false);
    }
    help->showPage(page);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void CloseHelp()
{
    // Deletes every help window that is open.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *h = qobject_cast<HelpWindow *>(w))
            delete h;
    }
}

QObject *InstallHelpLinks(QObject *owner)
{
    // The returned object is owned by owner, and link handling stops when it is destroyed.
    return new HelpLinks(owner);
}

} // namespace fretscape

#include "HelpWindow.moc"
