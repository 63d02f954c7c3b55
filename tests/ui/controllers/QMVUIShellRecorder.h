#pragma once

#include "foundation/QMVStockRecords.h"
#include "ui/QMVUIShell.h"

#include <vector>

// Records the commands the interface sends, with the stock each carried.
class QMVUIShellRecorder : public QMVUIShell
{
public:
    struct Command
    {
        int nMsg = 0;
        uint32_t wParam = 0;
        const StockUserInfo* stock = nullptr;
    };

    QMVUIShellRecorder() { QMVSetUIShell(this); }
    ~QMVUIShellRecorder() override { QMVSetUIShell(nullptr); }

    void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam&) override
    {
        commands.push_back({nMsg, wParam.Value(), wParam.Record<StockUserInfo>()});
    }

    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (const auto& command : commands)
            numbers.push_back(command.nMsg);
        return numbers;
    }

    std::vector<Command> commands;
};
