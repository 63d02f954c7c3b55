#include "ui/widgets/QMVUIProgressView.h"

#include "platform/Alert.h"
#include "platform/Window.h"
#include "ui/QMVUIProcessBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Raises and lowers the overlay as the screen bases do, keeping it in a
// guarded reference of its own.
class Owner : public QObject, public QMVUIProgressViewDelegate
{
public:
    QPointer<QMVUIProgressView> overlay;
    QWidget* window = nullptr;
    int stops = 0;

    void Start()
    {
        if (overlay)
        {
            ++overlay->m_nCount;
            return;
        }
        overlay = QMVUIProgressView::initWithView(window);
        overlay->setM_pDelegate(this);
        overlay->show(false);
    }
    void Stop()
    {
        if (!overlay)
            return;
        if (overlay->m_nCount > 0)
            --overlay->m_nCount;
        else
            overlay->hidden(false);
    }
    void StopProgressView(QMVUIProgressView*) override
    {
        ++stops;
        if (overlay)
            overlay->close();
        overlay = nullptr;
    }
};

// A screen whose view stops the overlay while the screen is torn down.
class WidgetOwner : public QWidget, public QMVUIProgressViewDelegate
{
public:
    explicit WidgetOwner(int* stops)
        : m_stops(stops)
    {
    }
    void StopProgressView(QMVUIProgressView*) override { ++*m_stops; }

private:
    int* m_stops;
};

class StoppingChild : public QWidget
{
public:
    StoppingChild(QWidget* parent, QMVUIProgressView* overlay)
        : QWidget(parent)
        , m_overlay(overlay)
    {
    }
    ~StoppingChild() override
    {
        if (m_overlay)
            m_overlay->hidden(false);
    }

private:
    QPointer<QMVUIProgressView> m_overlay;
};

} // namespace

TEST(QMVUIProgressView, ADelegateBeingTornDownIsNoLongerTold)
{
    qmv::Window window;
    int stops = 0;
    QPointer<QMVUIProgressView> overlay = QMVUIProgressView::initWithView(window.canvas());
    auto* screen = new WidgetOwner(&stops);
    overlay->setM_pDelegate(screen);
    overlay->show(false);
    new StoppingChild(screen, overlay);
    delete screen;
    EXPECT_EQ(stops, 0);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isClosing());
}

TEST(QMVUIProgressView, StartsNestAndTheLastStopRemovesIt)
{
    qmv::Window window;
    Owner owner;
    owner.window = window.canvas();
    owner.Start();
    ASSERT_TRUE(owner.overlay);
    EXPECT_TRUE(owner.overlay->isVisible() || !window.isVisible());
    EXPECT_EQ(owner.overlay->text(), QString::fromUtf8("正在加载数据..."));
    owner.Start();
    owner.Start();
    EXPECT_EQ(owner.overlay->m_nCount, 2);
    owner.Stop();
    owner.Stop();
    EXPECT_EQ(owner.overlay->m_nCount, 0);
    owner.Stop();
    EXPECT_FALSE(owner.overlay);
    EXPECT_EQ(owner.stops, 1);
    owner.Stop();
    EXPECT_EQ(owner.stops, 1);
}

TEST(QMVUIProgressView, ATapEndsItWhateverTheCount)
{
    qmv::Window window;
    Owner owner;
    owner.window = window.canvas();
    owner.Start();
    owner.Start();
    owner.Start();
    owner.overlay->onTap();
    EXPECT_FALSE(owner.overlay);
    owner.Stop();
    owner.Stop();
    EXPECT_EQ(owner.stops, 1);
    owner.Start();
    EXPECT_EQ(owner.overlay->m_nCount, 0);
}

TEST(QMVUIProgressView, FinishingEndsItWhateverTheCount)
{
    qmv::Window window;
    Owner owner;
    owner.window = window.canvas();
    owner.Start();
    owner.Start();
    owner.overlay->FinishProgress();
    EXPECT_FALSE(owner.overlay);
    EXPECT_EQ(owner.stops, 1);
}

