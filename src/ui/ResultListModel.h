#pragma once
// The result list's lines, written on demand from the model's entries, so
// that millions of lines load and scroll at once.

#include <QAbstractListModel>

namespace fretscape {

class Model;

class ResultListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    ResultListModel(const Model &model, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The model's lines changed as a whole.
    void reload();
    // Lines were added at the end: the view keeps its place and selection.
    void appendNew();

private:
    const Model &model_;
    // The rows the view has been told of.
    int rows_ = 0;
};

} // namespace fretscape
