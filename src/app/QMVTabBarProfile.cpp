/*
 * Reads the tab pages and the display switches of the tab bar from the product settings and makes
 * tab items of the pages. LoadTabBarItem resets the profile, reads the list of page keys, looks
 * each key up in the same section and lets CreateByString split the text found; the switches come
 * last. CreateTabBarItem takes the highlight image from the global profile, so that profile must
 * be loaded before items are made if they are to carry one.
 */
#include "app/QMVTabBarProfile.h"

#include "app/QMVUITabBar.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVTextUtil.h"
#include "platform/Images.h"

#include <cstdio>

std::unique_ptr<QMVTabBarProfile> g_pQMVTabBarProfile;

namespace
{

constexpr const char* kSection = "FirstPageOrder";
constexpr const char* kSeparator = "|";

// A bundle image by name; a name without artwork gives no image.
QString ImageNamed(const QMVCHqDataBuffer& name)
{
    const QString text = name.GetNsString();
    return !text.isEmpty() && qmv::Images::exists(text) ? text : QString();
}

// The leading hexadecimal number of the text, with an optional "0x"; 0 when
// it does not start with a hexadecimal digit.
uint32_t ScanHex(std::string_view text)
{
    unsigned int value = 0;
    // A string_view need not end in a null character, which sscanf relies on.
    const std::string copy(text);
    // The digits are read as hexadecimal with or without the prefix: "1F" and "0x1F" both give 31,
    // and "12" gives 18.
    if (std::sscanf(copy.c_str(), "%x", &value) != 1)
        return 0;
    return value;
}

} // namespace

// Fields that are absent keep the member's default. "1F|a.png|b.png|Home" gives page 31, the two
// icons if the bundle has them, the name "Home" and two empty reserved fields.
std::unique_ptr<QMVPageInfoItem> QMVPageInfoItem::CreateByString(const char* text)
{
    if (!text || !*text)
        return nullptr;
    std::vector<QMVCHqDataBuffer> fields;
    if (QMVAnalyzeStr(text, kSeparator, fields, true) <= 0)
        return nullptr;
    auto item = std::make_unique<QMVPageInfoItem>();
    // The index is checked before the field is read, so a short item string is treated like one
    // with empty fields.
    auto field = [&fields](std::size_t index) -> const QMVCHqDataBuffer*
    { return index < fields.size() && !fields[index].IsEmpty() ? &fields[index] : nullptr; };
    if (const auto* id = field(0))
        item->m_nPageID = ScanHex(id->View());
    if (const auto* normal = field(1))
        item->m_ImgNormal = ImageNamed(*normal);
    if (const auto* selected = field(2))
        item->m_ImgSelected = ImageNamed(*selected);
    if (const auto* name = field(3))
        item->m_nsPageName = name->GetNsString();
    if (const auto* rev1 = field(4))
        item->m_pRev1.CopyStr(rev1->View());
    if (const auto* rev2 = field(5))
        item->m_pRev2.CopyStr(rev2->View());
    // The position must be above 0: "bg.png" is found at 2 and counts, a bare ".png" at 0 does
    // not.
    if (!item->m_pRev2.IsEmpty() && item->m_pRev2.Find(".png") > 0)
        item->m_ImgBackground = ImageNamed(item->m_pRev2);
    return item;
}

std::shared_ptr<QMVUITabBarItem> QMVPageInfoItem::CreateTabBarItem() const
{
    auto item = std::make_shared<QMVUITabBarItem>(m_nsPageName, m_ImgNormal);
    item->selectedImage = m_ImgSelected;
    item->backgroundImage = m_ImgBackground;
    if (g_pQMVTabBarProfile)
        item->hightImage = g_pQMVTabBarProfile->m_imgHight;
    return item;
}

QMVTabBarProfile::QMVTabBarProfile()
{
    DefaultValue();
}

