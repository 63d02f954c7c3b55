#pragma once

#include <QLabel>

// The line "没有找到匹配的股票" that a stock search lays over the top of its
// empty results when the text typed finds nothing. Hidden until shown.
class QMVNoMatchLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    // lightGround: the results stand on white rather than the dark ground.
    QMVNoMatchLabel(QWidget* parent, bool lightGround);

    // Shows the line over the results, or hides it.
    void Show(bool show);
};
