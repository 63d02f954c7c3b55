#pragma once

// A screen that records what its requesters report, the message boxes shown
// meanwhile, and a link stand-in that records what the sending builders
// hand it.
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVBaseJYComm.h"

#include <QWidget>

#include <string>
#include <vector>

namespace tradetest
{

struct Screen : CJYBaseMSg
{
    void DealGetTradeDataSucc(const QMVTradeResult& result) override
    {
        codes.push_back(result.m_nCode);
        numbers = result.m_ayNumbers;
    }
    void StarProcessBar(int) override { ++busy; }
    void StopProcessBar() override { --busy; }
    void OnNeedLoginout(bool need) override { loggedOut += need ? 1 : 0; }
    int GetLoginType() override { return loginType; }
    std::vector<int> codes;
    std::vector<double> numbers;
    int busy = 0;
    int loggedOut = 0;
    int loginType = 1;
};

struct Sender : QMVTradeSender
{
    int SendData(const char* data, int size) override
    {
        if (!up)
            return 0;
        sent.emplace_back(data, std::size_t(size));
        return size;
    }
    std::vector<std::string> sent;
    bool up = true;
};

// Message boxes shown over a window of the test; Take returns their texts
// and closes them.
class Messages
{
public:
    Messages()
    {
        m_window.resize(800, 600);
        m_window.show();
        SetVugMsgBoxHost(&m_window);
    }
    ~Messages() { SetVugMsgBoxHost(nullptr); }
    QWidget* window() { return &m_window; }
    std::vector<std::string> Take()
    {
        std::vector<std::string> texts;
        for (qmv::Alert* alert : m_window.findChildren<qmv::Alert*>())
        {
            if (!alert->isVisible())
                continue;
            texts.push_back(alert->message().toStdString());
            alert->answer(0);
        }
        return texts;
    }

private:
    QWidget m_window;
};

// A parsed reply from its lines; "\r\n" is added to each.
inline QByteArray Text(std::initializer_list<std::string> lines, const std::string& grid = {})
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    if (!grid.empty())
        text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
    return QByteArray::fromStdString(text);
}

inline std::string Key(const QMVBaseJYComm& requester)
{
    return "IphoneKey=" + std::to_string(requester.m_nKey);
}

} // namespace tradetest
