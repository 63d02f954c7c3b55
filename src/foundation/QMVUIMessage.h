#pragma once

#include <cstdint>

// A deferred command: a function number with its two arguments.
struct QMVUIMessage
{
    uint32_t m_nMsgType = 0;
    uint32_t m_wParam = 0;
    uint32_t m_lParam = 0;

    friend bool operator==(const QMVUIMessage&, const QMVUIMessage&) = default;
};
