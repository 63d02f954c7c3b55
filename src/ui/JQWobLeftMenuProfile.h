#pragma once

#include "foundation/QMVCProfileManager.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMVCMenuData;

// One entry of the left-menu profile: a line "key=kind|name|id|extra 1|extra 2".
class JQWobLeftMenuData
{
public:
    // Kinds of an entry.
    static constexpr int32_t kSubMenu = 1; // the id names the sub-menu's section
    static constexpr int32_t kMarket = 2;  // the id is a market code
    static constexpr int32_t kSpecial = 5;

    // Reads the fields of a line's value; false for an empty text. With
    // fewer than five fields nothing is set.
    bool SetValueByString(const QString& value);
    // Both an id and a name.
    bool IsValud() const { return !menuID.isEmpty() && !menuName.isEmpty(); }
    bool IsHaveSubMenu() const { return menuType == kSubMenu; }
    bool IsSPMenu() const { return menuType == kSpecial; }
    // The section of the sub-menu, "" for other kinds.
    QString GetSumMenuSite() const { return IsHaveSubMenu() ? menuID : QString(QLatin1String("")); }
    // The id as a number ("0x" hexadecimal, else decimal); -1 for a sub-menu
    // entry or without an id.
    int32_t GetMenuID() const;
    // The low 16 bits of the id; -1 without one.
    int16_t GetStockMarket() const;

    int32_t menuType = -1;
    QString menuName;
    QString menuID;
    QString menuEx1;
    QString menuEx2;
};

// Left menus read from the bundle's "JQLeftMenuProfile.ini", one section a
// menu: "[0x00000100]" for the menu of a number (a page id or menu type),
// any name for a sub-menu's section. The user default "LeftMenuProfile"
// ([section names, sections]) takes the file's place when it holds any.
class JQWobLeftMenuProfile
{
public:
    static constexpr const char* kFileName = "JQLeftMenuProfile.ini";

    JQWobLeftMenuProfile();
    ~JQWobLeftMenuProfile();

    void JQWobLeftMenuProfile_();
    // Loading (false) takes the sections from the user default; saving (true)
    // writes nothing. Always true.
    bool LoadAndSaveLeftMenuProfile(bool save);

    // Appends the menu of the number's section; the menu's entry count, 0
    // without a profile or a menu.
    int32_t GetLeftMenuByType(uint32_t type, QMVCMenuData* menu) const;
    int32_t GetLeftMenuBySection(const QString& section, QMVCMenuData* menu) const;
    // Appends every valid entry of a section, whatever its kind.
    int32_t GetLeftMenuSPByType(uint32_t type, std::vector<JQWobLeftMenuData>* ayLeftMenu) const;
    int32_t GetLeftMenuSPBySection(const QString& section, std::vector<JQWobLeftMenuData>* ayLeftMenu) const;

    // The section name of a number: "0x%08x".
    static QString SectionOf(uint32_t type);

    std::map<std::string, QMVIniSection> menuProfileDic;
    std::vector<std::string> menuSectionArray;
    std::unique_ptr<QMVCProfileManager> profileManager;

private:
    // The section's valid entries, in file order; null for a missing section.
    const QMVIniSection* Section(const QString& name) const;
    // Fills the menu from the section; sections on the way to it are not
    // opened again, so sub-menus that name one another end.
    int32_t FillMenu(const QString& section, QMVCMenuData* menu, std::vector<QString>& open) const;
};
