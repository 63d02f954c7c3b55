#include "ui/QMVUIRightChartView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Images.h"
#include "ui/QMVUIImageButton.h"

#include <QEvent>
#include <QLineEdit>

namespace
{

const QString kButtonBG = QStringLiteral("QMVNavButtonBG.png");
const QString kButtonBGHigh = QStringLiteral("QMVNavButtonBGHight.png");
const QString kStockBG = QStringLiteral("QMVNavStockBG.png");
const QString kStockBGHigh = QStringLiteral("QMVNavStockBGHight.png");
const QString kFindButton = QStringLiteral("QMVNavFindButton.png");

} // namespace

QMVUIRightChartView::QMVUIRightChartView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

QMVUIRightChartView::~QMVUIRightChartView() = default;

QLineEdit* QMVUIRightChartView::m_searchBar() const
{
    return m_search;
}

void QMVUIRightChartView::InitData()
{
    m_buttons.clear();
    m_szButton = kDefaultButton;
    m_nSpace = 5;
    m_nType = 0;
    m_bInitBtn = false;
    haveEditStock = true;
    buttonAlignment = 0;
    m_rectButtonNow = QRect();
}

void QMVUIRightChartView::CreateMenuButton(bool bClear)
{
    if (bClear)
    {
        for (auto& entry : m_buttons)
            if (entry.button)
                entry.button->deleteLater();
        m_buttons.clear();
        if (m_search)
            m_search->deleteLater();
        m_search = nullptr;
    }
    if (m_buttons.empty())
        GetButtonList(m_nType, &m_buttons);
}

QAbstractButton* QMVUIRightChartView::MakeButton(const QString& title, const QString& image, const QString& imageHigh,
                                                 const QString& background, const QString& backgroundHigh)
{
    auto* button = new QMVUIImageButton(this);
    button->setFontSize(16, true);
    button->setTitleColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    button->setText(title);
    if (!image.isEmpty())
        button->setImage(image, imageHigh);
    button->setBackgroundImage(background, backgroundHigh);
    button->show();
    return button;
}

bool QMVUIRightChartView::GetButtonList(int nType, std::vector<QMVUIMenuButton>* list)
{
    (void)nType;
    if (!list)
        return false;
    m_bInitBtn = true;
    if (qmv::Images::exists(kButtonBG))
        m_szButton = qmv::Images::naturalSize(kButtonBG);
    const QSize stockSize = qmv::Images::exists(kStockBG) ? qmv::Images::naturalSize(kStockBG) : m_szButton;
    const bool plainStyle = !g_pDefStyle || g_pDefStyle->m_nShowStyle == 0;
    const bool newQuery = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle;

    auto add = [&](QWidget* control, QSize size)
    { list->push_back(QMVUIMenuButton::InitWith(control, QRect(QPoint(0, 0), size))); };
    auto act = [this](QAbstractButton* button, void (QMVUIRightChartViewDelegate::*action)(QWidget*))
    {
        QPointer<QAbstractButton> sender(button);
        static_cast<QMVUIImageButton*>(button)->setAction(
            [this, sender, action]
            {
                if (auto* owner = delegate(); owner && sender)
                    (owner->*action)(sender);
            });
    };

    if (haveEditStock && plainStyle)
    {
        auto* button = MakeButton(QStringLiteral("添加自选"), {}, {}, kStockBG, kStockBGHigh);
        act(button, &QMVUIRightChartViewDelegate::AddAndDelStock);
        add(button, stockSize);
    }
    if (plainStyle)
    {
        struct Row
        {
            const char* title;
            void (QMVUIRightChartViewDelegate::*action)(QWidget*);
        };
        static constexpr Row kOrders[] = {
            {"买入", &QMVUIRightChartViewDelegate::ChartStockBuy},
            {"卖出", &QMVUIRightChartViewDelegate::ChartStockSell},
            {"撤单", &QMVUIRightChartViewDelegate::ChartStockWithdraw},
        };
        for (const Row& row : kOrders)
        {
            auto* button = MakeButton(QString::fromUtf8(row.title), {}, {}, kButtonBG, kButtonBGHigh);
            act(button, row.action);
            add(button, m_szButton);
        }
    }
    if (!newQuery)
    {
        auto* button = MakeButton(QString(), kFindButton, kFindButton, kButtonBG, kButtonBGHigh);
        QPointer<QAbstractButton> sender(button);
        static_cast<QMVUIImageButton*>(button)->setAction(
            [this, sender]
            {
                if (auto* owner = delegate(); owner && sender)
                    owner->ChartSearchStock(sender, nullptr);
            });
        add(button, m_szButton);
    }
    else
    {
        auto* bar = new QLineEdit(this);
        bar->setObjectName(QStringLiteral("QMVSearchBar"));
        bar->setPlaceholderText(QStringLiteral("代码或拼音"));
        bar->setGeometry(0, 0, kSearchBar.width(), kSearchBar.height());
        // The bar only opens the search pop-over; it never takes typing itself.
        bar->setReadOnly(true);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->installEventFilter(this);
        bar->show();
        m_search = bar;
        add(bar, kSearchBar);
    }
    ResetButtonFrame();
    return true;
}

