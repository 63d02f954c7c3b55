/*
 * Paints the fixed heading cell over the frozen column and turns a finished touch on it into a
 * heading click for the report. drawRect lays the ground before the title, since the ground fills
 * the cell and would hide text drawn earlier. The skin flag picks the ground image and the text
 * colour. nsName feeds the drawing and nsCode the tap, so without nsName only the ground appears.
 */
#include "screens/report/QMVUIHQINLeftTopView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugColor.h"
#include "platform/Gestures.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIHQINViewDrawing.h"

#include <QPainter>

QMVUIHQINLeftTopView::QMVUIHQINLeftTopView(QWidget* parent)
    : qmv::View(parent)
    , m_gestures(new qmv::Gestures(this))
{
    m_gestures->onTouch = [this](const qmv::Touch& touch)
    {
        // The position and tap count are not looked at, so each touch that ends here counts as one
        // click.
        if (touch.phase == qmv::TouchPhase::Ended)
            OnClickBtn();
    };
}

void QMVUIHQINLeftTopView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawRect(painter);
}

void QMVUIHQINLeftTopView::drawRect(QPainter& painter)
{
    DrawBackground(painter);
    DrawString(painter);
}

void QMVUIHQINLeftTopView::DrawBackground(QPainter& painter)
{
    const QPixmap ground = qmv::hqin::Image(m_bIsOtherBG ? "QMVUIHomePageTitleBG.png" : "QMVReportTitleBG.png", size());
    if (!ground.isNull())
    {
        painter.drawPixmap(0, 0, ground);
        return;
    }
    // Reached when the ground image is null: the cell is filled with the style's back colour, or
    // with colour value 0 when no style is set.
    const QColor colour = colorByCOLORREF(g_pDefStyle ? uint32_t(g_pDefStyle->m_BackColor) : 0);
    painter.fillRect(rect(), colour);
    painter.setPen(colour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QMVUIHQINLeftTopView::DrawString(QPainter& painter)
{
    if (!nsName)
        return;
    const auto& font = qmv::hqin::FontOf(nsName->m_nFontSize);
    const QPixmap title = qmv::hqin::Image("QMVReportTitle.png", size());
    if (!title.isNull())
        painter.drawPixmap(0, 0, title);
    const int offset =
        qmv::hqin::TextOffset(height(), qmv::hqin::WrappedHeight(font, nsName->m_nsName, width(), height()));
    painter.setPen(m_bIsOtherBG ? QColor(Qt::black) : colorByCOLORREF(nsName->m_ulColor));
    qmv::hqin::DrawWrapped(painter, font, nsName->m_nsName, QRectF(0, offset, width(), height()));
}

void QMVUIHQINLeftTopView::OnClickBtn()
{
    if (nsCode && m_pReportBase)
        m_pReportBase->OnClickHeadCol(*nsCode);
}
