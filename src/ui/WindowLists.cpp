/*
 * Refills the main window's chord combo and result list when the model reports a change; every
 * handler does nothing until show has supplied the model and widgets.
 */
#include "ui/WindowLists.h"

#include "app/Model.h"
#include "ui/NameLine.h"
#include "ui/ResultListModel.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace fretscape {

void WindowLists::chordComboChanged()
{
    if (model_ == nullptr)
        return;
    // Blocks the combo's signals while clear, addItems and setCurrentIndex refill it, so no
    // index-change handlers run mid-refill.
    const QSignalBlocker quiet(chordList_);
    chordList_->clear();
    QStringList names;
    const ChordTable &table = model_->chordSets().table();
    names.reserve(table.ChordCount());
    for (const ChordRecord &r : table.records())
        names << QString::fromStdString(r.Name);
    chordList_->addItems(names);
    chordList_->setCurrentIndex(0);
    nameLine_->setChordSet(table);
    nameLine_->showNamesOf(model_->board());
}

void WindowLists::resultListChanged()
{
    if (results_ != nullptr)
        results_->reload();
}

void WindowLists::resultLinesAdded()
{
    if (results_ != nullptr)
        results_->appendNew();
}

} // namespace fretscape
