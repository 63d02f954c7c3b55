#pragma once

#include "trade/QMVBaseJYComm.h"

#include <memory>

class QMVLevelRight;

// Who hears the answer to a Level-2 rights request.
class QMVLevelRightClient
{
public:
    QMVLevelRightClient() = default;
    QMVLevelRightClient(const QMVLevelRightClient&) = delete;
    QMVLevelRightClient& operator=(const QMVLevelRightClient&) = delete;
    virtual ~QMVLevelRightClient() { *m_alive = false; }

    virtual void SetLevelRight(std::shared_ptr<QMVLevelRight> right) = 0;

    std::shared_ptr<const bool> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The Level-2 rights requester: asks the stock-trading server whether the
// user holds the right of a Level-2 feature for a stock (Action 20114) and
// hands the answer to the right's client.
class QMVDealInitJY : public QMVBaseJYComm
{
public:
    QMVDealInitJY() = default;
    ~QMVDealInitJY() override;

    const std::shared_ptr<QMVLevelRight>& m_LevelRight() const { return m_right; }
    void setM_LevelRight(std::shared_ptr<QMVLevelRight> right) { m_right = std::move(right); }
    // The client told of the answer; it may go before the answer comes.
    void SetClient(QMVLevelRightClient* client);

    // Registers on the stock-trading link and sends the request for the
    // right's code and the stock's code; false without either.
    bool RequestLevelRight();

    // The answer: "Right" holds the right value (0 denied).
    void DealOtherData(const QMVCJyDataParse& reply) override;

    // The request line of a right.
    static constexpr const char* kAction = "20114";

private:
    std::shared_ptr<QMVLevelRight> m_right;
    QMVLevelRightClient* m_client = nullptr;
    std::shared_ptr<const bool> m_clientAlive;
};
