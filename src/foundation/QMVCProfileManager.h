#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One section of an INI file as ReadEntryAllArray gives it: its name, its
// upper-cased keys in file order and their values.
struct QMVIniSection
{
    std::string name;
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
};

// The reader and writer of the INI files: "[section]" heads, key=value lines,
// ";" comments. Section and key names compare without regard to case; keys
// and values are trimmed. The file is held as its lines, so a change keeps
// every comment and the order of the rest, and the whole file is written
// again, atomically, after it. A file that cannot be read, is cut off or holds
// garbage yields the entries that can be read, and no more.
class QMVCProfileManager
{
public:
    QMVCProfileManager() = default;
    explicit QMVCProfileManager(QString path);

    void SetFileName(const char* path);
    void SetFileName(const QString& path) { m_strFileName = path; }
    const QString& GetFileName() const { return m_strFileName; }

    // Loads the file and splits it into lines at CR LF, else at LF, else at
    // CR; only while no lines are held. False when the file cannot be read.
    bool ReadIniFile();
    // Parses bytes as the file's content (replacing what is held).
    void SetContent(const QByteArray& bytes);
    const std::vector<QMVCHqDataBuffer>& GetAllArray() const { return m_ayLines; }
    // Writes the buffer as the whole file; false for a null or empty buffer
    // or a failed write.
    bool WriteIniFile(const QMVCHqDataBuffer* buffer);

    // Every section with its entries, in file order; the number of sections.
    // Either output may be null.
    int ReadEntryAllArray(std::vector<std::string>* names, std::map<std::string, QMVIniSection>* map) const;

    // The trimmed value of a key, nothing when the section or key is missing.
    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    std::string GetValue(std::string_view section, std::string_view key, std::string_view def) const;
    // Sets a key (adding the section or key as needed) and rewrites the file;
    // false when the write fails, the change is then kept in memory only.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Sets several keys of one section and rewrites the file once.
    bool SetValues(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries);
    // Removes every entry of a section, keeping its head, and rewrites the file.
    bool ClearSection(std::string_view section);
    // Writes the held lines as the whole file; false when the write fails.
    bool WriteToFile() const;
    QByteArray Content() const;

private:
    struct Range
    {
        std::size_t head; // index of the "[section]" line
        std::size_t end;  // one past the section's last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    void SetInMemory(std::string_view section, std::string_view key, std::string_view value);

    QString m_strFileName;
    std::vector<QMVCHqDataBuffer> m_ayLines;
    bool m_bCrLf = true;
};

// Text helpers of the INI reader, shared by the configuration classes.
std::string_view QMVTrim(std::string_view text);
bool QMVEqualNoCase(std::string_view a, std::string_view b);
std::string QMVUpper(std::string_view text);
// Reads text beginning "0x"/"0X" as hexadecimal, any other by its leading
// decimal digits (with sign); nothing for text without digits. Values past
// 32 bits are cut to their low 32 bits.
std::optional<int32_t> QMVParseIniInt(std::string_view text);
