/*
 * Shows a drop-down choice, either as a list that slides open inside the control or, with
 * m_bTechSlider set, as a list in a pop-over. This view is the source of both lists, so cellForRow
 * and didSelectRow serve them alike. doShowList opens and, in the inline form, also closes;
 * bHidden tells which comes next. A chosen row is stored in NowSelected and m_SelStr before the
 * delegate hears of it. Deleting an entry is only asked for here: after the user confirms, the
 * delegate gets the index.
 */
#include "ui/widgets/QMVComSlidDownView.h"

#include "foundation/QMVVugColor.h"
#include "platform/Alert.h"
#include "platform/Images.h"
#include "platform/Popover.h"
#include "platform/SlideAnimation.h"
#include "platform/Theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>

namespace
{

constexpr int kDeleteSize = 32;
constexpr int kMarkSize = 20;

QString ListStyle()
{
    return QStringLiteral("background:%1;").arg(colorByCOLORREF(QMVComSlidDownView::kListColour).name());
}

} // namespace

QMVComSlidDownView::QMVComSlidDownView(QWidget* parent)
    : qmv::View(parent)
{
    setBackgroundColor(QColor());
    addTable();
}

QMVComSlidDownView::~QMVComSlidDownView()
{
    if (m_popover)
        m_popover->close();
    // The child list is destroyed by the base class after this part of the object is gone, so it
    // must not keep the view as its source.
    if (m_list)
        m_list->setSource(nullptr);
}

QMVComSlidDownViewDelegate* QMVComSlidDownView::Delegate() const
{
    return m_delegateObject ? m_delegate : nullptr;
}

void QMVComSlidDownView::addTable()
{
    m_list = new qmv::TableView(this);
    m_list->setObjectName(QStringLiteral("QMVComSlidDownList"));
    m_list->setGeometry(0, m_nCellHeight, width(), 0);
    m_list->setStyleSheet(ListStyle());
    m_list->setSource(this);
    m_list->show();
}

int QMVComSlidDownView::ShownRows() const
{
    const auto count = static_cast<unsigned>(tableData.size());
    const auto most = static_cast<unsigned>(_maxRowCount);
    // The count includes one row for the head: with a limit of 5, 3 entries give 4 and 10 entries
    // give 6. Callers use n - 1 for the list. A negative limit becomes a huge unsigned number and
    // limits nothing.
    int n = most > count ? int(count) + 1 : int(most) + 1;
    if (m_bTechSlider)
        n = std::min(n, kPopoverRowLimit);
    return n;
}

void QMVComSlidDownView::SlideList(const QRect& target)
{
    // The list takes its new height over the slide's time, easing in.
    auto* grow = new QPropertyAnimation(m_list, "geometry", m_list);
    grow->setDuration(kSlideMs);
    grow->setEasingCurve(QEasingCurve::InQuad);
    grow->setStartValue(m_list->geometry());
    grow->setEndValue(target);
    // Once the animation is gone the end geometry is set again, so a slide stopped half-way still
    // finishes at its target.
    connect(grow, &QObject::destroyed, m_list, [list = m_list, target] { list->setGeometry(target); });
    grow->start(QAbstractAnimation::DeleteWhenStopped);
    m_target = target;
}

void QMVComSlidDownView::doShowList()
{
    if (m_bTechSlider)
    {
        m_list->reloadData();
        const int n = ShownRows();
        if (m_popover)
            m_popover->close();
        // The pop-over takes a list of its own; the control's stays for inline use.
        auto* list = new qmv::TableView;
        list->setObjectName(QStringLiteral("QMVComSlidDownPopList"));
        list->setStyleSheet(ListStyle());
        list->setSource(this);
        const QSize size(width(), m_nCellHeight * (n - 1));
        const QRect f = frame();
        QRect anchor(f.x(), f.y() + f.height(), size.width(), size.height());
        // For a control at y 100, with its height and the row height both 30 and n at 4, the list
        // is 90 high: it opens at 130, or with this flag at 10, ending at the control's top.
        if (m_bShowFromBottom)
            anchor.moveTop(f.y() + f.height() - m_nCellHeight * n);
        QWidget* from = parentWidget() ? parentWidget() : this;
        QWidget* canvas = qmv::Overlay::canvasOf(this);
        anchor.moveTopLeft(from->mapTo(canvas, anchor.topLeft()));
        m_popover = new qmv::Popover(this, list, anchor, false, size);
        // The list may be destroyed along with the pop-over, hence the guard; if it lives on, it
        // stops asking this view for rows.
        QPointer<qmv::TableView> guard(list);
        connect(m_popover, &QObject::destroyed, this,
                [guard]
                {
                    if (guard)
                        guard->setSource(nullptr);
                });
        list->reloadData();
        return;
    }
    // Asked only before opening, and ahead of ShownRows, so that the delegate can still change the
    // entries that are counted.
    if (bHidden)
        if (auto* delegate = Delegate())
            delegate->RefreshComSlidTable();
    // Made on the first inline opening. Until then mousePressEvent opens the list; from then on
    // the button's clicks toggle it.
    if (!m_button)
    {
        m_button = new QPushButton(this);
        m_button->setObjectName(QStringLiteral("QMVComSlidDownButton"));
        m_button->setGeometry(0, 0, width(), kButtonHeight);
        m_button->setStyleSheet(QStringLiteral("QPushButton{color:%1;}").arg(m_textColor.name()));
        connect(m_button, &QPushButton::clicked, this, &QMVComSlidDownView::doShowList);
        m_button->show();
    }
    if (!bHidden)
    {
        doHideList();
        m_list->reloadData();
        return;
    }
    const int n = ShownRows();
    const QRect f = frame();
    QRect grown(f.x(), f.y(), f.width(), m_nCellHeight * n);
    if (m_bShowFromBottom)
        grown.moveTop(f.y() - m_nCellHeight * n);
    // Child widgets are clipped to their parent, so the control itself grows to hold the list: 4
    // rows of 30 make it 120 high, with 90 for the list from y 30.
    setFrame(grown);
    m_list->setGeometry(0, m_nCellHeight, grown.width(), 0);
    SlideList(QRect(0, m_nCellHeight, grown.width(), m_nCellHeight * (n - 1)));
    m_list->raise();
    bHidden = false;
    m_list->reloadData();
}

