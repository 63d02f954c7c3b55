#pragma once

#include "trade/QMVBaseJYComm.h"

#include <QObject>

#include <memory>
#include <string_view>

namespace QMVTradeCode
{
inline constexpr int ReserveMsg = 0x202;   // the reserved message: m_ayTexts[0]
inline constexpr int ReportMarket = 20190; // the server's quote menu
inline constexpr int Adverts = 0x1001e;    // the adverts: m_pRows, numbers url, address and id columns
} // namespace QMVTradeCode

// The requests beside trading on the stock-trading link: the reserved
// message the server shows back at each login (so that the customer can tell
// the genuine server), questions to the service desk, the server's quote menu
// and adverts with their click reports.
namespace qmv
{
class RequestText;
}

class QMVJYOtherComm : public QMVBaseJYComm
{
public:
    void SearchResverMsg();
    // Nothing for an empty text.
    void SetResverMsg(std::string_view text);
    // Nothing unless title and content are given.
    void SendQuestion(int kind, std::string_view title, std::string_view content);
    void RequestReportMarketMenu(const QMVCHqDataBuffer* volume, const QMVCHqDataBuffer* version);
    void GetAD();
    // Nothing for an empty id.
    void SendADClicked(std::string_view id);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    void DealSearchResverMsg(const QMVCJyDataParse& reply);
    void DealSetResverMsg(const QMVCJyDataParse& reply);
    void DealSendQuestion(const QMVCJyDataParse& reply);
    void DealReportMarket(const QMVCJyDataParse& reply);
    void DealADData(const QMVCJyDataParse& reply);

private:
    // Sends the lines with the common header; false when a value may not
    // stand in a request line.
    bool Send(const qmv::RequestText& lines);

    // Owns the one-shot timer that asks for the reserved message again.
    std::unique_ptr<QObject> m_pAgain;
};
