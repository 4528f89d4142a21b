/*
 * Draws and moves through a list whose every line has the first line's size, so positions come
 * from arithmetic rather than per-line layout. The vertical scroll bar's value is the top row, and
 * updateGeometries sets lineHeight_ and contentWidth_ from row 0's size hint. visualRect, indexAt,
 * setSelection and paintEvent turn heights into rows through rowAtY. Painting covers only the rows
 * in the dirty rectangle. Inserted rows only widen the scroll range unless row 0 is new. Until
 * updateGeometries has run, lineHeight_ is 0, so painting and hit tests do nothing.
 */
#include "ui/ResultListView.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace fretscape {

namespace {

// How many lines one key looks through: a few milliseconds' work.
constexpr int TypedLookAhead = 20000;

// Rounds toward minus infinity so that a height above the viewport maps to a row above the top
// one: y = -5 with b = 20 gives -((5 + 19) / 20) = -1, where plain division would give 0.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

ResultListView::ResultListView(QWidget *parent) : QListView(parent)
{
    setUniformItemSizes(true);
    // Scrolling by item matches a scroll bar that counts rows, which is how updateGeometries sets
    // it up.
    setVerticalScrollMode(ScrollPerItem);
}

int ResultListView::rows() const
{
    return model() == nullptr ? 0 : model()->rowCount(rootIndex());
}

QModelIndex ResultListView::indexOfRow(int row) const
{
    return model()->index(row, modelColumn(), rootIndex());
}

int ResultListView::firstShown() const
{
    return verticalScrollBar()->value();
}

int ResultListView::wholeLinesShown() const
{
    // Before anything is measured the viewport counts as one line; a 100-pixel viewport with
    // 18-pixel lines shows 100 / 18 = 5 whole lines.
    return lineHeight_ > 0 ? std::max(1, viewport()->height() / lineHeight_) : 1;
}

int ResultListView::rowAtY(int y) const
{
    // The divisor is at least 1, so this works before measuring; with row 40 on top and 20-pixel
    // lines, y = 45 is row 42.
    return firstShown() + floorDiv(y, std::max(1, lineHeight_));
}

// A line spans the viewport, or the first line's width when that is wider,
// as in a plain list of lines of one size.
int ResultListView::lineWidth() const
{
    return std::max(viewport()->width(), contentWidth_);
}

QRect ResultListView::visualRect(const QModelIndex &index) const
{
    // Only indexes in the shown column under the root have a place; any other index, or an
    // unmeasured list, gets an empty rectangle.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()
        || lineHeight_ <= 0)
        return {};
    // Rows above the top get a negative y: row 10, with row 5 on top and 20-pixel lines, sits at y
    // = 100.
    return {-horizontalOffset(), (index.row() - firstShown()) * lineHeight_, lineWidth(),
            lineHeight_};
}

QModelIndex ResultListView::indexAt(const QPoint &point) const
{
    if (lineHeight_ <= 0 || point.y() < 0)
        return {};
    const int x = point.x() + horizontalOffset();
    const int row = rowAtY(point.y());
    // Points to the side of the line's width or below the last row hit nothing.
    if (x < 0 || x >= lineWidth() || row < 0 || row >= rows())
        return {};
    return indexOfRow(row);
}

void ResultListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    const int row = index.row();
    const int first = firstShown();
    const int shown = wholeLinesShown();
    QScrollBar *bar = verticalScrollBar();
    // The scroll bar clamps values below 0 or past its range; EnsureVisible moves only for an
    // off-screen row, so row 50 with 10 lines shown and row 0 on top ends with row 41 on top.
    switch (hint) {
    case EnsureVisible:
        if (row < first)
            bar->setValue(row);
        else if (row >= first + shown)
            bar->setValue(row - shown + 1);
        break;
    case PositionAtTop: bar->setValue(row); break;
    case PositionAtBottom: bar->setValue(row - shown + 1); break;
    case PositionAtCenter: bar->setValue(row - shown / 2); break;
    }
}

// Nothing to lay out: every line has the first line's size.
void ResultListView::doItemsLayout()
{
    QAbstractItemView::doItemsLayout();
}

void ResultListView::reset()
{
    QListView::reset();
    updateGeometries();
    viewport()->update();
}

void ResultListView::keyboardSearch(const QString &search)
{
    const int n = rows();
    if (n == 0)
        return;
    // Keys that come within the application's keyboard input interval extend the typed text; a
    // later key starts it over, and an empty search clears it.
    const bool goOn = typedAt_.isValid() && !search.isEmpty()
        && typedAt_.elapsed() <= QApplication::keyboardInputInterval();
    typedAt_.start();
    typed_ = goOn ? typed_ + search : search;
    if (typed_.isEmpty())
        return;
    // A new word, or one key pressed again and again, moves on from the current line.
    const bool sameKey = typed_.count(typed_.back()) == typed_.size();
    // Typing "ccc" searches for "c" and steps one line per press, while "cm" searches for "cm".
    const QString wanted = sameKey ? typed_.left(1) : typed_;
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    // When a word is being extended, the current line stays a candidate, so "c" then "m" can stay
    // on a line that starts with "cm"; with no current line the search starts at row 0, which is
    // included.
    if (current.isValid() && (!goOn || sameKey))
        row = (row + 1) % n;
    // Wraps past the end to row 0 and gives up after at most TypedLookAhead lines, leaving the
    // current line where it was.
    for (int looked = 0; looked < std::min(n, TypedLookAhead); ++looked, row = (row + 1) % n) {
        const QModelIndex index = indexOfRow(row);
        if (index.data().toString().startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            return;
        }
    }
}

