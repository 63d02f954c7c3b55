#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "net/QMVCommEvents.h"
#include "protocol/QMVTradeRecords.h"

#include <QMetaObject>

#include <memory>
#include <string>
#include <vector>

class QMVCJyDataParse;
class QMVUIBaseSearchComm;

// What a requester's delegate carries so that the requester can tell when
// it has gone.
class QMVDelegateLife
{
public:
    QMVDelegateLife() = default;
    QMVDelegateLife(const QMVDelegateLife&) = delete;
    QMVDelegateLife& operator=(const QMVDelegateLife&) = delete;
    virtual ~QMVDelegateLife() { *m_alive = false; }
    std::weak_ptr<const bool> Life() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Takes the reply data of a paging query requester; every operation is
// optional.
class CCommMsgPageData : public QMVDelegateLife
{
public:
    virtual void OnRecvData(const QMVCJyDataParse& /*reply*/, QMVUIBaseSearchComm* /*comm*/) {}
    virtual void OnDealSearchDataEx(const QMVCJyDataParse& /*reply*/, QMVUIBaseSearchComm* /*comm*/) {}
    virtual void OnDealOtherData(const QMVCJyDataParse& /*reply*/, QMVUIBaseSearchComm* /*comm*/) {}
};

// The screen a paging query requester works for: progress and errors.
class CCommMsgInterface : public QMVDelegateLife
{
public:
    virtual void OnSendData() {}
    virtual void OnRecvData() {}
    virtual unsigned OnDealError(int /*errorNo*/) { return 0; }
};

// A self-contained requester for one trading query page on the stock-trading
// link: the query record, the page position and the request text; it
// recognises its own replies, turns the reply grid into a title row and data
// rows (keeping only fund codes on the fund pages, naming account types),
// pages, and sweeps the money of secondary fund accounts into the main one.
class QMVUIBaseSearchComm : public CCommMsg
{
public:
    QMVUIBaseSearchComm();
    ~QMVUIBaseSearchComm() override;
    QMVUIBaseSearchComm(const QMVUIBaseSearchComm&) = delete;
    QMVUIBaseSearchComm& operator=(const QMVUIBaseSearchComm&) = delete;

    int32_t CommKey() const override { return m_nKey; }

    // The owner's screen appears and disappears: the requester joins and
    // leaves the stock-trading link. While it is on the link, a link that
    // breaks before the answer ends the wait and says so; what waited is not
    // sent again.
    void viewDidAppear(bool animated);
    void viewDidDisappear(bool animated);
    void viewDidLoad() {}

    // Query set-up: the action, and the form of the request.
    void SetAction(const char* action);
    void SetSearchSimple(const char* action);
    void SetSBSearchSimple(const char* action);
    void SetGGSearchSimple(const char* action);
    void SetRZRQSearchSimple(const char* action);
    void SetSearchExtand(const char* action, int32_t begin, int32_t end);
    // False, with the message and the dates as they were, when the end is
    // before the begin.
    bool SetSearchDate(int32_t begin, int32_t end);
    void InitSearch();
    void ShouldSwitchAction(bool yes);

    // Paging.
    void LoadPage();
    void NextPage();
    void BackPage();
    // True when there is no page in that direction.
    bool HavePageInfo(bool next) const;
    void SearchInfo(int unused);

    // CCommMsg
    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    void DealOtherSearchData(const QMVCJyDataParse& reply);
    void CreateGridData(const QMVCJyDataParse& reply);
    void DealOtherData(const QMVCJyDataParse& reply);
    // 1 keep, 0 drop, -1 stop at this row.
    int CheckValidRow(const std::vector<QMVCHqDataBuffer>* row, int rowIndex) const;
    bool IsNeedFilterQuest() const;
    static bool IsNeedFilter(const char* code);
    static bool IsWITHDRAW(int pageType);
    static bool IsRZRQMsgType(int questType);

    void OnSendDataState();
    void OnRecvDataState();

    // The sweep of the secondary fund accounts into the main one, for the
    // chosen data row.
    void MakeStrGuiJiData(int row);

    // The delegates are not owned; one that has gone is not called.
    void setM_delegate(CCommMsgPageData* delegate);
    void setM_delegateFace(CCommMsgInterface* delegate);
    CCommMsgPageData* m_delegate() const;
    CCommMsgInterface* m_delegateFace() const;

    int32_t m_nKey;
    int m_nSearchT = 0;
    int m_MaxCount = 0;
    int m_StartPos = 0;
    bool m_cBeSending = false;
    QMVCHqDataBuffer m_strSending;
    GetQuestInfo m_QuestInfo{};
    int m_nQuestType = 0;
    int m_nRequestRows = 10;
    // The owner provides the two arrays; the requester fills them.
    std::vector<std::vector<std::string>>* m_ayGridData = nullptr;
    std::vector<std::string>* m_ayTitleData = nullptr;
    int m_nCodeIndex = -1;
    int m_nDrawInFirstCol = 0;
    int m_nNotDrawIndex = -1;
    int m_nYingKui = -1;
    std::string m_strFundAccount;
    std::string m_strStockCodeHq;
    std::string m_nsTypeHq;

private:
    void Post();
    void OnLinkEvent(int event);

    CCommMsgPageData* m_pData = nullptr;
    std::weak_ptr<const bool> m_dataLife;
    CCommMsgInterface* m_pFace = nullptr;
    std::weak_ptr<const bool> m_faceLife;
    bool m_bRegistered = false;
    QMetaObject::Connection m_linkWatch;
    bool m_bWaitAnswer = false;
    bool m_bSweep = false;     // the request waiting is the sweep
    bool m_bSweepGone = false; // and it has left
};
