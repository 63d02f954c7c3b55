#pragma once

#include "../core/QuoteWindowSupport.h"
#include "foundation/QMVCVugCDC.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "support/TextRecorder.h"

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

// A quote window on the intraday page with the quote panel over its whole
// area; a drawing is recorded so that a test reads the texts and colours.
class PanelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMVCFenshiAnalysis::InstallPage();
        QMVCNowAndTrace::Install();
        g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
        g_pDealInitStock->m_lBourseDate = 20261228;
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents();
        m_wnd.reset();
        g_pDealInitStock.reset();
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
        for (int i = 0; i < int(QMVPanelRole::Count); ++i)
            QMVCMsgWnd::SetPanelFactory(QMVPanelRole(i), {});
    }

    static StockUserInfo Stock(uint16_t type, const char* code, int32_t prevClose, uint32_t fiveDay = 0)
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = type;
        SetCodeText(stock.m_ciStockCode, code);
        stock.m_lPrevClose = prevClose;
        stock.m_l5DayVol = fiveDay;
        return stock;
    }

    // Opens the window on the stock in the display mode (14: the report
    // layout), without a request.
    QMVCNowAndTrace& Open(const StockUserInfo& stock, uint16_t mode = QMVShowMode::NewPrice,
                          QMVCVugRect rect = {0, 0, 300, 400})
    {
        m_wnd = std::make_unique<QMVCMsgWnd>();
        m_wnd->SetSender([](const QByteArray&) { return true; });
        m_wnd->SetView(&m_view);
        m_wnd->setM_ShowNowAndTrace(mode);
        m_stock = stock;
        m_wnd->Create(rect, 1701, &m_stock, nullptr, 0, 1);
        return Panel();
    }
    QMVCNowAndTrace& Panel() const { return *static_cast<QMVCNowAndTrace*>(m_wnd->GetNowAndTrace()); }

    // Draws the whole panel, or one panel function, and keeps what was drawn.
    const TextRecorder& Draw()
    {
        return Record([this](QMVCVugCDC& dc) { Panel().Draw(dc); });
    }
    template <class F>
    const TextRecorder& Record(F&& draw)
    {
        m_recorder = std::make_unique<TextRecorder>(1024, 768);
        QPainter painter(m_recorder.get());
        QMVCVugCDC dc(&painter);
        dc.SelectObjectFont(QMVCMacFont::Create(QString(), 15));
        draw(dc);
        return *m_recorder;
    }
    // The runs of a text, in the order drawn.
    std::vector<TextRecorder::Run> RunsOf(const QString& text) const
    {
        std::vector<TextRecorder::Run> runs;
        for (const auto& run : m_recorder->Runs())
            if (run.text == text)
                runs.push_back(run);
        return runs;
    }
    bool Shows(const QString& text) const { return m_recorder->Texts().contains(text); }
    QColor Colour(const QString& text) const { return m_recorder->ColourOf(text); }
    static QColor Rgb(int32_t colour) { return QColor(QRgb(uint32_t(colour) | 0xFF000000u)); }

    CountingView m_view;
    StockUserInfo m_stock{};
    std::unique_ptr<QMVCMsgWnd> m_wnd;
    std::unique_ptr<TextRecorder> m_recorder;
};
