#pragma once
// The ground of the tests that build the stock screens' panes through the
// factory: the quote pages the panes draw installed, a display style, and a
// quote connection of the test's own that the panes register on.
#include "../quote/QuoteFixture.h"
#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVCTraceBottomBox.h"
#include "quote/panels/QMVCTraceBox.h"
#include "quote/panels/QMVFinanceShow.h"
#include "ui/QMVUIBaseHQView.h"

#include <QCoreApplication>

class PaneFixture : public QuoteFixture
{
protected:
    void SetUp() override
    {
        QuoteFixture::SetUp();
        QMVCTechAnalysis::Install();
        QMVFinanceShow::Install();
        QMVCTraceBox::Install();
        QMVCTraceBottomBox::Install();
        QMVCNowAndTrace::Install();
        QMVCFenshiAnalysis::InstallPage();
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        ASSERT_TRUE(g_pDefStyle->Init(m_dir.filePath(QStringLiteral("SysParam.cfg"))));
        m_savedComm = g_pComm;
        g_pComm = &m_comm;
    }
    // The test's own views go first.
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pComm = m_savedComm;
        g_pDefStyle.reset();
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
        QuoteFixture::TearDown();
    }
    // Whether the view's window is on the test's quote connection.
    bool Registered(const QMVUIBaseView* view) const
    {
        const auto* quote = qobject_cast<const QMVUIBaseHQView*>(view);
        return quote && m_comm.IsRegistered(quote->GetMsgWndComm());
    }
    static std::string CodeOf(const QMVUIBaseView* view)
    {
        return view && view->GetStock() ? std::string(CodeText(view->GetStock()->m_ciStockCode)) : std::string();
    }

    QMVCCommDataManager m_comm{QMVTransType::Quote};

private:
    QMVCCommDataManager* m_savedComm = nullptr;
};
