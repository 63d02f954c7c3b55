/*
 * Shows the colour panel in an action sheet and hands the confirmed colour to the delegate. The
 * constructor queues ShowInView; the sheet answers with a button index, upon which the panel is
 * given back, the layer hides and a short timer reports the colour and deletes the object.
 * m_queued and m_answered keep the sheet from being shown or answered twice.
 */
#include "screens/settings/QMVColorSetSheet.h"

#include "platform/ActionSheet.h"
#include "platform/Clock.h"
#include "screens/settings/QMVColorSetSubView.h"

// The panel's parent is noted here, before setContent can change it, because ReturnPanel needs it
// later.
QMVColorSetSheet::QMVColorSetSheet(const QRect& frame, QMVColorSetSubView* subView, QWidget* parent)
    : qmv::View(parent)
    , m_subView(subView)
    , m_panelHome(subView ? subView->parentWidget() : nullptr)
{
    CreateSheetAndPicker(frame);
}

QMVColorSetSheet::~QMVColorSetSheet()
{
    // The panel goes back to its own parent before the sheet that borrowed it is closed.
    ReturnPanel();
    if (m_sheet)
        m_sheet->close();
}

void QMVColorSetSheet::CreateSheetAndPicker(const QRect& frame)
{
    if (m_queued)
        return;
    m_queued = true;
    setFrame(frame);
    // A transparent layer over the opener: only the sheet is seen.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackgroundColor(QColor());
    // Showing waits for the event loop, so the opener can still set the title, m_rcShowRect and
    // the delegate after construction. The guard covers an object deleted before the queued call
    // runs.
    QPointer<QMVColorSetSheet> self(this);
    QMetaObject::invokeMethod(
        this,
        [self]
        {
            if (self)
                self->ShowInView();
        },
        Qt::QueuedConnection);
}

void QMVColorSetSheet::ShowInView()
{
    if (m_sheet || m_answered)
        return;
    const QStringList buttons = {
        QString(), QString(), QString(), QString(), QStringLiteral("确定"), QStringLiteral("取消")};
    QPointer<QMVColorSetSheet> self(this);
    m_sheet = new qmv::ActionSheet(this, m_title, buttons,
                                   [self](int index)
                                   {
                                       if (self)
                                           self->actionSheetClickedButtonAtIndex(index);
                                   });
    m_sheet->setCancelIndex(kCancelIndex);
    if (m_subView)
        m_sheet->setContent(m_subView, QMVColorSetSubView::kPanelSize.height());
    if (!m_rcShowRect.isEmpty())
    {
        // m_rcShowRect is in the parent's coordinates, while the sheet is anchored in those of its
        // canvas, so the corner is mapped across and the size kept.
        QWidget* canvas = qmv::Overlay::canvasOf(this);
        const QWidget* from = parentWidget() ? parentWidget() : this;
        m_sheet->setAnchor(QRect(from->mapTo(canvas, m_rcShowRect.topLeft()), m_rcShowRect.size()));
    }
}

void QMVColorSetSheet::setTitle(const QString& title)
{
    m_title = title;
}

void QMVColorSetSheet::actionSheetClickedButtonAtIndex(int index)
{
    if (m_answered)
        return;
    // Set before anything else, so that a second index from the sheet cannot report the colour
    // again or start another timer.
    m_answered = true;
    ReturnPanel();
    hide();
    // The sheet goes once its answer has run.
    const bool ok = index == kOKIndex;
    qmv::Timer::singleShot(this, kAnswerDelayMs,
                           [this, ok]
                           {
                               if (ok)
                                   OnOK();
                               else
                                   OnCancel();
                               deleteLater();
                           });
}

void QMVColorSetSheet::OnOK()
{
    // The panel is back with its owner by now and is still read for its colour; if it or the
    // receiver has gone during the delay, nothing is reported. The identifier sent is the panel's
    // m_nColorID, not m_nID.
    QMVCChooseColorMsg* receiver = m_delegate.Get();
    if (!receiver || !m_subView)
        return;
    receiver->OnColorChange(this, m_subView->m_nColorID, uint32_t(m_subView->m_nColor));
}

void QMVColorSetSheet::ReturnPanel()
{
    // A panel that already stands under its home needs nothing, which lets the destructor call
    // this again after an answer.
    if (!m_subView || m_subView->parentWidget() == m_panelHome)
        return;
    m_subView->hide();
    if (!m_panelHome)
    {
        // Its owner went while it was lent.
        m_subView->deleteLater();
        return;
    }
    m_subView->setParent(m_panelHome);
}
