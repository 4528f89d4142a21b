#pragma once
// The help window: the help pages embedded in the program, with their
// contents and a search field beside them. One help window serves the whole
// program; it stays usable while other windows hold the main window
// disabled.

#include "help/HelpSearch.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace fretscape {

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    HelpWindow();

    // Shows a page by its file name ("modes.html"); unknown names show the start page.
    void showPage(const QString &name);

    QTextBrowser *browser() const { return browser_; }
    QLineEdit *searchField() const { return search_; }
    // The contents, or while a search is typed the pages it finds.
    QListWidget *pageList() const { return list_; }

private:
    void listPages(const QString &query);
    void pageChosen(int row);
    void markWords();

    std::vector<HelpPage> pages_;
    // The page of each line of the list.
    std::vector<int> listed_;
    QLineEdit *search_ = nullptr;
    QListWidget *list_ = nullptr;
    QTextBrowser *browser_ = nullptr;
};

// Opens the help window at a page (its start page when none is named), or
// brings it to the front. The main window's and the editor's "Contents" (F1).
HelpWindow *ShowHelp(const QString &page = {});
// Closes the help window; the main window does so when the program ends.
void CloseHelp();

// Lets links with the scheme "fretscape-help" ("fretscape-help:modes.html")
// open the help window, while the returned object lives.
QObject *InstallHelpLinks(QObject *owner);

} // namespace fretscape