QModelIndex ResultListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int n = rows();
    if (n == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current line, -1 makes both Down and Up land on row 0.
    const int row = current.isValid() ? current.row() : -1;
    int to = row;
    switch (action) {
    case MoveUp:
    case MovePrevious: to = row < 0 ? 0 : row - 1; break;
    case MoveDown:
    case MoveNext: to = row + 1; break;
    case MovePageUp: to = row - wholeLinesShown(); break;
    case MovePageDown: to = row + wholeLinesShown(); break;
    case MoveHome: to = 0; break;
    case MoveEnd: to = n - 1; break;
    case MoveLeft:
    // There are no columns to move across, so Left and Right keep the current line.
    case MoveRight: return current;
    }
    // Clamping turns Page Up from row 3 with 10 lines shown into row 0, and Page Down near the end
    // into the last row.
    return indexOfRow(std::clamp(to, 0, n - 1));
}

int ResultListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int ResultListView::verticalOffset() const
{
    // The top row's offset in pixels, even though scrolling goes by whole lines.
    return firstShown() * lineHeight_;
}

void ResultListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (selectionModel() == nullptr)
        return;
    const QRect r = rect.normalized();
    const int n = rows();
    const int top = std::max(0, rowAtY(r.top()));
    const int bottom = std::min(n - 1, rowAtY(r.bottom()));
    // Rows under the rectangle's top and bottom edges, clipped to the list. An empty list, or a
    // rectangle wholly below the last row, gives top > bottom, and an empty selection still goes
    // out with the command, so a Clear flag still clears.
    if (n == 0 || lineHeight_ <= 0 || top > bottom) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(indexOfRow(top), indexOfRow(bottom)), command);
}

QRegion ResultListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const int first = firstShown();
    // One past the last whole line, so a partly shown bottom line is included.
    const int last = first + wholeLinesShown();
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn()
            || range.right() < modelColumn())
            continue;
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        // One rectangle covers each range's visible rows, from the top line's corner to the bottom
        // line's corner.
        if (top <= bottom)
            region += QRect(visualRect(indexOfRow(top)).topLeft(),
                            visualRect(indexOfRow(bottom)).bottomRight());
    }
    return region;
}

void ResultListView::updateGeometries()
{
    const int n = rows();
    if (n > 0) {
        // Only row 0 is measured and every other line is taken to share its size, so the
        // horizontal range reaches only the first line's width.
        const QSize first = sizeHintForIndex(indexOfRow(0));
        lineHeight_ = std::max(1, first.height());
        contentWidth_ = first.width();
    } else {
        // An empty list still gets a height from the font, so page steps and wholeLinesShown stay
        // meaningful.
        lineHeight_ = std::max(1, fontMetrics().height());
        contentWidth_ = 0;
    }
    const int shown = wholeLinesShown();
    QScrollBar *bar = verticalScrollBar();
    // The range ends where the last row sits at the bottom: 100 rows with 10 lines shown gives 0
    // to 90.
    bar->setRange(0, std::max(0, n - shown));
    bar->setPageStep(shown);
    bar->setSingleStep(1);
    QScrollBar *across = horizontalScrollBar();
    across->setRange(0, std::max(0, contentWidth_ - viewport()->width()));
    across->setPageStep(viewport()->width());
    across->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
    QAbstractItemView::updateGeometries();
}

void ResultListView::paintEvent(QPaintEvent *event)
{
    if (model() == nullptr || lineHeight_ <= 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    // The hovered row is found from the cursor position, so the row under the mouse is drawn with
    // State_MouseOver.
    const QModelIndex hover = viewport()->underMouse() ? indexAt(pointer) : QModelIndex();
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int n = rows();
    // Only rows crossing the dirty rectangle are painted, so the cost follows the viewport's
    // height, not the list's length.
    const int last = std::min(n - 1, rowAtY(area.bottom()));
    for (int row = std::max(0, rowAtY(area.top())); row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        option.index = index;
        // The state is reset for each row so that one row's selected, focus or enabled flags do
        // not carry into the next.
        option.state = state;
        if (selectionModel() != nullptr && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
            if (!itemEnabled)
                option.state &= ~QStyle::State_Enabled;
            // A disabled item is drawn with the disabled colour group, but only while the view
            // itself is enabled.
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal
                                                            : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void ResultListView::scrollContentsBy(int, int)
{
    // The whole viewport is repainted rather than shifted, since rows are placed from the scroll
    // bar's value at paint time.
    viewport()->update();
}

void ResultListView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    // A new size changes how many lines are whole, so the scroll range and page step are worked
    // out again.
    updateGeometries();
}

void ResultListView::timerEvent(QTimerEvent *event)
{
    QAbstractItemView::timerEvent(event);
}

QSize ResultListView::viewportSizeHint() const
{
    return QAbstractItemView::viewportSizeHint();
}

// Lines added at the end: the scroll bar grows, and only lines that come
// into view are painted.
void ResultListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    // A new first line sets the size of every line.
    if (start == 0)
        updateGeometries();
    else
        verticalScrollBar()->setRange(0, std::max(0, rows() - wholeLinesShown()));
    // Repaints only when the new rows may reach the visible area, up to the row just below the
    // last whole line.
    if (start <= firstShown() + wholeLinesShown())
        viewport()->update();
}

void ResultListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    // A delayed layout is scheduled so the geometry is worked out again once the rows are gone.
    scheduleDelayedItemsLayout();
}

void ResultListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                 const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // A change to row 0 may change the size that every line takes, so the layout is redone.
    if (topLeft.row() == 0)
        scheduleDelayedItemsLayout();
}

} // namespace fretscape
