/*
 * Loads named menu sections and turns them into menu trees or flat entry lists. The constructor
 * tries the user default first and reads the bundled file only when that yields no section.
 * Lookups then go from a number to a section name, to the section's keys in order, to one parsed
 * entry for each key. FillMenu follows sub-menu entries into further sections, while the SP
 * methods return the entries of a single section as they are. All lookups share menuProfileDic,
 * which must not be reloaded while a section is in use.
 */
#include "ui/JQWobLeftMenuProfile.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVTextUtil.h"
#include "platform/UserDefaults.h"
#include "quote/core/QMVCDealInitStock.h"

#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr char kUserDefault[] = "LeftMenuProfile";
constexpr int kFields = 5;

// The sections of the user default: [name, keys, {key: value}] by name.
void ReadSections(const QVariantMap& map, std::map<std::string, QMVIniSection>& out)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
    {
        const QVariantList parts = it.value().toList();
        // An entry without exactly three parts is left out, and the other sections still load.
        if (parts.size() != 3)
            continue;
        QMVIniSection section;
        section.name = parts[0].toString().toStdString();
        // Keys are upper-cased here and in the value map below, so the exact find in the menu
        // methods matches whatever case was stored.
        for (const QVariant& key : parts[1].toList())
            section.keys.push_back(key.toString().toUpper().toStdString());
        const QVariantMap values = parts[2].toMap();
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            section.values[value.key().toUpper().toStdString()] = value.value().toString().toStdString();
        out[it.key().toStdString()] = std::move(section);
    }
}

} // namespace

bool JQWobLeftMenuData::SetValueByString(const QString& value)
{
    if (value.isEmpty())
        return false;
    const QStringList fields = value.split(QLatin1Char('|'));
    // True here does not mean that the fields were set. On a fresh entry the id and name stay
    // empty, which is why callers also test IsValud.
    if (fields.size() < kFields)
        return true;
    // An empty kind keeps the default -1, which FillMenu treats as an ordinary leaf.
    if (!fields[0].isEmpty())
        menuType = qmv::TextToInt(fields[0].toStdString());
    menuName = fields[1];
    menuID = fields[2];
    menuEx1 = fields[3];
    menuEx2 = fields[4];
    return true;
}

int32_t JQWobLeftMenuData::GetMenuID() const
{
    if (IsHaveSubMenu() || menuID.isEmpty())
        return -1;
    const std::string id = menuID.toStdString();
    // The prefix test is case-sensitive. "0x0100" gives 256, and a prefix with no hexadecimal
    // digit after it gives 0, not -1.
    if (menuID.startsWith(QLatin1String("0x")))
    {
        unsigned value = 0;
        return std::sscanf(id.c_str(), "%x", &value) == 1 ? int32_t(value) : 0;
    }
    return qmv::TextToInt(id);
}

int16_t JQWobLeftMenuData::GetStockMarket() const
{
    const int32_t id = GetMenuID();
    // The low half may come out negative: 0x8100 is returned as -32512, and FillMenu casts it back
    // to uint16_t to get 0x8100 again.
    return id == -1 ? int16_t(-1) : int16_t(uint16_t(uint32_t(id) & 0xFFFF));
}

JQWobLeftMenuProfile::JQWobLeftMenuProfile()
{
    JQWobLeftMenuProfile_();
}

// Saves the profile (which writes nothing) and lets the sections go.
JQWobLeftMenuProfile::~JQWobLeftMenuProfile()
{
    LoadAndSaveLeftMenuProfile(true);
}

void JQWobLeftMenuProfile::JQWobLeftMenuProfile_()
{
    menuProfileDic.clear();
    menuSectionArray.clear();
    LoadAndSaveLeftMenuProfile(false);
    // Sections found in the user default end the load here, and profileManager is then not created
    // by this call.
    if (!menuProfileDic.empty())
        return;
    profileManager = std::make_unique<QMVCProfileManager>(QMVCMacFilePath::BundleFile(QString::fromLatin1(kFileName)));
    profileManager->ReadIniFile();
    profileManager->ReadEntryAllArray(&menuSectionArray, &menuProfileDic);
    LoadAndSaveLeftMenuProfile(true);
}

bool JQWobLeftMenuProfile::LoadAndSaveLeftMenuProfile(bool save)
{
    if (save)
        return true;
    const QVariantList stored = qmv::UserDefaults::value(QString::fromLatin1(kUserDefault)).toList();
    // Both the name list and the section map are needed; with less, the containers stay as they
    // were and the caller falls back to the file.
    if (stored.size() <= 1)
        return true;
    menuSectionArray.clear();
    for (const QVariant& name : stored[0].toList())
        menuSectionArray.push_back(name.toString().toStdString());
    menuProfileDic.clear();
    ReadSections(stored[1].toMap(), menuProfileDic);
    return true;
}

