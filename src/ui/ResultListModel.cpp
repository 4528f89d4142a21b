#include "ui/ResultListModel.h"

#include "app/Model.h"

namespace fretscape {

ResultListModel::ResultListModel(const Model &model, QObject *parent)
    : QAbstractListModel(parent), model_(model)
{
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : model_.session().lineCount();
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= model_.session().lineCount())
        return {};
    return QString::fromStdString(model_.session().line(index.row()));
}

void ResultListModel::reload()
{
    beginResetModel();
    endResetModel();
}

} // namespace fretscape
