#pragma once

#include "quote/core/QMVCBase.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace qmv
{
class Timer;
}

// Page kinds of a quote window, chosen by the menu id it is made with.
namespace QMVPageType
{
inline constexpr int FenShi = 1;      // intraday chart and quote panels
inline constexpr int Tech = 2;        // K-line chart
inline constexpr int Report = 3;      // quote list
inline constexpr int Finance = 7;     // finance figures
inline constexpr int ScrolReport = 8; // scrolling ticker list
inline constexpr int HqInfoBase = 9;  // Level-2 list
} // namespace QMVPageType

// The page objects a container can hold.
enum class QMVPageRole
{
    FenShi,      // the intraday chart page
    Tech,        // the K-line page
    Report,      // the quote-list page
    Finance,     // the finance page
    ScrolReport, // the scrolling list page
    HqInfoBase,  // the Level-2 list page
    Count
};

// The page container of a quote window: it holds the page objects of the
// window's page kind and passes the stock, the requests, the replies, the
// layout, the drawing, the touches and the keys to the page on show. The page
// objects themselves are made by factories that their own units install.
class QMVCFenShiObj : public QMVCBase
{
public:
    using PageFactory =
        std::function<std::unique_ptr<QMVCBase>(const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj* container)>;
    // Installs the maker of a page role (an empty one removes it). Containers
    // made after that hold the page.
    static void SetPageFactory(QMVPageRole role, PageFactory factory);
    // The role of the page on show for a page kind.
    static QMVPageRole RoleOfPageType(int nPageType);

    QMVCFenShiObj(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVCFenShiObj() override;

    // Makes the pages of the kind (the K-line page always; the intraday page
    // unless the kind is a list, finance or ticker page) and puts the page of
    // the kind on show; lays out again when asked.
    void SetPageType(int nPageType, bool bRefresh);
    int GetPageType() const { return m_nPageType; }
    bool IsFenShiPage() const { return m_nPageType == QMVPageType::FenShi; }
    bool IsTechPage() const { return m_nPageType == QMVPageType::Tech; }
    bool IsReportPage() const { return m_nPageType == QMVPageType::Report; }

    // The page of a role, null when the container holds none.
    QMVCBase* Page(QMVPageRole role) const { return m_ayPage[size_t(role)].get(); }
    // The same, as the type the role's factory makes.
    template <class T>
    T* PageAs(QMVPageRole role) const
    {
        return static_cast<T*>(Page(role));
    }
    QMVCBase* m_pFenSelObj() const { return Page(QMVPageRole::FenShi); }
    QMVCBase* m_pTechSelObj() const { return Page(QMVPageRole::Tech); }
    QMVCBase* m_pReport() const { return Page(QMVPageRole::Report); }
    QMVCBase* m_pScrolReport() const { return Page(QMVPageRole::ScrolReport); }
    QMVCBase* m_pHqInfoBase() const { return Page(QMVPageRole::HqInfoBase); }
    QMVCBase* m_pFinance() const { return Page(QMVPageRole::Finance); }
    // The page on show, null when its kind has no page.
    QMVCBase* CurrentPage() const;

    // The current stock, null before one was set.
    const StockUserInfo* GetCurrentStock() const { return m_stock ? &*m_stock : nullptr; }
    // Hands the stock to every page, without a request; nothing for none.
    void SetStock(const StockUserInfo* stock, int nType) override;
    // The page on show requests its data for the stock (null: the current
    // one); a given stock becomes the current one first. A page of one stock
    // (the charts, the panels and the finance figures) asks nothing while
    // the window has no stock: no server answers a request for no code, and
    // the busy overlay it raised would wait for that answer for good.
    bool RequestData(const StockUserInfo* stock) override;
    // Requests the current stock's data 0.01 s from now; a later call
    // replaces an earlier one that has not run.
    void RequestDataLater();
    // Whether a request asked for with RequestDataLater is still to go.
    bool IsRequestDue() const;
    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override;
    // Offers the reply to the page on show, then to the others.
    bool OnUpdateData(const QByteArray& packet) override;

    void SetSize(const QMVCVugRect& rect) override;
    void Draw(QMVCVugCDC& dc) override;
    bool MouseDown(unsigned nFlags, QMVCVugPoint point) override;
    void OnTechMouseDown(QMVCVugPoint point) override;
    bool MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start) override;
    bool MouseUp(unsigned nFlags, QMVCVugPoint point) override;
    bool OnDblClk(unsigned nFlags, QMVCVugPoint point) override;
    bool OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second) override;
    bool OnKey(int nKey) override;
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock) override;
    void GetStockList(std::vector<StockUserInfo>& list) const override;
    void SetAscending(bool bAscending) override;
    void SetDrawCurLineFlag(bool bDraw) override;
    bool GetDrawCurLineFlag() const override;

    // The compact state goes to the intraday and K-line pages; the container
    // is compact only when both are.
    void setOtherState(bool bOther) override;
    bool GetOtherState() const;
    // The lower-pane tap flag of the intraday and K-line pages.
    void setMouseDownPageIsLiangbi(bool bFlag);
    bool m_bMouseDownPageIsLiangbi = false;

    void Delete() override;

private:
    // Whether the page on show has something to ask for: a list always, a
    // page of one stock only once it has a stock.
    bool HasWhatToAsk() const;

    int m_nPageType = 0;
    std::optional<StockUserInfo> m_stock;
    std::array<std::unique_ptr<QMVCBase>, size_t(QMVPageRole::Count)> m_ayPage;
    std::unique_ptr<qmv::Timer> m_requestTimer;
};
