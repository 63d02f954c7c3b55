#include "screens/margin/QMVUIRZRQForm.h"

#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageView.h"
#include "ui/widgets/QMVUIRowField.h"

#include <algorithm>

namespace QMVRZRQForm
{
namespace
{
constexpr int kArrowSize = 16;
constexpr const char* kArrowName = "dropArrow";
constexpr const char* kLayerName = "rowLayer";
constexpr int kNumberPad = 4;
} // namespace

QLabel* Caption(QWidget* form, const QString& text)
{
    QLabel* label = QMVUIBaseStyle::CreateLabelWithFrame(QRect(0, 0, 100, 43), text, 17);
    label->setParent(form);
    return label;
}

QMVUINumTextField* Typed(QWidget* form, const QString& placeholder, int length, int textType)
{
    QMVUINumTextField* field = QMVUIBaseStyle::CreateNumTextFieldWithFrame(QRect(0, 0, 160, 30), placeholder,
                                                                           kNumberPad, length, textType, false);
    field->setParent(form);
    QMVSetRowFieldStyle(field);
    return field;
}

qmv::TextField* Shown(QWidget* form, const QString& placeholder)
{
    qmv::TextField* field = QMVUIBaseStyle::CreateTextFieldWithFrame(QRect(0, 0, 160, 30), placeholder);
    field->setParent(form);
    QMVSetRowFieldStyle(field);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

qmv::TextField* Picker(QWidget* form, const QString& placeholder, std::function<void()> open, QMVUIImageButton** button)
{
    qmv::TextField* field = Shown(form, placeholder);
    auto* arrow = new QMVUIImageView(QStringLiteral("QMVBaseTextFieldCmbBG.png"), field);
    arrow->setObjectName(QString::fromLatin1(kArrowName));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    field->setTextMargins(0, 0, kArrowSize + 6, 0);
    auto* over = new QMVUIImageButton(form);
    over->setAction(std::move(open));
    if (button)
        *button = over;
    return field;
}

void LayRows(QWidget* form, const QString& title, const std::vector<Row>& rows)
{
    // The rows are laid anew: their controls leave the former layers first.
    for (const Row& row : rows)
        for (QWidget* widget : {static_cast<QWidget*>(row.caption), row.field, static_cast<QWidget*>(row.button)})
            if (widget)
                widget->setParent(form);
    for (auto* layer : form->findChildren<qmv::View*>(QString::fromLatin1(kLayerName), Qt::FindDirectChildrenOnly))
        delete layer;
    const int height = std::max(0, form->height() - kToolbarHeight);
    const auto mode = [](std::size_t i, std::size_t from, std::size_t to) {
        return i == from ? 0x10 : i + 1 == to ? 0x13 : 0x11;
    };
    int top = 0;
    auto* first = new qmv::View(form);
    first->setObjectName(QString::fromLatin1(kLayerName));
    first->setFrame(QRect(0, 0, kSecondColumnX, height));
    if (!title.isEmpty())
        QMVUIBaseStyle::initQMVUIBaseCellSection(first, title, &top);
    int total = top;
    for (std::size_t i = 0; i < rows.size(); ++i)
        total += QMVUIBaseStyle::QMVBaseCellHeight(mode(i, 0, rows.size()));
    const std::size_t split = total > height ? (rows.size() + 1) / 2 : rows.size();
    const auto place = [&](qmv::View* layer, std::size_t from, std::size_t to)
    {
        int y = top;
        for (std::size_t i = from; i < to; ++i)
        {
            const Row& row = rows[i];
            for (QWidget* widget : {static_cast<QWidget*>(row.caption), row.field, static_cast<QWidget*>(row.button)})
                if (widget)
                {
                    widget->setParent(layer);
                    widget->show();
                }
            y = QMVUIBaseStyle::SetDialogTableCell(layer, y, mode(i, from, to), row.caption, row.field);
            if (!row.button || !row.field)
                continue;
            row.button->setGeometry(row.field->geometry());
            row.button->raise();
            if (auto* arrow = row.field->findChild<QMVUIImageView*>(QString::fromLatin1(kArrowName)))
                arrow->setFrame(QRect(row.field->width() - kArrowSize - 4, (row.field->height() - kArrowSize) / 2,
                                      kArrowSize, kArrowSize));
        }
    };
    place(first, 0, split);
    first->show();
    first->lower();
    if (split < rows.size())
    {
        auto* second = new qmv::View(form);
        second->setObjectName(QString::fromLatin1(kLayerName));
        second->setFrame(QRect(kSecondColumnX, 0, kSecondColumnX, height));
        place(second, split, rows.size());
        second->show();
        second->lower();
    }
}

void PlaceToolbar(qmv::Toolbar* toolbar, const QWidget* form)
{
    if (!toolbar || !form)
        return;
    toolbar->setFrame(
        QRect(0, std::max(0, form->height() - kToolbarHeight), std::min(form->width(), kFormWidth), kToolbarHeight));
    toolbar->raise();
}
} // namespace QMVRZRQForm

QMVUIRZRQBaseForm::~QMVUIRZRQBaseForm()
{
    if (m_pRZRQTradeComm)
    {
        m_pRZRQTradeComm->setm_pDelegate(nullptr);
        m_pRZRQTradeComm->RemoveComm();
    }
}

void QMVUIRZRQBaseForm::setUp()
{
    QMVUIFundBaseForm::setUp();
    m_pRZRQTradeComm = std::make_unique<QMVRZRQTradeComm>();
    m_pRZRQTradeComm->setm_pDelegate(this);
    viewDidLoad();
}

void QMVUIRZRQBaseForm::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    LayoutForm();
    QMVRZRQForm::PlaceToolbar(m_pToolBar, this);
}

void QMVUIRZRQBaseForm::SetToolbarItems(const std::vector<qmv::BarItem>& items)
{
    if (m_pToolBar)
        return;
    m_pToolBar = qmv::make<qmv::Toolbar>(this);
    m_pToolBar->setItems(items);
    m_pToolBar->show();
    QMVRZRQForm::PlaceToolbar(m_pToolBar, this);
}

void QMVUIRZRQBaseForm::viewDidAppear(bool animated)
{
    m_pRZRQTradeComm->AddComm();
    QMVUIFundBaseForm::viewDidAppear(animated);
    OnShown();
}

void QMVUIRZRQBaseForm::viewDidDisappear(bool animated)
{
    m_pRZRQTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}
