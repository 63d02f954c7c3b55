#pragma once

#include "foundation/QMVSysColumn.h"
#include "platform/View.h"

#include <optional>

class QMVCReportBase;

namespace qmv
{
class Gestures;
}

// The corner of the quote grid over the frozen column: the name column's
// title. It never scrolls; a tap sorts the list by the code column.
class QMVUIHQINLeftTopView : public qmv::View
{
    Q_OBJECT
public:
    explicit QMVUIHQINLeftTopView(QWidget* parent = nullptr);

    void drawRect(QPainter& painter);
    void DrawBackground(QPainter& painter);
    void DrawString(QPainter& painter);
    // Sorts by the code column.
    void OnClickBtn();

    void setM_pReportBase(QMVCReportBase* report) { m_pReportBase = report; }
    QMVCReportBase* getReportBase() const { return m_pReportBase; }
    void setM_bIsOtherBG(bool light) { m_bIsOtherBG = light; }
    bool IsOtherBG() const { return m_bIsOtherBG; }

    // The name column's title (title 0 of the page) and the code column's
    // (the last title).
    std::optional<QMVColumnConfig> nsName;
    std::optional<QMVColumnConfig> nsCode;
    int nameWidth = 0;
    int codeWidth = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMVCReportBase* m_pReportBase = nullptr;
    bool m_bIsOtherBG = false;
    qmv::Gestures* m_gestures = nullptr;
};
