#include "constants/old_format.h"
#include "converters/common/converter_entry.h"
#include "converters/layermigrator/old_column_file.h"

// Converts the older stratigraphic column file named by "-<path>" in place. Exit code 1 means the
// file now holds the converted column; 0 that it was left as it was.
int main(int argc, char** argv)
{
    using namespace kv;
    static const ConverterTexts texts{kColumnConverterTitle, kInvalidColumnError, kOldColumnConvertError};
    // The older program told a file that is no compound document under the project converter's title.
    return runConverter(argc, argv, texts, oldColumnFileReader(standardMessageSink(kProjectConverterTitle)),
                        standardMessageSink(kColumnConverterTitle));
}