QString JQWobLeftMenuProfile::SectionOf(uint32_t type)
{
    // The number is padded to eight digits, so 256 becomes "0x00000100".
    return QString::asprintf("0x%08x", type);
}

// Scans the whole map, because its own lookup would be case-sensitive. The pointer refers into
// menuProfileDic and dangles once that is cleared or reloaded.
const QMVIniSection* JQWobLeftMenuProfile::Section(const QString& name) const
{
    if (menuProfileDic.empty() || name.isEmpty())
        return nullptr;
    // Section names compare without regard to case, as the file reader's do.
    const std::string wanted = name.toStdString();
    for (const auto& [key, section] : menuProfileDic)
        if (QMVEqualNoCase(key, wanted))
            return &section;
    return nullptr;
}

int32_t JQWobLeftMenuProfile::GetLeftMenuByType(uint32_t type, QMVCMenuData* menu) const
{
    if (menuProfileDic.empty() || !menu)
        return 0;
    return GetLeftMenuBySection(SectionOf(type), menu);
}

int32_t JQWobLeftMenuProfile::GetLeftMenuBySection(const QString& section, QMVCMenuData* menu) const
{
    std::vector<QString> open;
    return FillMenu(section, menu, open);
}

// Works depth first, with open holding the sections on the path from the root to this one. The
// result is the menu's total count, including entries it held before the call.
int32_t JQWobLeftMenuProfile::FillMenu(const QString& name, QMVCMenuData* menu, std::vector<QString>& open) const
{
    const QMVIniSection* section = menu ? Section(name) : nullptr;
    if (!section)
        return 0;
    // Stored in upper case to match the comparison below, as section names ignore case.
    open.push_back(name.toUpper());
    // The key list sets the menu order; the value map is used for lookup alone.
    for (const std::string& key : section->keys)
    {
        const auto value = section->values.find(key);
        if (value == section->values.end())
            continue;
        JQWobLeftMenuData entry;
        if (!entry.SetValueByString(AllocMultChar(value->second.c_str())) || !entry.IsValud())
            continue;
        switch (entry.menuType)
        {
        case JQWobLeftMenuData::kSubMenu:
        {
            // A section already being filled would be filled without end.
            if (std::find(open.begin(), open.end(), entry.GetSumMenuSite().toUpper()) != open.end())
                break;
            auto sub = std::make_shared<QMVCMenuData>();
            // A sub-menu is attached only when it has entries, so a missing or empty section
            // leaves no empty group behind.
            if (FillMenu(entry.GetSumMenuSite(), sub.get(), open) > 0)
                menu->AppendMenu(QMVMenuType::Group, std::move(sub), entry.menuName);
            break;
        }
        case JQWobLeftMenuData::kMarket:
            // Market entries add nothing while the stock data object is absent or has no menu for
            // the code.
            if (g_pDealInitStock)
                if (auto market = g_pDealInitStock->LoadMenu(uint16_t(entry.GetStockMarket()), 1, nullptr))
                    menu->AddMenu(market.get());
            break;
        // These kinds are left out of the tree, yet GetLeftMenuSPBySection still returns them.
        case 3:
        case 4:
        case JQWobLeftMenuData::kSpecial:
            break;
        default:
            menu->AppendMenu(QMVMenuType::Leaf, uint32_t(entry.GetMenuID()), entry.menuName);
            break;
        }
    }
    // Leaving the path lets a sibling branch open the same section again. With A naming B and B
    // naming A, only the inner A is dropped.
    open.pop_back();
    return menu->GetCount();
}

int32_t JQWobLeftMenuProfile::GetLeftMenuSPByType(uint32_t type, std::vector<JQWobLeftMenuData>* ayLeftMenu) const
{
    if (menuProfileDic.empty() || !ayLeftMenu)
        return 0;
    return GetLeftMenuSPBySection(SectionOf(type), ayLeftMenu);
}

int32_t JQWobLeftMenuProfile::GetLeftMenuSPBySection(const QString& name,
                                                     std::vector<JQWobLeftMenuData>* ayLeftMenu) const
{
    const QMVIniSection* section = ayLeftMenu ? Section(name) : nullptr;
    if (!section)
        return 0;
    for (const std::string& key : section->keys)
    {
        const auto value = section->values.find(key);
        if (value == section->values.end())
            continue;
        JQWobLeftMenuData entry;
        if (entry.SetValueByString(AllocMultChar(value->second.c_str())) && entry.IsValud())
            ayLeftMenu->push_back(std::move(entry));
    }
    // The vector is not cleared first, so the count includes entries the caller already had in it.
    return int32_t(ayLeftMenu->size());
}
