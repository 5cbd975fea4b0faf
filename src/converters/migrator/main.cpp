#include "converters/common/converter_entry.h"
#include "converters/migrator/old_project_file.h"

// Converts the older project file named by "-<path>" in place. Exit code 1 means the file now holds
// the converted project; 0 that it was left as it was.
int main(int argc, char** argv)
{
    using namespace kv;
    const ConverterTexts& texts = projectConverterTexts();
    return runConverter(argc, argv, texts, oldProjectFileReader(), standardMessageSink(texts.title));
}
