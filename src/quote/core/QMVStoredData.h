#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Start-up data kept in the data folder ("Setting/"). Each file is a 16-byte
// head and the payload: "QMVD", u32 version 1, u32 payload length, u32 zlib
// CRC-32 of the payload (little-endian). A file whose head, length or CRC does
// not fit is damaged: it reads as nothing, so its data are fetched again.
namespace QMVStoredData
{
// The path of a start-up file by name ("INITInfo.dat"), "" before the data
// folder is set.
QString Path(const QString& name);
// The payload, nothing when the file is missing or damaged.
std::optional<QByteArray> Read(const QString& name);
// Replaces the file atomically; false when it could not be written.
bool Write(const QString& name, const QByteArray& payload);
bool Remove(const QString& name);
// The file's bytes for a payload, and the payload of a file's bytes.
QByteArray Wrap(const QByteArray& payload);
std::optional<QByteArray> Unwrap(const QByteArray& bytes);
// The zlib CRC-32 of the bytes (the server's file check).
uint32_t Crc32(const QByteArray& bytes);
} // namespace QMVStoredData

// Pinyin initials of a GB18030 name: a letter or digit stands for itself
// (letters upper-cased), a character of the first level of GB2312, which is
// ordered by pronunciation, for the initial of its reading; other characters
// give '?'. At most 15 initials.
std::string QMVPinyinInitials(std::string_view gbk);