TEST(QMVUIProgressView, EndsSafelyAfterItsDelegateHasGone)
{
    qmv::Window window;
    QPointer<QMVUIProgressView> overlay;
    {
        Owner owner;
        owner.window = window.canvas();
        owner.Start();
        overlay = owner.overlay;
    }
    ASSERT_TRUE(overlay);
    overlay->done();
    EXPECT_TRUE(overlay->isClosing());
    EXPECT_EQ(QMVUIProgressView::initWithView(nullptr), nullptr);
}

TEST(QMVUIProgressView, ShowsBehindAnAlertStillOpenAndInFrontOfEverythingElse)
{
    qmv::Window window;
    window.show();
    QWidget* canvas = window.canvas();
    Owner owner;
    owner.window = canvas;
    // A request that failed said so; the next request raises the overlay.
    QPointer<qmv::Alert> lost =
        qmv::Alert::show(canvas, QStringLiteral("系统提示"), QStringLiteral("通信中断：本次通信可能中断，请重试。"),
                         {QStringLiteral("确定")});
    owner.Start();
    ASSERT_TRUE(owner.overlay);
    EXPECT_EQ(qmv::Overlay::topmost(canvas), lost.data()) << "the message is not buried under the busy box";

    // Answered, the message goes and the overlay is the one in front; shown
    // anew it comes in front of what opened since.
    lost->answer(0);
    EXPECT_EQ(qmv::Overlay::topmost(canvas), owner.overlay.data());
    owner.Stop();
    auto* sheet = new qmv::Overlay(canvas);
    owner.Start();
    EXPECT_EQ(qmv::Overlay::topmost(canvas), owner.overlay.data());
    sheet->close();
}

// The busy box raised behind an alert still open leaves the alert the focus,
// so Return and Esc answer the message; once it is answered the box, still
// up, has the focus, and hands it back to the field when it goes.
TEST(QMVUIProgressView, BehindAnAlertStillOpenItLeavesTheAlertTheFocus)
{
    const struct
    {
        Qt::Key key;
        int answer;
    } cases[] = {{Qt::Key_Return, 0}, {Qt::Key_Escape, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        qmv::Window window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* canvas = window.canvas();
        auto* field = new QLineEdit(canvas);
        field->show();
        field->setFocus();
        Owner owner;
        // The client window, as the screens raise it.
        owner.window = QMVUIProcessBar::HostWindow(field);
        int answered = -1;
        QPointer<qmv::Alert> lost =
            qmv::Alert::show(canvas, QStringLiteral("系统提示"), QStringLiteral("通信中断：本次通信可能中断，请重试。"),
                             {QStringLiteral("确定"), QStringLiteral("取消")}, [&](int i) { answered = i; });
        owner.Start();
        ASSERT_TRUE(owner.overlay);
        EXPECT_EQ(owner.overlay->parentWidget(), canvas) << "on the canvas, with the alerts";
        EXPECT_EQ(qmv::Overlay::topmost(canvas), lost.data()) << "the message is not buried under the busy box";
        ASSERT_EQ(qmv::Overlay::holding(QApplication::focusWidget()), lost.data()) << "the alert keeps the focus";

        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(answered, c.answer);
        EXPECT_EQ(QApplication::focusWidget(), owner.overlay.data());
        owner.Stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
}

TEST(QMVUIProgressView, TheBoxFramesTheLargerOfIndicatorAndText)
{
    EXPECT_EQ(QMVUIProgressView::BoxSize({1024, 768}, {37, 37}, {80, 15}), QSize(120, 37 + 15 + 5 + 40));
    EXPECT_EQ(QMVUIProgressView::BoxSize({1024, 768}, {37, 37}, {0, 0}), QSize(77, 77));
    // Text wider than the window allows is cut to W - 4 x margin.
    EXPECT_EQ(QMVUIProgressView::BoxSize({200, 768}, {37, 37}, {500, 15}).width(), 120 + 40);
}
