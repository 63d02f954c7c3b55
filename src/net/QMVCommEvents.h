#pragma once

#include <QByteArray>

#include <cstdint>

class QMVCCommDataManager;
class QMVCJyDataParse;

// Connection events, as the event field of CNI_General carries them.
namespace QMVCommEvent
{
inline constexpr int Connecting = 1;
inline constexpr int ConnectFailed = 2;
inline constexpr int SessionReady = 4;
inline constexpr int Disconnected = 8;
inline constexpr int DataReceived = 32;
inline constexpr int DataSent = 64;
} // namespace QMVCommEvent

// Status of a failed connection attempt.
namespace QMVCommStatus
{
inline constexpr int None = 0;
inline constexpr int Refused = 1; // the server or the proxy refused
inline constexpr int Timeout = 4;
inline constexpr int BadData = 8;    // a bad frame or reply ended the connection
inline constexpr int NoNetwork = 16; // the network is down
} // namespace QMVCommStatus

// The event message handed to every object bound to a connection.
struct CNI_General
{
    int32_t m_nSize = sizeof(CNI_General);
    QMVCCommDataManager* m_pSender = nullptr; // the manager that reports
    int32_t m_nEvent = 0;
    int32_t m_nStatus = 0;
};

// A received packet: quote replies are whole packets (inflated, split out of
// a union); trading replies are the descrambled, inflated text.
struct CNI_ReceiveData : CNI_General
{
    int32_t m_nLength = 0;
    QByteArray m_data;
    const char* m_pData() const { return m_data.constData(); }
};

// What every object bound to a connection may answer; each is optional.
class CCommMsg
{
public:
    virtual ~CCommMsg() = default;
    // The identity that requests carry as their key: a positive id.
    virtual int32_t CommKey() const = 0;
    virtual unsigned OnNotify(int /*wParam*/, const CNI_General* /*event*/) { return 0; }
    // The connection is ready: send what is waiting.
    virtual unsigned OnRequestData(int /*wParam*/, const CNI_General* /*event*/) { return 0; }
    // An event or a reply; on a trading link the parsed reply comes first.
    virtual unsigned OnCommNotify(const QMVCJyDataParse* /*reply*/, const CNI_General* /*event*/) { return 0; }
    // Asked of a quote requester when it registers and when the session
    // becomes ready.
    virtual void RequestData() {}
};

// A positive 32-bit id from a counter, never reused within a run.
int32_t QMVNewCommKey();
