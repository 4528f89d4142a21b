#pragma once
// The main window's chord list and result list as the model refills them.

#include "core/Frontend.h"

class QComboBox;

namespace fretscape {

class Model;
class NameLine;
class ResultListModel;

class WindowLists final : public ListDisplay
{
public:
    // The widgets that show the lists, once they are made; the chord list's
    // names also go to the name line.
    void show(const Model &model, QComboBox &chordList, ResultListModel &results,
              NameLine &nameLine)
    {
        model_ = &model;
        chordList_ = &chordList;
        results_ = &results;
        nameLine_ = &nameLine;
    }

    // ListDisplay
    void chordComboChanged() override;
    void resultListChanged() override;
    void resultLinesAdded() override;

private:
    const Model *model_ = nullptr;
    QComboBox *chordList_ = nullptr;
    ResultListModel *results_ = nullptr;
    NameLine *nameLine_ = nullptr;
};

} // namespace fretscape
