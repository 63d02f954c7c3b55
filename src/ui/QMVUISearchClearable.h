#pragma once

// A screen with a search text that a closing pop-over empties (the stock
// search screen implements it).
class QMVUISearchClearable
{
public:
    virtual ~QMVUISearchClearable() = default;
    // Empties the search text and passes the empty text on to the owner.
    virtual void didClearText() = 0;
};
