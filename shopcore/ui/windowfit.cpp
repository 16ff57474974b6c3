/*
 * Sizes and places windows to fit their contents and surroundings. Each window helper looks for a
 * QMdiSubWindow parent. If there is one, it acts on that frame and measures against the MDI area
 * holding it; otherwise it uses the window and its screen's available geometry. The table helpers
 * widen header sections to their heading text and derive a minimum view width from the columns.
 * HeadingsKeeper reapplies this on show, on font or style changes, and when the model's headers
 * change or reset.
 */
#include "windowfit.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableView>

void fitToContents(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->adjustSize();
    else
        window->adjustSize();
}

void widenBy(QWidget* window, int width) {
    QWidget* frame = window;
    // Never past the right edge of the workspace (or of the screen): a 1366-pixel screen
    // shows the whole window.
    int room = QWIDGETSIZE_MAX;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame = sub;
        if (QWidget* area = sub->parentWidget())
            room = area->width() - qMax(0, sub->x());
    } else if (const QScreen* screen = window->screen()) {
        room = screen->availableGeometry().right() + 1 - qMax(0, window->frameGeometry().x());
    }
    const int wanted = frame->width() + width;
    // The wanted width is cut to the room, but the frame's minimum width wins even if the frame
    // then overflows.
    frame->resize(qMax(frame->minimumWidth(), qMin(wanted, room)), frame->height());
}

int titleWidthOf(const QMdiSubWindow* frame) {
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.text = frame->windowTitle();
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = int(frame->windowState());
    option.subControls = QStyle::SC_All;
    QStyle* style = frame->style();
    option.rect =
        QRect(0, 0, frame->width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
    const QRect label =
        style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, frame);
    // The frame draws its title in the application's title-bar font, which a desktop's theme
    // makes bold: measured bold, so that no desktop cuts it.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int text = qMax(QFontMetrics(font).horizontalAdvance(option.text),
                          frame->fontMetrics().horizontalAdvance(option.text));
    constexpr int Margin = 8; // the label's own padding
    // The result is everything in the frame except the label, plus the text and margin. For
    // example, a frame 400 wide with a 300-wide label and a 250-pixel title gives 400 - 300 + 250
    // + 8 = 358.
    return frame->width() - label.width() + text + Margin;
}

void keepInside(QWidget* window, bool grow) {
    QWidget* frame = window;
    QRect room;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame = sub;
        if (const QWidget* area = sub->parentWidget())
            room = area->rect();
    } else if (const QScreen* screen = window->screen()) {
        room = screen->availableGeometry();
    }
    // With neither an MDI area nor a screen, room stays an empty rect and the window is neither
    // resized nor moved.
    if (room.isEmpty())
        return;
    QSize size = frame->size();
    if (grow)
        size = size.expandedTo(frame->sizeHint());
    // A title cut to "L..." leaves the user guessing which window this is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
        size.setWidth(qMax(size.width(), titleWidthOf(sub)));
    // Never below what its contents need: a squeezed window cuts its captions.
    frame->resize(size.boundedTo(room.size()).expandedTo(frame->minimumSizeHint()));
    // A window's own frame (title bar, borders) counts when it stands alone on the screen.
    const QRect outer = frame->isWindow() ? frame->frameGeometry() : frame->geometry();
    const int x =
        qBound(room.left(), outer.x(), qMax(room.left(), room.right() + 1 - outer.width()));
    const int y =
        qBound(room.top(), outer.y(), qMax(room.top(), room.bottom() + 1 - outer.height()));
    // Only the offset is applied, so the move works the same whether outer is the frame geometry
    // or the plain geometry.
    frame->move(frame->pos() + QPoint(x - outer.x(), y - outer.y()));
}

namespace {

void widenToHeadings(QTableView* view) {
    QHeaderView* header = view->horizontalHeader();
    bool stretched = false;
    for (int c = 0; c < header->count(); ++c) {
        // Only Interactive and Fixed sections are widened, since the other resize modes set their
        // own widths.
        if (header->sectionResizeMode(c) == QHeaderView::Interactive ||
            header->sectionResizeMode(c) == QHeaderView::Fixed)
            header->resizeSection(c, qMax(header->sectionSize(c), header->sectionSizeHint(c)));
        stretched = stretched || header->sectionResizeMode(c) == QHeaderView::Stretch;
    }
    // A stretched column (the names) keeps at least its heading beside the widened ones.
    if (stretched)
        keepStretchedColumnsReadable(view, 0);
}

class HeadingsKeeper : public QObject {
public:
    explicit HeadingsKeeper(QTableView* view) : QObject(view), m_view(view) {
        view->installEventFilter(this);
        if (QAbstractItemModel* model = view->model()) {
            connect(model, &QAbstractItemModel::headerDataChanged, this,
                    [this] { widenToHeadings(m_view); });
            connect(model, &QAbstractItemModel::modelReset, this,
                    [this] { widenToHeadings(m_view); });
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view &&
            (event->type() == QEvent::Show || event->type() == QEvent::FontChange ||
             event->type() == QEvent::StyleChange))
            widenToHeadings(m_view);
        return false;
    }

private:
    QTableView* m_view;
};

} // namespace

void keepHeadingsWhole(QTableView* view) {
    // The keeper is parented to the view, so it is deleted with it.
    new HeadingsKeeper(view);
}

void keepStretchedColumnsReadable(QTableView* view, int minimum) {
    const QHeaderView* header = view->horizontalHeader();
    // The width starts from the row header when that is visible and adds each visible column. A
    // stretched column counts as the larger of its heading hint and minimum. Both frame sides and
    // a scroll bar's width are added, whether or not the scroll bar shows.
    int width =
        view->verticalHeader()->isVisible() ? view->verticalHeader()->sizeHint().width() : 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        width += header->sectionResizeMode(c) == QHeaderView::Stretch
                     ? qMax(minimum, header->sectionSizeHint(c))
                     : header->sectionSize(c);
    }
    view->setMinimumWidth(width + 2 * view->frameWidth() +
                          view->verticalScrollBar()->sizeHint().width());
}
