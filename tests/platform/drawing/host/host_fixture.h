/*
 * Gives each test a CAD host started over a temporary folder with one hatch pattern and two
 * linetypes. SetUp writes those files, registers the host, creates the application from its
 * program id and keeps its Documents collection. Tests then add drawings with newDrawing and draw
 * in the model space it returns, and TearDown takes the registration back.
 */
#pragma once

#include "host_client.h"

#include "platform/automation/progids.h"
#include "platform/automation/servers.h"
#include "platform/drawing/host/cad_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kv::test {

/// A pattern of the installation: crossed lines 2 apart, the second family dashed.
constexpr char kGridPattern[] = "*клетка, crossed lines\n0, 0,0, 0,2\n90, 0,0, 0,2, 1,-1\n";
// A positive number is a dash, a negative one a gap and zero a dot: DASHEDX2 repeats every 12.7 +
// 6.35 = 19.05 units, DOTX2 every 12.7.
constexpr char kLineTypes[] = "*DASHEDX2,Dashed x2 __ __ __\nA,12.7,-6.35\n*DOTX2,Dot x2 . . .\nA,0,-12.7\n";

class CadHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir().mkpath(folder.filePath("patterns"));
        writeFile(folder.filePath("patterns/клетка.pat"), kGridPattern);
        writeFile(folder.filePath("kelvora.lin"), kLineTypes);
        registerCadHost(folder.filePath("patterns").toStdWString());
        Ref<AutomationObject> started;
        ASSERT_EQ(createServerInstance(findClsidByProgId(L"NanoCAD.Application"), started), status::kOk);
        application = started;
        documents = getObject(application.get(), L"Documents");
    }
    // GoogleTest runs this even when an assertion in SetUp failed.
    void TearDown() override { unregisterCadHost(); }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::wstring path(const QString& name) const { return folder.filePath(name).toStdWString(); }

    /// A drawing added at `name` and its model space.
    std::pair<Ref<AutomationObject>, Ref<AutomationObject>> newDrawing(const QString& name)
    {
        auto document = callForObject(documents.get(), L"Add", {ComVariant::fromString(path(name))});
        return {document, getObject(document.get(), L"ModelSpace")};
    }

    static Ref<AutomationObject> line(AutomationObject* space, double x1, double y1, double x2, double y2)
    {
        return callForObject(space, L"AddLine", {point(x1, y1), point(x2, y2)});
    }

    static std::int32_t count(AutomationObject* collection) { return get(collection, L"Count").intValue(); }

    // Declared first and so destroyed last: the folder stays until both references below are
    // released.
    QTemporaryDir folder;
    Ref<AutomationObject> application;
    Ref<AutomationObject> documents;
};

} // namespace kv::test
