#include "storage/InformationRepositoryError.h"

#include <QDir>

QString InformationRepositoryError::errorDescription() const {
    const QString shownPath = QDir::toNativeSeparators(path);
    switch (kind) {
    case Case::unsupportedVersion:
        return QStringLiteral("信息资料库版本 ") + QString::number(version) + QStringLiteral(" 暂不受支持。");
    case Case::applicationSupportUnavailable:
        return QStringLiteral("无法找到本机应用数据目录。");
    case Case::readFailed:
        return QStringLiteral("无法读取文件“%1”：%2").arg(shownPath, reason);
    case Case::decodeFailed:
        return QStringLiteral("文件“%1”的内容无法识别：%2").arg(shownPath, reason);
    case Case::encodeFailed:
        return QStringLiteral("无法生成要写入文件“%1”的内容：%2").arg(shownPath, reason);
    case Case::folderFailed:
        return QStringLiteral("无法创建文件夹“%1”：%2").arg(shownPath, reason);
    case Case::writeFailed:
        return QStringLiteral("无法写入文件“%1”：%2").arg(shownPath, reason);
    }
    return QString();
}
