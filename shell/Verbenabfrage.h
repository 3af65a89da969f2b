#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Dialog.h"
#include "quiz/QuizEngine.h"
#include "quiz/QuizSelection.h"
#include "quiz/QuizView.h"
#include "resources/ControlIds.h"

// The window in which one quiz runs. It loads the tense's verb text, owns the
// QuizEngine for the length of one run and shows it; it never judges an
// answer itself. While it runs it is the program's current main window and
// the main menu is hidden.
//
// Hand-over (Hauptmenue::RunQuiz): construct it without a parent, SetSavedMainWindow (the
// main menu), make it the current main window, SetSelection, DoModal; then
// BackToMenu() tells whether the quiz closed towards the main menu (true) or
// the program ends (false), and MistakesRound() holds the mistakes round (the
// missed verbs again) that the results asked for ("&Fehler üben"), which then runs in
// place of the menu coming back. Every way out passes through OnClose, which gives the current
// main window back before the window goes; Escape is ignored.
//
// The accent buttons (one per letter of AccentLetters()) put their letter,
// or its capital with Shift, into the input that last had the focus, at its
// caret in place of a selection, and give that input the focus back.
class Verbenabfrage : public Dialog, private QuizView {
public:
    using enum QuizControl::Id;
    static constexpr int InputId(int row) { return QuizControl::InputId(row); }
    static constexpr int MarkId(int row) { return QuizControl::MarkId(row); }
    static constexpr int SolutionId(int row) { return QuizControl::SolutionId(row); }
    static constexpr int AccentButtonId(int index) { return QuizControl::AccentButtonId(index); }

    Verbenabfrage();
    ~Verbenabfrage() override;

    // Set before DoModal; the dialog never changes the selection.
    void SetSelection(const QuizSelection& selection) { Selection_ = selection; }
    const QuizSelection& Selection() const { return Selection_; }
    void SetSavedMainWindow(Dialog* window) { SavedMainWindow_ = window; }
    Dialog* SavedMainWindow() const { return SavedMainWindow_; }

    // Read after DoModal: the quiz closed towards the main menu.
    bool BackToMenu() const { return BackToMenu_; }
    // Read after DoModal: the round of this quiz's mistakes to run next.
    const std::optional<QuizSelection>& MistakesRound() const { return MistakesRound_; }

    // The running quiz; nullptr before initialisation.
    const QuizEngine* Engine() const { return Engine_.get(); }

    void OnAction();  // button 1007, Enter, menu 112
    void OnMainMenu();  // button 1005, menu 113
    void OnQuit();  // button 1006, menu 114
    void OnAccent(int index);  // the accent buttons from 1040 on

protected:
    void BuildMessageMap(MessageMap& map) override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    std::optional<Colour> ControlColour(int id) const override;
    void OnClose() override;

private:
    // QuizView, for Engine_.
    void ReadAnswers() override;
    void ShowState() override;
    void SetActionText(const std::string& text) override;
    void FocusFirstInput() override;
    void ShowResults(const QuizResult& result) override;
    void CloseToMenu() override;

    void LoadVerbText();
    // What a screen reader tells of an input besides its name: the German
    // prompt for the infinitive, and the row's mark in words after a check.
    std::string InputDescription(int row) const;
    void DescribeInputs();

    QuizSelection Selection_;
    Dialog* SavedMainWindow_ = nullptr;
    bool BackToMenu_ = false;
    int LastInputRow_ = 0;  // of the input that last had the focus
    std::optional<QuizSelection> MistakesRound_;
    std::string VerbText_;  // UTF-8; Engine_ keeps a view of it, so it must outlive Engine_
    std::unique_ptr<QuizEngine> Engine_;
    ButtonControl ActionButton_;
    EditControl FirstInput_;
};
