#pragma once

#include "foundation/QMVStockRecords.h"
#include "ui/QMVBaseTimerView.h"

#include <QPointer>
#include <QUrl>

class QLabel;

namespace qmv
{
class WebView;
}

// The price-alert page of one stock, laid over the single-stock view's chart:
// its address comes from the settings, the user's phone number and the code;
// the busy overlay is up while it loads.
class QMVUIYuJingInfoView : public QMVBaseTimerView
{
    Q_OBJECT
public:
    using QMVBaseTimerView::QMVBaseTimerView;
    ~QMVUIYuJingInfoView() override;

    void setFrame(const QRect& frame) override;
    // Builds the address for the stock (or none) and loads it.
    void ShowWeb(const StockUserInfo* stock);
    // The address for a stock's code and a phone number; empty when there is
    // no page to load.
    static QUrl AlertAddress(const QString& code, const QString& phone);

    // Stops a load under way; its busy overlay comes down.
    void StopLoad();

    void didStartLoad(qmv::WebView* view) override;
    void didFinishLoad(qmv::WebView* view) override;
    void didFailLoad(qmv::WebView* view, const QString& error) override;

    qmv::WebView* WebViewYuJing() const { return m_web; }
    // The address last loaded; empty when none was.
    const QUrl& lastAddress() const { return m_address; }
    bool isLoadFailed() const;

private:
    void EndBusy();

    QPointer<qmv::WebView> m_web;
    QPointer<QLabel> m_failed;
    QUrl m_address;
    bool m_busy = false;
};