void QMVComSlidDownView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_button || m_bTechSlider)
        doShowList();
}

void QMVComSlidDownView::doHideList()
{
    const int w = width();
    m_list->setGeometry(0, m_nCellHeight, w, 0);
    SlideList(m_bShowFromBottom ? QRect(0, 0, w, 0) : QRect(0, m_nCellHeight, w, 0));
    m_list->lower();
    bHidden = true;
}

void QMVComSlidDownView::SetTitle(const QString& title)
{
    if (title.isNull())
        return;
    m_SelStr = title;
    // Only the button shows the ChangeToPwd form; m_SelStr keeps the plain text, which cellForRow
    // compares with the entries.
    if (m_button)
        m_button->setText(isJYSlider ? ChangeToPwd(title) : title);
    update();
}

void QMVComSlidDownView::SetSelectPlaceHold()
{
    if (m_button)
    {
        m_button->setText(PlaceHold);
        m_button->setStyleSheet(QStringLiteral("QPushButton{color:#000000;}"));
    }
    update();
}

void QMVComSlidDownView::setBtnBackImage(const QString& image)
{
    // The button exists only after the first inline doShowList, so a picture set earlier is
    // dropped.
    if (!m_button)
        return;
    QPalette palette = m_button->palette();
    palette.setBrush(QPalette::Button, QBrush(qmv::Images::pixmap(image, m_button->size())));
    m_button->setPalette(palette);
}

qmv::TableCell* QMVComSlidDownView::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new qmv::TableCell;
    auto* label = new QLabel(cell);
    label->setObjectName(QStringLiteral("tag999"));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(0, 0, width(), m_nCellHeight);
    label->setStyleSheet(QStringLiteral("background:%1;color:#ffffff;").arg(colorByCOLORREF(kListColour).name()));
    label->setFont(qmv::Theme::font(m_nFontSize));
    label->setAlignment(Qt::AlignCenter);
    const QString& text = tableData.value(path.row);
    label->setText(isJYSlider ? ChangeToPwd(text) : text);
    // Null means nothing is chosen; Qt treats a null string as equal to an empty one, so without
    // this test empty entries would be marked. Entries with the same text are all marked.
    if (!m_SelStr.isNull() && text == m_SelStr)
    {
        auto* mark = new QLabel(cell);
        mark->setObjectName(QStringLiteral("QMVChoosed"));
        mark->setPixmap(qmv::Images::pixmap(QStringLiteral("QMVChoosed.png")));
        mark->setGeometry(kMarkRoom - kMarkSize, (m_nCellHeight - kMarkSize) / 2, kMarkSize, kMarkSize);
        mark->setStyleSheet(QStringLiteral("background:transparent;"));
    }
    if (isJYSlider)
    {
        auto* remove = new QPushButton(cell);
        remove->setObjectName(QStringLiteral("QMVComSlidDownDelete"));
        remove->setFlat(true);
        remove->setIcon(QIcon(qmv::Images::pixmap(QStringLiteral("QMVBaseTextFieldClear.png"))));
        remove->setGeometry(width() - kDeleteSize, 2, kDeleteSize, kDeleteSize);
        const int row = path.row;
        connect(remove, &QPushButton::clicked, this, [this, row] { doDelectAccount(row); });
        // The highlighted state's picture is asked for with the normal one.
        qmv::Images::pixmap(QStringLiteral("QMVBaseTextFieldClearBG.png"));
    }
    return cell;
}

void QMVComSlidDownView::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    doHideList();
    bitBtnCounts = 0;
    NowSelected = path.row;
    m_SelStr = tableData.value(path.row);
    QMVComSlidDownViewDelegate* delegate = Delegate();
    if (!delegate && !isJYSlider)
        return;
    if (delegate)
        delegate->OnComboxSel(0, NowSelected, m_SelStr);
    // Reloaded after OnComboxSel, which may have changed the entries, so that the mark moves to
    // the new choice before DidSelectRow.
    m_list->reloadData();
    if (delegate)
        delegate->DidSelectRow(this);
    if (m_popover)
        m_popover->close();
}

void QMVComSlidDownView::doDelectAccount(int row)
{
    if (tableData.isEmpty())
        return;
    // The row was fixed when the cell was made; if entries have gone since, it is held to the last
    // one: row 4 of 3 entries becomes 2.
    m_DelectIndex = std::min(row, int(tableData.size()) - 1);
    const QString message = QStringLiteral("确定要删除\r\n 帐号: %1").arg(ChangeToPwd(tableData.value(m_DelectIndex)));
    // The answer may come after the view is gone. Index 0 is "确定"; any other answer leaves the
    // entry alone.
    QPointer<QMVComSlidDownView> self(this);
    auto* alert =
        qmv::Alert::show(this, QStringLiteral("删除帐号"), message, {QStringLiteral("确定"), QStringLiteral("取消")},
                         [self](int index)
                         {
                             if (!self || index != 0)
                                 return;
                             self->doHideList();
                             ++self->bitBtnCounts;
                             if (auto* delegate = self->Delegate())
                                 delegate->didDelectSelectRow(self, self->m_DelectIndex);
                         });
    alert->setCancelIndex(1);
}
