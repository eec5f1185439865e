#include "test_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TestFolder::TestFolder()
{
    EXPECT_TRUE(dir.isValid()) << dir.errorString().toStdString();
}

QString TestFolder::path() const
{
    return dir.path();
}

QString TestFolder::filePath(const QString& name) const
{
    return dir.filePath(name);
}

void TestFolder::put(const QString& name, const QByteArray& bytes) const
{
    const QString path = filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray TestFolder::bytesOf(const QString& name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}
