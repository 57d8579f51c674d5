#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// File helpers for tests that check what lands on disk.
namespace TestFiles {

constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerOnlyFolder = ownerOnlyFile | QFileDevice::ExeOwner;

// Fails the running test when the file cannot be written whole.
void writeFile(const QString& path, const QByteArray& data);
// Empty when the file cannot be read.
QByteArray readFile(const QString& path);
// Every file and folder below `root`, hidden ones included.
QStringList entriesBelow(const QString& root);
// The owner, group and other bits only: Qt reports the owner's bits twice (as owner and as user).
QFileDevice::Permissions unixPermissions(const QString& path);

} // namespace TestFiles
