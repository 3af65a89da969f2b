/*
 * Carries out a single data-exchange pass between a dialog's fields and its controls. Every
 * binding first checks through the dialog that the id exists and has a fitting kind. Text then
 * copies one way or the other, depending on the direction the object was built for. Int builds on
 * Text: it formats the number for writing and parses it on reading.
 */
#include "platform/DataExchange.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/Dialog.h"
#include "platform/DialogWindow.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal number with white space around it and an optional sign.
std::optional<int> ParseInt(std::string_view text)
{
    // For example, " +12 " becomes "12", which gives 12. "12a" and "" give no number.
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int number = 0;
    // from_chars reports an out-of-range value as an error, so a value that overflows int gives no
    // number rather than a wrapped one.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool HoldsText(ControlKind kind)
{
    return kind != ControlKind::Icon && kind != ControlKind::Bitmap;
}

}  // namespace

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate) : Dialog_(dialog), Save_(saveAndValidate)
{
}

void DataExchange::Text(int id, std::string& value)
{
    // Aborts the program when the id is missing or is a picture control, which has no text.
    Dialog_.CheckItem(id, &HoldsText);
    DialogWindow& window = Dialog_.Window();
    if (Save_)
        value = window.ControlText(id);
    else
        window.SetControlText(id, value);
}

void DataExchange::Int(int id, int& value)
{
    if (!Save_) {
        // Writing formats the value as plain decimal text, for example -5 as "-5".
        std::string text = std::to_string(value);
        Text(id, text);
        return;
    }
    std::string text;
    Text(id, text);
    // When the text is not a number, the field keeps its old value and the pass is marked as
    // failed; the other bindings still run.
    if (const std::optional<int> number = ParseInt(text))
        value = *number;
    else
        Succeeded_ = false;
}
