#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <cstdint>

class QMVCDisStyleObj;

// What the information boxes share.
namespace QMVPanelText
{
// The percentage of a change against a reference, (change x 100) / reference
// with 2 decimals in the masked value text, without overflow for index-sized
// values; the zero text of the mask when the reference is not above 0.
const char* Percent(int64_t change, int32_t reference, int32_t lMask, QMVCHqDataBuffer* buffer);
// The number of characters of a UTF-8 text.
int CharCount(const char* text);
// The display style, or the built-in one before a style is loaded.
const QMVCDisStyleObj& Style();
} // namespace QMVPanelText