// Leaves the page list and the highlight image alone; LoadTabBarItem clears those itself.
void QMVTabBarProfile::DefaultValue()
{
    m_nDrawName = 0;
    // The colours start at -1 while their keys fall back to "0"; neither is greater than 0, so
    // both mean the standard colour.
    m_nDrawNameColor = -1;
    m_nDrawNameColorSel = -1;
    m_nAutoLayout = 0;
    m_nMaxDisplay = -1;
    m_nHandleMove = 0;
    m_nFixedIconWidth = 0;
    m_nDrawIconStyle = 0;
    m_nDrawSelectedStyle = 0;
    m_nDrawMiddleLine = 0;
    m_nMarginHead = 0;
    m_nMarginTail = 0;
    m_nMarginHeadEx = 0;
    m_nMarginTailEx = 0;
}

void QMVTabBarProfile::LoadTabBarItem()
{
    // Clearing comes first, so that an early return below leaves no pages or switches of an
    // earlier load.
    m_imgHight.clear();
    m_ayTabBarItem.clear();
    DefaultValue();
    if (!g_pSystermConfig)
        return;
    const auto& config = *g_pSystermConfig;
    const auto list = config.GetSysCFGInfo(kSection, "PageIDList", "");
    if (!list || list->IsEmpty())
        return;
    std::vector<QMVCHqDataBuffer> keys;
    QMVAnalyzeStr(list->m_lpszBuffer(), kSeparator, keys, true);
    for (const auto& key : keys)
    {
        // An empty key, or a key without a value, ends the whole load and not just this page. With
        // keys A, B and C and nothing stored for B, page A is kept, C is not looked up and the
        // switches stay at DefaultValue.
        if (key.IsEmpty())
            return;
        const auto value = config.GetSysCFGInfo(kSection, key.m_lpszBuffer(), "");
        if (!value || value->IsEmpty())
            return;
        // Text that yields no item is passed over and the loop goes on.
        if (auto item = QMVPageInfoItem::CreateByString(value->m_lpszBuffer()))
            m_ayTabBarItem.push_back(std::move(item));
    }

    struct IntKey
    {
        const char* name;
        // A pointer to member lets one table row name the switch it fills; a new switch needs a
        // row here and a line in DefaultValue.
        int32_t QMVTabBarProfile::*field;
        const char* def;
    };
    const auto readInt = [&](const IntKey& key)
    { config.GetSysCFGInfo(kSection, key.name, key.def, &(this->*key.field)); };
    constexpr IntKey kBefore[] = {
        {"DrawName", &QMVTabBarProfile::m_nDrawName, "0"},
        {"DrawNameColor", &QMVTabBarProfile::m_nDrawNameColor, "0"},
        {"DrawNameColorSel", &QMVTabBarProfile::m_nDrawNameColorSel, "0"},
        {"AutoLayout", &QMVTabBarProfile::m_nAutoLayout, "0"},
        {"MaxDisplay", &QMVTabBarProfile::m_nMaxDisplay, "-1"},
    };
    constexpr IntKey kAfter[] = {
        {"HandleMove", &QMVTabBarProfile::m_nHandleMove, "0"},
        {"FixedIconWidth", &QMVTabBarProfile::m_nFixedIconWidth, "0"},
        {"DrawIconStyle", &QMVTabBarProfile::m_nDrawIconStyle, "0"},
        {"DrawSelectedStyle", &QMVTabBarProfile::m_nDrawSelectedStyle, "0"},
        {"DrawMiddleLine", &QMVTabBarProfile::m_nDrawMiddleLine, "0"},
        {"MarginHead", &QMVTabBarProfile::m_nMarginHead, "0"},
        {"MarginTail", &QMVTabBarProfile::m_nMarginTail, "0"},
        {"MarginHeadEx", &QMVTabBarProfile::m_nMarginHeadEx, "0"},
        {"MarginTailEx", &QMVTabBarProfile::m_nMarginTailEx, "0"},
    };
    for (const auto& key : kBefore)
        readInt(key);
    if (const auto image = config.GetSysCFGInfo(kSection, "HightImage", ""))
        m_imgHight = ImageNamed(*image);
    for (const auto& key : kAfter)
        readInt(key);
}
