#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "net/QMVCommEvents.h"

#include <QMetaObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMVCExchangeComm;
class QMVCJyDataParse;
namespace qmv
{
class Timer;
}

// One row of an information list: a menu entry, a news headline or an
// article title.
struct QMVImforItem
{
    // A target file or address to fetch.
    bool NeedDownloadFile() const { return !m_nsFileName.IsEmpty(); }
    // The row names a stock ("T") or a web address ("U").
    bool IsShowStock() const;
    bool IsOpenURL() const;

    QMVCHqDataBuffer m_nIndex; // the key, sent when the row is opened
    QString m_newscontent;     // the title shown in lists
    QString m_newsSubCount;    // date and time of a news row, or a remark
    int32_t m_nIsIndex = 1;    // open flag: 0 an article, -1 opens nothing
    QMVCHqDataBuffer m_nsFileType;
    QMVCHqDataBuffer m_nsFileName;
    bool m_bF10News = false; // the row belongs to the hot-news list
};

// What an information client tells the screen it serves; every operation is
// optional.
class QMVInfoClientDelegate
{
public:
    virtual ~QMVInfoClientDelegate() = default;
    virtual void StarProcessBar(bool /*show*/) {}
    virtual void StopProcessBar() {}
    // Whether a start the client raised still stands on the busy indicator
    // on show; a delegate without one says yes.
    virtual bool HoldsProcessBar() const { return true; }
    virtual void GetInfoDataSucc() {}
};

// The information service's requester: writes the menu, list, article and
// news-list requests, sends them on the trading text link, takes only the
// replies keyed to itself that answer its latest request, and turns their
// rows into items. One client
// serves one screen. The busy indicator it raises for a request comes down
// with the answer, with the link (the request then goes again once the link
// is ready), or after kWaitMs without an answer.
class QMVCInfoBase : public CCommMsg
{
public:
    QMVCInfoBase();
    ~QMVCInfoBase() override;
    QMVCInfoBase(const QMVCInfoBase&) = delete;
    QMVCInfoBase& operator=(const QMVCInfoBase&) = delete;

    static constexpr int kWaitMs = 55000;

    int32_t CommKey() const override { return m_nKey; }

    // A menu, list or article request (Actions 79 to 82). With a key, the
    // key becomes m_sMenuID. The text is appended to retStr (which should be
    // empty); the size of the text, 0 when a value could not stand in a
    // request line, in which case nothing is sent.
    int GetMenu(const QMVCHqDataBuffer* key, QMVCHqDataBuffer* retStr, int nKey = 0, bool comm = false);
    // The news-list request (Action 41011).
    int GetInfo(const QMVCHqDataBuffer* key, QMVCHqDataBuffer* retStr, int nKey = 0, bool comm = false);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    // The link is ready: a request that found it down goes out now.
    unsigned OnRequestData(int wParam, const CNI_General* event) override;

    // The title list for moving between articles.
    void SetInfoTitleList(const std::vector<QMVImforItem>* items);
    bool NextPage();
    bool BackPage();
    bool HaveNextPage() const;
    bool HaveBackPage() const;
    bool NextContent();
    bool BackContent();
    bool HaveNextContent() const;
    bool HaveBackContent() const;
    // Leaves the link the last request used; a request still waiting is
    // dropped and its busy indicator lowered.
    void RemoveComm();

    void setM_pDelegate(QMVInfoClientDelegate* delegate) { m_pDelegate = delegate; }
    // The request text that a menu request would carry, for the current
    // fields and the given key (m_sMenuID when null); empty when refused.
    std::string MenuRequestText(const QMVCHqDataBuffer* key) const;
    std::string InfoRequestText() const;
    const std::vector<QMVCHqDataBuffer>& TitleKeys() const { return m_myarray; }

    int32_t m_nStartPos = 0;
    int32_t m_nMaxCount = 1;
    int32_t m_nHaveMax = 0;
    int32_t m_nHaveCur = 0;
    QMVCHqDataBuffer m_sFirstHsString;
    QMVCHqDataBuffer m_sStockCode;
    QMVCHqDataBuffer m_sStockName;
    QMVCHqDataBuffer m_sMenuID;
    std::vector<QMVImforItem> m_ayData;
    bool m_bIsChiCangInfo = false;
    int32_t m_bUsetMenuSite = 0;
    bool m_bXXDL = false;
    bool m_bContent = false;
    QString m_strContent;
    QString m_strTitle;
    bool m_bHotNews = false;

    static constexpr int32_t m_nMaxLine = 20; // page length; a page step moves 19 rows
    // The most rows taken from a reply to a request that names no count.
    static constexpr int32_t kMaxReplyRows = 200;

private:
    // With busy the request raises the delegate's busy indicator while it
    // waits for its answer.
    int Send(const std::string& text, QMVCHqDataBuffer* retStr, bool comm, bool busy = true);
    // Lowers every busy indicator still up for this client.
    void EndWait();
    void OnLinkEvent(int event);
    void TakeMenuRows(const QMVCJyDataParse& reply);
    void TakeNewsRows(const QMVCJyDataParse& reply);
    // The rows the latest request asked for: the larger of its "MaxCount"
    // and "Volume" (a server may page by either), else kMaxReplyRows.
    std::size_t AskedRows() const;

    int32_t m_nKey;
    int32_t m_nAskedRows = 0;                     // the latest request's row count, 0 when it named none
    QMVInfoClientDelegate* m_pDelegate = nullptr; // the screen, which owns the client
    std::vector<QMVCHqDataBuffer> m_myarray;
    bool m_bCommRZ = false;
    std::string m_strPending;     // the last request, while the link was down
    bool m_bPendingShown = false; // it went out once, shown as busy, before the link went
    int32_t m_nSentReqno = 0;     // the request number of the last request
    std::string m_strSent;        // the last request sent, while its answer is awaited
    int m_nBusy = 0;              // busy indicators raised and not yet lowered
    std::unique_ptr<qmv::Timer> m_wait;
    QMetaObject::Connection m_linkWatch;
};
