#pragma once
// The result list's view: millions of lines of one height, of which only
// the ones on screen are ever looked at. A plain list view lays out every
// line again whenever lines are added, so a list that fills while a search
// runs would cost more at every turn of the event loop; here adding lines
// costs the same however many are listed, and the view keeps no data per
// line.

#include <QElapsedTimer>
#include <QListView>

namespace fretscape {

class ResultListView : public QListView
{
    Q_OBJECT
public:
    explicit ResultListView(QWidget *parent);

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;
    // Typing moves to the next line that starts with the typed text, looking
    // at a bounded number of lines so that a key never holds the window up.
    void keyboardSearch(const QString &search) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    QSize viewportSizeHint() const override;

protected slots:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = {}) override;

private:
    int rows() const;
    QModelIndex indexOfRow(int row) const;
    // The top line shown: the vertical scroll bar counts lines.
    int firstShown() const;
    // Lines wholly in the viewport, at least one.
    int wholeLinesShown() const;
    // The line at a height of the viewport (may lie outside the list).
    int rowAtY(int y) const;
    int lineWidth() const;

    // Of the first line, which all lines share; measured as the list is laid out.
    int lineHeight_ = 0;
    int contentWidth_ = 0;
    QString typed_;
    QElapsedTimer typedAt_;
};

} // namespace fretscape
