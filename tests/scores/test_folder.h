#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, with helpers to put a file in it and read it back.
class TestFolder {
public:
    TestFolder();

    QString path() const;
    QString filePath(const QString& name) const;
    void put(const QString& name, const QByteArray& bytes) const;
    // The file's bytes, or "<missing>" when there is no such file.
    QByteArray bytesOf(const QString& name) const;

private:
    QTemporaryDir dir;
};
