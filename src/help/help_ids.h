// The numbers that tie the main window to the help book: context ids open a topic (F1, the
// fixed pages), What's This ids name the short text shown for a control.
#pragma once

namespace tervolan::help {

// Help context ids, keyword identifiers in the book ("50" opens the search box topic).
inline constexpr int kContextNone = 0;  // no topic: the book's start page
inline constexpr int kContextSearchBox = 50;
inline constexpr int kContextContents = 60;
inline constexpr int kContextVerbPane = 90;
inline constexpr int kContextNonVerbPane = 100;
inline constexpr int kContextDonasi = 150;
inline constexpr int kContextHistory = 170;
inline constexpr int kContextIndex = 990;

// What's This ids of the main window's controls.
inline constexpr int kWhatsThisSearchBox = 10;
inline constexpr int kWhatsThisVerbPane = 20;
inline constexpr int kWhatsThisNonVerbPane = 30;
inline constexpr int kWhatsThisToolbar = 40;

// The help files beside the executable: the compiled book and the collection that opens it.
inline constexpr char kHelpCollectionName[] = "Tervo.qhc";
inline constexpr char kHelpBookName[] = "Tervo.qch";

}  // namespace tervolan::help