bool QMVUIRightChartView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::MouseButtonRelease)
    {
        searchBarShouldBeginEditing(m_search);
        return true;
    }
    return QMVUIBaseView::eventFilter(watched, event);
}

void QMVUIRightChartView::ResetButtonFrame()
{
    if (!m_bInitBtn || m_buttons.empty())
        return;
    const QRect bounds = rect();
    if (bounds.width() > bounds.height())
    {
        int x = buttonAlignment == 2 ? bounds.width() - GetAllButtonSize(0) : 0;
        const int y = (bounds.height() - m_szButton.height()) / 2;
        for (const auto& entry : m_buttons)
        {
            if (!entry.button)
                continue;
            entry.button->setGeometry(x, y, entry.frame.width(), entry.frame.height());
            x += entry.frame.width() + m_nSpace;
        }
        return;
    }
    const int x = (bounds.width() - m_szButton.width()) / 2;
    int y = 0;
    for (const auto& entry : m_buttons)
    {
        if (!entry.button)
            continue;
        entry.button->setGeometry(x, y, entry.frame.width(), entry.frame.height());
        y += entry.frame.height() + m_nSpace;
    }
}

void QMVUIRightChartView::setFrame(const QRect& frame)
{
    QMVUIBaseView::setFrame(frame);
    if (m_bInitBtn)
        ResetButtonFrame();
}

int QMVUIRightChartView::GetAllButtonSize(int nType) const
{
    (void)nType;
    if (m_buttons.empty())
        return kNoButtonsWidth;
    int width = int(m_buttons.size()) * m_nSpace + 20;
    for (const auto& entry : m_buttons)
        width += entry.frame.width();
    return width;
}

void QMVUIRightChartView::ResetButtonInfo(int nIndex, int nType)
{
    if (nIndex < 0 || size_t(nIndex) >= m_buttons.size())
        return;
    auto* button = qobject_cast<QAbstractButton*>(m_buttons[size_t(nIndex)].button.data());
    if (!button)
        return;
    switch (nType)
    {
    case 0:
        button->setText(QStringLiteral("添加自选"));
        break;
    case 1:
        button->setText(QStringLiteral("删除自选"));
        break;
    default:
        button->setText(QStringLiteral("编辑"));
        break;
    }
}

QRect QMVUIRightChartView::GetButtonRectByBtn(QWidget* button, int nType)
{
    if (!button || m_buttons.empty())
        return {};
    bool inStrip = false;
    for (const auto& entry : m_buttons)
        inStrip = inStrip || entry.button == button;
    if (!inStrip)
        return {};
    QRect frame = button->geometry();
    if (nType == 1)
        frame.translate(pos());
    m_rectButtonNow = frame;
    return frame;
}

bool QMVUIRightChartView::searchBarShouldBeginEditing(QLineEdit* bar)
{
    if (auto* owner = delegate())
        owner->ChartSearchStock(bar, nullptr);
    return false;
}

bool QMVUIRightChartView::didClearText()
{
    if (m_search && !m_search->text().isEmpty())
    {
        m_search->clear();
        return false;
    }
    return true;
}
