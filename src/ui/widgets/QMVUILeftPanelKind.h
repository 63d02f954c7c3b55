#pragma once

// What the left panel needs to know of the screen in front: the service
// centre takes no panel gestures at all, and the trading workspace takes them
// only on its splitter. Screens that are neither need not say anything.
enum class QMVLeftPanelKind
{
    Ordinary,
    ServiceCentre,
    TradeWorkspace,
};

class QMVUILeftPanelHost
{
public:
    virtual ~QMVUILeftPanelHost() = default;
    virtual QMVLeftPanelKind LeftPanelKind() const = 0;
};
