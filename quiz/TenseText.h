#pragma once

#include <string_view>

#include "verbdata/VerbFile.h"

// The verb text of a tense for a quiz of the verbs firstVerb to lastVerb:
// the tense's data file as the catalogue names it (".\Verben\present.dat",
// relative to the current directory), decrypted, in UTF-8, with a complete
// record for every verb of the range. A failure names that path; an unknown
// tense has none and is FileNotLoadable with an empty path.
LoadedVerbText LoadTenseText(std::string_view tenseLabel, int firstVerb, int lastVerb);
