// Writes the seeds of every reader, each into <folder>/<reader>/, for the fuzz runs to start from.
//   kelvora-fuzz-seeds FOLDER

#include "fuzz/readers.h"
#include "fuzz/seeds.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <QDir>
#include <QString>

#include <iostream>

// Returns 2 for a wrong call, 1 when the program's own exception stops the writing, and 0 on
// success. Files written before a failure stay.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kelvora-fuzz-seeds FOLDER\n";
        return 2;
    }
    kv::fuzz::prepareReaders(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        for (const kv::fuzz::Reader& reader : kv::fuzz::readers()) {
            // The name is passed with its length, so it need not end in a zero.
            const QString target =
                folder + QLatin1Char('/') + QString::fromLatin1(reader.name.data(), int(reader.name.size()));
            QDir().mkpath(target);
            // Sound and damaged seeds share a folder; the damaged names carry a suffix, so they do
            // not overwrite the sound one.
            for (const auto& seeds : {kv::fuzz::seedsOf(reader.name), kv::fuzz::damagedSeedsOf(reader.name)})
                for (const kv::fuzz::Seed& seed : seeds)
                    kv::saveFile(target + QLatin1Char('/') + QString::fromStdString(seed.name), seed.bytes);
        }
    } catch (const kv::MException& error) {
        std::wcerr << error.getMessage() << L"\n";
        return 1;
    }
    return 0;
}
