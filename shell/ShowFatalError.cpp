/*
 * Turns a fatal failure into its German message, shows it through a replaceable box function, and
 * then ends the process with exit code 0. SetFatalErrorBox swaps that function and returns the
 * previous one, so it can be put back.
 */
#include "shell/ShowFatalError.h"

#include <cstdlib>

#include "platform/MessageBox.h"

namespace {

void ShowErrorBox(Dialog* owner, const std::string& caption, const std::string& text)
{
    ShowMessageBox(owner, caption, text, MessageIcon::Error);
}

FatalErrorBox CurrentBox = &ShowErrorBox;

}  // namespace

std::string FatalErrorMessage(FatalErrorKind kind, const std::string& text)
{
    switch (kind) {
    case FatalErrorKind::UnexpectedError:
        return "Ein unerwarteter Fehler ist aufgetreten!";
    case FatalErrorKind::FileNotLoadable:
        return "Die Datei \"" + text + "\" konnte nicht geladen werden!";
    }
    // A kind outside the two cases yields an empty message, so ShowFatalError shows no box but
    // still exits.
    return {};
}

void ShowFatalError(Dialog* reporter, FatalErrorKind kind, const std::string& text)
{
    const std::string message = FatalErrorMessage(kind, text);
    if (!message.empty())
        CurrentBox(reporter, std::string(FatalErrorCaption), message);
    std::exit(0);
}

void ShowFatalError(Dialog* reporter, const LoadFailure& failure)
{
    ShowFatalError(reporter, failure.Kind, failure.Path);
}

FatalErrorBox SetFatalErrorBox(FatalErrorBox box)
{
    const FatalErrorBox previous = CurrentBox;
    // A null box restores the default error box.
    CurrentBox = box ? box : &ShowErrorBox;
    return previous;
}
