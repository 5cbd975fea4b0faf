// One libFuzzer target: the reader named by KV_FUZZ_READER, built once for each reader.

#include "fuzz/readers.h"

#include <cstdio>
#include <cstdlib>

namespace {

const kv::fuzz::Reader& reader()
{
    static const kv::fuzz::Reader* const found = kv::fuzz::findReader(KV_FUZZ_READER);
    if (!found) {
        std::fprintf(stderr, "no reader \"%s\"\n", KV_FUZZ_READER);
        std::abort();
    }
    return *found;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    kv::fuzz::prepareReaders(*argc, *argv);
    reader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader().entry(data, size);
    return 0;
}
