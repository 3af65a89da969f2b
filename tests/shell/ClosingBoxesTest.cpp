// The results and the about box: their "&OK" has the Cancel id, so the
// button, Enter, Escape and the close box all end either box the same way,
// over its owner, and the window it came from is as it was.

#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Application.h"
#include "shell/EndeAbfrage.h"
#include "shell/LexamoInfo.h"
#include "tests/platform/ProbeDialog.h"
#include "tests/support/ModalRun.h"

namespace {

// Each of the two boxes meets each of the four ways of closing, eight runs in all, each with a
// fresh owner.
TEST(ResultsAndAboutBox, EveryWayOfClosingEndsItAsCancelOverItsOwner)
{
    struct Box {
        const char* Name;
        std::function<std::unique_ptr<Dialog>()> Make;
    };
    const Box boxes[] = {
        {"results",
         [] {
             auto results = std::make_unique<EndeAbfrage>();
             // Four verbs, three right and one wrong, so the results have counts and a rate to
             // show.
             results->SetResult({"présent", "Leçon 1", "Leçon 2", 4, 3, 1});
             return std::unique_ptr<Dialog>(std::move(results));
         }},
        {"about box", [] { return std::unique_ptr<Dialog>(std::make_unique<LexamoInfo>()); }},
    };
    struct Way {
        const char* Name;
        std::function<void(Dialog&)> Act;
    };
    const Way ways[] = {
        {"OK button", [](Dialog& d) { QtWindowOf(d).ControlAs<QPushButton>(IdCancel)->click(); }},
        {"Enter", [](Dialog& d) { QTest::keyClick(QtWindowOf(d).focusWidget(), Qt::Key_Return); }},
        {"Escape", [](Dialog& d) { QTest::keyClick(QtWindowOf(d).focusWidget(), Qt::Key_Escape); }},
        {"close box", [](Dialog& d) { QtWindowOf(d).close(); }},
    };
    Application app;
    for (const Box& box : boxes) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(box.Name) + ", " + way.Name);
            // The owner is made the main window so the box has something to open over.
            probe::Dialog owner;
            app.SetMainWindow(&owner);
            RunModal(owner, [&] {
                // Made inside the owner's run, while the owner is the modal window the box must
                // sit on.
                const std::unique_ptr<Dialog> dialog = box.Make();
                EXPECT_EQ(RunModal(*dialog,
                                   [&] {
                                       // Checked before acting, while the box is still up.
                                       EXPECT_EQ(QtWindowOf(*dialog).parentWidget(), &QtWindowOf(owner));
                                       way.Act(*dialog);
                                   }),
                          IdCancel);
                // After the box ends, the owner must still be open and still be the main window.
                EXPECT_TRUE(owner.IsWindowOpen());
                EXPECT_EQ(app.MainWindow(), &owner);
                // Nothing else ends the owner's run, so it is ended here.
                owner.EndDialog(IdCancel);
            });
        }
    }
}

}  // namespace
