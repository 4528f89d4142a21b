/*
 * Lends the session's lines to a list view on demand: rows_ is the count the views were told of,
 * and data reads each line from the model's session only when asked. After the session changes,
 * reload resets everything, while appendNew announces only the rows past rows_.
 */
#include "ui/ResultListModel.h"

#include "app/Model.h"

namespace fretscape {

ResultListModel::ResultListModel(const Model &model, QObject *parent)
    : QAbstractListModel(parent), model_(model)
{
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_
        || index.row() >= model_.session().lineCount())
        return {};
    return QString::fromStdString(model_.session().line(index.row()));
}

void ResultListModel::reload()
{
    beginResetModel();
    rows_ = model_.session().lineCount();
    endResetModel();
}

void ResultListModel::appendNew()
{
    const int now = model_.session().lineCount();
    // Fewer lines than were announced cannot be an append, so the whole list is reset instead.
    if (now < rows_) {
        reload();
        return;
    }
    if (now == rows_)
        return;
    beginInsertRows({}, rows_, now - 1);
    rows_ = now;
    endInsertRows();
}

} // namespace fretscape
