// Parking What's This ids in Tag at load, bringing them back for What's This mode, clearing
// them at F1: the cycle can run any number of times and never touches other controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "help/whats_this_ids.h"

namespace tervolan::help {
namespace {

// Four labels under one parent: three get ids through SetWhatsThisId, one of them the id 0, and
// one has only its own What's This text. Each test can then check that the cycle acts on ids
// alone.
class WhatsThisIdsTest : public ::testing::Test {
  protected:
    WhatsThisIdsTest() {
        search = new QLabel(&window);
        pane = new QLabel(&window);
        plain = new QLabel(&window);  // no id at all: a control the cycle must not touch
        designedZero = new QLabel(&window);
        SetWhatsThisId(search, 10);
        SetWhatsThisId(pane, 20);
        // An id of 0 is still an id: it is parked and found like the others, though restoring it
        // gives no text.
        SetWhatsThisId(designedZero, 0);
        plain->setWhatsThis("own text");
        controls = {search, pane, plain, designedZero};
    }

    // Text source for Restore: id 10 gives "text 10", so each expectation shows which id the text
    // came from.
    static QString TextFor(int id) { return QStringLiteral("text %1").arg(id); }

    QWidget window;
    QLabel* search;
    QLabel* pane;
    QLabel* plain;
    QLabel* designedZero;
    QList<QWidget*> controls;
};

TEST_F(WhatsThisIdsTest, HideParksEachIdInTagAndClearsIt) {
    HideWhatsThisIds(controls);
    EXPECT_EQ(Tag(search), "10");
    EXPECT_EQ(Tag(pane), "20");
    EXPECT_EQ(Tag(designedZero), "0");
    for (QWidget* w : {search, pane, designedZero}) {
        EXPECT_EQ(WhatsThisId(w), 0);
        EXPECT_TRUE(w->whatsThis().isEmpty());
    }
    // Hide passes over the label without an id: it gets no Tag and keeps its own text.
    EXPECT_FALSE(HasWhatsThisId(plain));
    EXPECT_TRUE(Tag(plain).isEmpty());
    EXPECT_EQ(plain->whatsThis(), "own text");
}

TEST_F(WhatsThisIdsTest, RestoreAndClearCycleKeepsTheTags) {
    HideWhatsThisIds(controls);
    // Repeating the cycle three times shows that Clear leaves each Tag in place, so Restore works
    // again every time.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        RestoreWhatsThisIds(controls, TextFor);
        EXPECT_EQ(WhatsThisId(search), 10);
        EXPECT_EQ(search->whatsThis(), "text 10");
        EXPECT_EQ(WhatsThisId(pane), 20);
        EXPECT_EQ(pane->whatsThis(), "text 20");
        EXPECT_TRUE(designedZero->whatsThis().isEmpty());
        EXPECT_EQ(plain->whatsThis(), "own text");

        ClearWhatsThisIds(controls);
        EXPECT_EQ(WhatsThisId(search), 0);
        EXPECT_TRUE(search->whatsThis().isEmpty());
        EXPECT_EQ(Tag(search), "10");
        EXPECT_EQ(Tag(pane), "20");
    }
}

TEST_F(WhatsThisIdsTest, RestoreReadsATagWithoutANumberAsZero) {
    HideWhatsThisIds(controls);
    // Only a whole number, with spaces around it allowed, is read as an id. For example, "12x"
    // gives 0, " 30 " gives 30 and "-5" gives -5. The text is empty exactly when the id is 0.
    const struct {
        const char* tag;
        int id;
    } cases[] = {{"", 0}, {"abc", 0}, {"12x", 0}, {" 30 ", 30}, {"-5", -5}};
    for (const auto& c : cases) {
        search->setProperty(kTagProperty, QString::fromLatin1(c.tag));
        RestoreWhatsThisIds(controls, TextFor);
        EXPECT_EQ(WhatsThisId(search), c.id) << '"' << c.tag << '"';
        EXPECT_EQ(search->whatsThis().isEmpty(), c.id == 0) << '"' << c.tag << '"';
    }
}

TEST_F(WhatsThisIdsTest, RestoreWithoutTextLeavesTheControlSilent) {
    HideWhatsThisIds(controls);
    // Both an empty text and a null function still restore the id; neither sets any What's This
    // text.
    RestoreWhatsThisIds(controls, [](int) { return QString(); });
    EXPECT_EQ(WhatsThisId(search), 10);
    EXPECT_TRUE(search->whatsThis().isEmpty());
    RestoreWhatsThisIds(controls, nullptr);
    EXPECT_EQ(WhatsThisId(pane), 20);
    EXPECT_TRUE(pane->whatsThis().isEmpty());
}

TEST_F(WhatsThisIdsTest, FindsTheControlsThatCarryAnId) {
    // Returns only the controls carrying an id, the id-0 label included, in the order they were
    // created under the window.
    EXPECT_EQ(ControlsWithWhatsThisIds(&window), (QList<QWidget*>{search, pane, designedZero}));
    EXPECT_TRUE(ControlsWithWhatsThisIds(nullptr).isEmpty());
    // An empty list and a list holding null must both be accepted; these calls only have to
    // return.
    HideWhatsThisIds({});
    ClearWhatsThisIds({nullptr});
}

}  // namespace
}  // namespace tervolan::help
