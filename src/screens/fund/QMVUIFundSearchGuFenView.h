#pragma once

#include "screens/trade/QMVUIBaseSearchView.h"

// The fund shares held (page 4011, query "137"), with the columns of the
// fund, its company and its dividend mode.
class QMVUIFundSearchGuFenView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    static constexpr int kShenGouTag = 2;
    static constexpr int kShuHuiTag = 3;
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void InitComm() override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void DealGetSearchDataSucc(const QMVBaseJYComm& requester);
    void Operator();
    // Hooks of the pages built on the list.
    virtual void ShenGou() {}
    virtual void OnShenGou() {}
    virtual void ShuHui() {}
    virtual void OnShuHui() {}
    virtual void FHChange() {}
    virtual void OnFHChange() {}
    void LockInterface(bool) {}

    int m_nStockIndex = -1;
    int m_nStockNumIndex = -1;
    int m_nJJKYIndex = -1;
    int m_nGSDM = -1;
    int m_nFHType = -1;
    int m_nDrawIndex = -1;
    int m_nJJMCIndex = -1;

protected:
    void OnAlertAnswer(int tag, int buttonIndex) override;
};

// The holdings list whose requester carries the dividend page's query type.
class QMVUIFundSearchGuFenPHView : public QMVUIFundSearchGuFenView
{
    Q_OBJECT
public:
    static constexpr int kQuestType = 4015;
    using QMVUIFundSearchGuFenView::QMVUIFundSearchGuFenView;
    void InitComm() override;
};
