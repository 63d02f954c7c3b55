#include "ui/QMVUINavgationbarView.h"

#include "platform/Images.h"
#include "platform/Theme.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"

namespace
{
constexpr int kCloseTag = 4; // the kind, and so the tag, of the bar's "关闭"

// A null title compares equal to any text.
bool TitleIs(const QString& title, const char* text)
{
    return title.isNull() || title == QString::fromUtf8(text);
}

QString Themed(const char* dark, const char* white)
{
    return QString::fromUtf8(g_nQMVBlackTitle == 1 ? dark : white);
}
} // namespace

QMVUINavgationbarView::QMVUINavgationbarView(const QString& title, int kind, std::function<void()> action, bool bLeft,
                                             QWidget* parent)
    : QMVUIImageButton(parent)
    , m_nActionId(kind)
    , m_nTag(kind)
{
    setGeometry(0, 0, 50, 44);
    setAction(std::move(action));
    const auto& palette = qmv::Theme::palette(g_nQMVBlackTitle == 1 ? qmv::Theme::Kind::Dark : qmv::Theme::Kind::White);
    setTitleColor(palette.text, palette.accent);
    if (bLeft)
        MakeLeft(title, kind);
    else
        MakeRight(title, kind);
}

void QMVUINavgationbarView::MakeLeft(const QString& title, int kind)
{
    if (kind == 0)
    {
        setGeometry(0, 0, 50, 44);
        setImage(QStringLiteral("QMVnavbarback.png"), QStringLiteral("QMVnavbarback.png"));
    }
    if (kind == kCompanyInfo)
    {
        setGeometry(0, 0, 50, 44);
        setImage(QStringLiteral("QMVCmpInfoFront.png"), QStringLiteral("QMVCmpInfoBG.png"));
        return;
    }
    if (kind == kBack || TitleIs(title, "返回"))
    {
        setImage(Themed("QMVnavbarbackbg.png", "QMVnavbarbackbgwhite.png"),
                 Themed("QMVnavbarbackDownbg.png", "QMVnavbarbackDownbgwhite.png"));
        return;
    }
    setGeometry(0, 7, 70, 30);
    setBackgroundImage(QStringLiteral("QMVnavbarleftbg.png"), QStringLiteral("QMVnavbarleftDownbg.png"));
    setText(title);
    setFontSize(15);
}

void QMVUINavgationbarView::MakeRight(const QString& title, int kind)
{
    if (kind == 0)
    {
        setGeometry(0, 0, 60, 44);
        setImage(Themed("QMVnavbarlogbg.png", "QMVnavbarlogbgwhite.png"),
                 Themed("QMVnavbarlogDownbg.png", "QMVnavbarlogDownbgwhite.png"));
    }
    else if (kind == 1 || kind == 2)
    {
        setGeometry(0, 7, 50, 30);
        if (kind == 1)
            setBackgroundImage(QStringLiteral("QMVnavbarrightbg.png"), QStringLiteral("QMVnavbarrightDownbg.png"));
        setText(title);
        setFontSize(15);
    }
    else if (kind == 3 || TitleIs(title, "关闭"))
    {
        const QString close = QStringLiteral("QMVButtonClose.png");
        if (qmv::Images::exists(close))
        {
            setGeometry(QRect(QPoint(0, 0), qmv::Images::naturalSize(close)));
            setImage(close, close);
        }
        else
        {
            setGeometry(0, 0, 60, 44);
            setText(title);
        }
    }
    else if (kind == 4 || TitleIs(title, "返回"))
    {
        const QString back = QStringLiteral("QMVInfoBack.png");
        if (qmv::Images::exists(back))
        {
            setGeometry(QRect(QPoint(0, 0), qmv::Images::naturalSize(back)));
            setImage(back, back);
        }
        else
        {
            setGeometry(0, 0, 64, 31);
            setText(title);
        }
    }
    else
    {
        setGeometry(0, 0, 50, 44);
    }
}

void QMVSetCloseButton(QMVUINavigationItem* item, long kind, std::function<void()> close)
{
    if (!item)
        return;
    item->setRightBarButton(nullptr);
    if (kind == -1)
        return;
    item->setRightBarButton(new QMVUINavgationbarView(QStringLiteral("关闭"), kCloseTag, std::move(close), false));
}
