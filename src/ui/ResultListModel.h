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

private:
    const Model &model_;
};

} // namespace fretscape
