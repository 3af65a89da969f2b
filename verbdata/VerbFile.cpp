#include "verbdata/VerbFile.h"

#include <exception>
#include <utility>

#include "verbdata/EncryptedTextReader.h"
#include "verbdata/StrayCharacters.h"
#include "verbdata/VerbRecord.h"
#include "verbdata/Windows1252.h"

namespace {

LoadedVerbText Failed(FatalErrorKind kind, std::string path = {})
{
    return LoadedVerbText{{}, LoadFailure{kind, std::move(path)}};
}

}  // namespace

std::string_view TextWithoutKeptPadding(const LoadedVerbText& loaded)
{
    return std::string_view(loaded.Text).substr(0, loaded.Text.size() - loaded.KeptPadding);
}

LoadedVerbText LoadVerbFile(const std::string& path)
{
    LoadResult loaded = LoadEncryptedText(path);
    if (loaded.Failure)
        return LoadedVerbText{{}, std::move(loaded.Failure)};
    try {
        // The padding's bytes are ASCII: as many at the end of the UTF-8.
        return LoadedVerbText{Windows1252::ToUtf8(loaded.Text), std::nullopt, loaded.KeptPadding};
    } catch (const std::exception&) {  // std::bad_alloc of a text too large
        return Failed(FatalErrorKind::UnexpectedError);
    }
}

LoadedVerbText LoadVerbFile(const std::string& path, int firstVerb, int lastVerb)
{
    LoadedVerbText loaded = LoadVerbFile(path);
    if (loaded.Failure)
        return loaded;
    // A damaged file can decrypt to a text that still has every record; most
    // such texts show their damage by characters no course holds. The quiz
    // would take what is garbage for solutions.
    if (FindStrayCharacter(TextWithoutKeptPadding(loaded)))
        return Failed(FatalErrorKind::FileNotLoadable, path);
    try {
        // A file that lacks a verb of the range cannot serve the quiz: the
        // engine would ask an empty prompt that no answer could satisfy.
        if (!HasCompleteRecords(loaded.Text, firstVerb, lastVerb))
            return Failed(FatalErrorKind::FileNotLoadable, path);
    } catch (const std::exception&) {  // the index of a huge range
        return Failed(FatalErrorKind::UnexpectedError);
    }
    return loaded;
}
