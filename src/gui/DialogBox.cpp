/*
 * Builds, lays out, draws and answers the game's dialog windows, one per DialogRequest. Open moves
 * the request into a new box, adds the box to the window manager and calls Init. Init runs Build,
 * which takes size, title, body and buttons from the kForms row of the request's type, then
 * FitText grows the box around its contents. TextBlocks and Pictures recompute the contents from
 * the request on every call, so fitting and drawing share one placement. Job and wage buttons
 * change the request in place; any other press answers once, closing the box through Finished
 * before the answer is chosen on a moved-out copy.
 */
#include "gui/DialogBox.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "engine/D3DEngine.h"
#include "engine/FormatThousands.h"
#include "engine/Sprite.h"
#include "engine/TextEngine.h"
#include "gui/DialogButton.h"
#include "gui/TextWrap.h"
#include "gui/WindowManager.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"

namespace {
// AddPlacedButton adds this to the height. For the 500-wide form, whose height is 0 and so becomes
// 120, the button's top is 90.
constexpr int kBottom = -30;  // a button row 30 pixels above the dialog's bottom
constexpr int kOpenSound = 4;
constexpr int kFeeSound = 12;
constexpr int kAtmosphereSound = 13;
// The size for a type without a form row; the height also applies to a form whose height is 0.
constexpr int kUnknownWidth = 200, kUnknownHeight = 120;

// Every dialog the game shows. Sizes, title and body entries of "messages",
// buttons (id, place relative to the dialog, size, "buttons" label entry).
// The default answer each type gets without a screen is in DialogRequest.cpp.
constexpr DialogBox::Form kForms[] = {
    {0, 200, 120, 27, 26, true, -1, {{101, 20, 70, 60, 20, 40}, {36, 120, 70, 60, 20, 41}}, 2},
    {1, 335, 210, 35, -1, false, -1, {{36, 180, 178, 120, 21, 35}, {4, 10, 178, 150, 21, 54}}, 2},
    {2, 335, 210, 35, -1, false, -1, {{36, 180, 178, 120, 21, 35}, {11, 10, 178, 150, 21, 61}}, 2},
    {4, 390, 169, 31, 28, false, -1, {{36, 10, 139, 185, 20, 35}, {37, 195, 139, 185, 20, 34}}, 2},
    {5, 300, 160, -1, 24, true, -1, {{36, 10, 130, 125, 20, 35}, {43, 135, 130, 125, 20, 40}}, 2},
    {6, 300, 160, -1, 25, true, -1, {{36, 10, 130, 138, 20, 35}, {44, 152, 130, 138, 20, 40}}, 2},
    {8, 320, 245, 34, -1, true, -1, {{26, 50, 215, 220, 20, 38}, {}}, 1},
    {9, 300, 300, 41, -1, true, -1, {{26, 50, 260, 200, 20, 38}, {}}, 1},
    {10, 320, 160, -1, -1, false, -1, {{36, 10, 130, 300, 20, 38}, {}}, 1},
    {12, 320, 165, 73, -1, true, -1, {{26, 10, 135, 300, 20, 38}, {}}, 1},
    {13, 270, 172, -1, -1, false, -1, {{36, 10, 140, 250, 20, 38}, {}}, 1},
    {14, 380, 180, 33, -1, false, kFeeSound, {{36, 10, 145, 180, 30, 36}, {5, 190, 145, 180, 30, 37}}, 2},
    {15, 500, 0, -1, -1, true, -1, {{85, 150, kBottom, 200, 20, 39}, {}}, 1},
    {16, 300, 140, 93, -1, false, -1, {{36, 120, 109, 160, 20, 38}, {}}, 1},
    {17, 320, 160, -1, -1, false, kAtmosphereSound, {{36, 10, 130, 300, 20, 38}, {}}, 1},
    {18, 340, 140, -1, -1, false, -1, {{36, 70, kBottom, 200, 20, 39}, {}}, 1},
    {19, 300, 165, -1, -1, false, kFeeSound, {{36, 10, 135, 280, 20, 38}, {}}, 1},
    {20, 280, 152, -1, -1, true, -1, {{36, 60, 122, 160, 20, 38}, {}}, 1},
};

// Returns entries of the string database's "messages" section.
std::string Messages(int entry) { return Registry::Get<StringDatabase>().GetString("messages", entry); }

DialogBox::TextBlock Wrapped(const std::string& text, int x, int y, int width, uint32_t colour = DialogBox::kTextColour) {
    DialogBox::TextBlock b;
    // Lines are wrapped once, here, to the block's width; the drawer only stacks them kLineStep
    // apart.
    b.lines = TextWrap::Lines(text, width);
    b.x = x;
    b.y = y;
    b.width = width;
    b.colour = colour;
    return b;
}

DialogBox::TextBlock Single(const std::string& text, int x, int y, uint32_t colour = DialogBox::kTextColour) {
    DialogBox::TextBlock b;
    // Returns one unwrapped line; width is left as TextBlock sets it.
    b.lines = {text};
    b.x = x;
    b.y = y;
    b.colour = colour;
    return b;
}

// A cell of the 4 x 4 "graphics" page.
DialogBox::Picture Graphic(float u0, float v0, int x = 60, int y = 80) {
    // Each cell is a quarter of the page in each direction, so (0.5, 0.25) is column 2, row 1.
    // FitText treats x and y as the picture's centre.
    return {"graphics", u0, v0, u0 + 0.25f, v0 + 0.25f, x, y, DialogBox::kPictureSize};
}

DialogBox::Picture PortraitOf(const Person& p, int x, int y) {
    const Person::PortraitCell cell = Person::Portrait(p.portrait);
    // The portrait's column and row become a quarter-page cell of its own page, as in Graphic.
    const float u = static_cast<float>(cell.column) / 4.0f, v = static_cast<float>(cell.row) / 4.0f;
    return {cell.page, u, v, u + 0.25f, v + 0.25f, x, y, DialogBox::kPortraitSize};
}

Person* FindPerson(int id) {
    // A negative id, or no person manager, gives null without a lookup.
    if (id < 0) return nullptr;
    PersonManager* people = Registry::Find<PersonManager>();
    return people ? people->FindQuietly(id) : nullptr;
}

// A title the bar can hold: cut with an ellipsis where it would run past the dialog.
std::string FitTitle(const std::string& title, int width) {
    if (TextWrap::Width(title) <= width) return title;
    std::string cut = title;
    while (!cut.empty() && TextWrap::Width(cut + "...") > width) cut.pop_back();
    return cut + "...";
}

// Job and wage buttons change the request. Every other button is an answer, and only answers set
// FitText's button row and go through Press's one-time answering.
bool IsAnswer(int id) { return id != DialogRequest::kJobButton && id != DialogRequest::kWageUp && id != DialogRequest::kWageDown; }
}  // namespace

const DialogBox::Form* DialogBox::FormOf(int type) {
    // Returns the first row with the type; a type without a row gets null and the unknown-type
    // dialog.
    for (const Form& l : kForms)
        if (l.type == type) return &l;
    return nullptr;
}

int DialogBox::OpenCount() {
    WindowManager* windows = Registry::Find<WindowManager>();
    // Without a window manager, no dialog can be open.
    if (!windows) return 0;
    int n = 0;
    for (int i = 0; i < windows->Count(); ++i)
        if (dynamic_cast<DialogBox*>(windows->GetWindow(i))) ++n;
    return n;
}

void DialogBox::DismissAll() {
    WindowManager* windows = Registry::Find<WindowManager>();
    if (!windows) return;
    // The boxes are collected before any is dismissed, since Finished closes windows while the
    // manager's list would otherwise be read.
    std::vector<DialogBox*> open;
    for (int i = 0; i < windows->Count(); ++i)
        if (auto* box = dynamic_cast<DialogBox*>(windows->GetWindow(i))) open.push_back(box);
    // Every box is marked answered before any closes, so Finished, which skips answered boxes,
    // finds no modal dialog left and clears the game's flag.
    for (DialogBox* box : open) box->answered_ = true;
    for (DialogBox* box : open) box->Dismiss();
}

DialogBox& DialogBox::Open(DialogRequest request) {
    auto box = std::make_unique<DialogBox>();
    box->request_ = std::move(request);
    // The pointer is taken before the move, because box is empty afterwards.
    DialogBox* made = box.get();
    Registry::Get<WindowManager>().Add(std::move(box));
    made->Init(kDialog, -1);
    return *made;
}

DialogBox& DialogBox::OpenType(int type) {
    DialogRequest ask;
    ask.type = type;
    // A repeated briefing rebuilds its text from the level header. It joins paragraphs with single
    // spaces and skips empty and lone-space ones.
    if (type == DialogRequest::kBriefingAgain) {
        const Game& game = Registry::Get<Game>();
        for (const std::string& paragraph : game.header.briefing) {
            if (paragraph.empty() || paragraph == " ") continue;
            if (!ask.text.empty()) ask.text += " ";
            ask.text += paragraph;
        }
    }
    return Open(std::move(ask));
}

bool DialogBox::Init(int newKind, int newObjectId) {
    // Reset clears the window first. Dialogs are never draggable and always carry the title flag.
    Reset();
    kind = newKind;
    objectId = newObjectId;
    dialogType = request_.type;
    flags = kDefaultFlag | kDialogTitle;
    draggable = false;
    // Build sets the size, position and buttons that Finish and Layout then work from.
    Build();
    Finish();
    Layout();
    return true;
}

void DialogBox::AddPlacedButton(const ButtonPlace& place) {
    GButton& b = AddButton(std::make_unique<DialogButton>(*this));
    // A negative y counts up from the bottom, using the height at the time of this call.
    const int top = place.y < 0 ? static_cast<int>(height) + place.y : place.y;
    b.SetUp(0, place.id, place.x, top, place.width, place.height, 0);
    b.SetLabel("buttons", place.label);
}

void DialogBox::Build() {
    const int type = request_.type;
    const Form* layout = FormOf(type);
    Game& game = Registry::Get<Game>();
    // The atmosphere and fee sounds play in addition to the open sound, which only the first
    // briefing skips.
    if (type == DialogRequest::kAtmosphere) game.PlaySound(kAtmosphereSound);
    if (type != DialogRequest::kBriefing) game.PlaySound(kOpenSound);
    if (layout && layout->sound == kFeeSound) game.PlaySound(kFeeSound);

    width = layout ? static_cast<float>(layout->width) : kUnknownWidth;
    // A form height of 0 takes kUnknownHeight, 120, until FitText resizes the box.
    height = layout && layout->height > 0 ? static_cast<float>(layout->height) : kUnknownHeight;
    // Message 30 is the fallback title. The request's title, then the form's title entry, then the
    // briefing and crew-message names replace it.
    SetName(Messages(30));
    if (!request_.title.empty())
        SetName(request_.title);
    else if (layout && layout->title >= 0)
        SetName(Messages(layout->title));
    else if (type == DialogRequest::kBriefing || type == DialogRequest::kBriefingAgain)
        SetName("Briefing");
    else if (type == DialogRequest::kCrewMessage)
        SetName(request_.value == -1 ? "Message for you:" : Speaker() ? "Message from " + Speaker()->name : "Message");

    // The body comes from the request, then from the form's body entry. A landing bribe with
    // neither gets message 32, the amount through FormatThousands and "CR".
    body_ = request_.text;
    if (body_.empty() && layout && layout->body >= 0) body_ = Messages(layout->body);
    if (body_.empty() && type == DialogRequest::kLandingBribe)
        body_ = Messages(32) + " " + FormatThousands(static_cast<int32_t>(request_.value)) + " CR";
    // The briefing is the level's own six paragraphs; every other body is one message.
    const bool briefing = type == DialogRequest::kBriefing || type == DialogRequest::kBriefingAgain;
    const size_t most = briefing ? kMaxBriefing : DialogRequest::kMaxText;
    // The body is cut to its limit before wrapping, so an overlong body loses its end.
    if (body_.size() > most) body_.resize(most);

    if (!layout) {
        // A type the game does not know: an empty dialog, but one the player can close.
        LogLine("Unknown dialog type");
        // The unknown type is centred like any other dialog, but it skips FitText, title fitting
        // and the modal flag.
        AddPlacedButton({DialogRequest::kClose, 20, static_cast<int>(height) - 30, 160, 20, 38});
        x = static_cast<float>((game.screenWidth - static_cast<int>(width)) / 2);
        y = static_cast<float>((game.screenHeight - static_cast<int>(height)) / 2);
        return;
    }
    if (type == DialogRequest::kBriefing) {
        // Ten wrapped lines give 30 + 10 * kLineStep + 45 pixels, capped at the screen height.
        const int textHeight = static_cast<int>(TextWrap::Lines(body_, 480).size()) * kLineStep;
        height = static_cast<float>(std::min(game.screenHeight, 30 + textHeight + 45));
    }
    if (type == DialogRequest::kHire || type == DialogRequest::kWageTalk) {
        const Person* person = Candidate();
        // A hire starts with no job chosen; a wage talk starts at the person's current job.
        if (type == DialogRequest::kHire) request_.job = DialogRequest::kNoJob;
        else if (person) request_.job = person->job;
        for (int job = 0; job < 5; ++job) {
            GButton& choice = AddButton(std::make_unique<DialogButton>(*this));
            // Five job buttons are stacked 24 pixels apart from y 50, each with its job index in
            // param for Press.
            choice.SetUp(0, DialogRequest::kJobButton, 178, 50 + 24 * job, 22, 22, 16);
            choice.param = job;
            choice.SetLabel("jobtitles", job);
        }
        GButton& down = AddButton(std::make_unique<DialogButton>(*this));
        down.SetUp(0, DialogRequest::kWageDown, 10, 135, 21, 21, 13);
        GButton& up = AddButton(std::make_unique<DialogButton>(*this));
        up.SetUp(0, DialogRequest::kWageUp, 90, 135, 21, 21, 14);
    }
    for (int i = 0; i < layout->buttonCount; ++i) AddPlacedButton(layout->buttons[i]);
    if (type == DialogRequest::kCrewMessage)
        if (GButton* ok = buttons.Find(DialogRequest::kClose)) ok->isDefault = true;
    // FitText runs after every button is placed, since it moves the answer buttons. The title is
    // then fitted to the final width less 16.
    FitText();
    SetName(FitTitle(name, static_cast<int>(width) - 16));
    // The box is centred with integer division, after FitText, so the grown height is used.
    x = static_cast<float>((game.screenWidth - static_cast<int>(width)) / 2);
    y = static_cast<float>((game.screenHeight - static_cast<int>(height)) / 2);
    // A modal form sets both the window's flag and the game's flag; Finished clears the game's
    // flag once no modal dialog remains.
    if (layout->modal) {
        flags |= kModal;
        game.flags |= Game::kModalDialog;
    }
    // A question ends any course being plotted.
    Registry::Get<ScreenQueue>().Request({ScreenRequest::kLeaveCourseSelection, -1, -1, -1});
}

void DialogBox::FitText() {
    // The answer buttons' row; the text, and any picture above a button, must end above it.
    int buttonTop = static_cast<int>(height);
    for (size_t i = 0; i < buttons.Count(); ++i)
        if (IsAnswer(buttons.At(i).id)) buttonTop = std::min(buttonTop, buttons.At(i).y);
    int bottom = 0;
    // Each text block needs 6 pixels of margin below its last line.
    for (const TextBlock& b : TextBlocks()) bottom = std::max(bottom, b.Bottom() + 6);
    for (const Picture& p : Pictures()) {
        const int left = p.x - p.size / 2, right = p.x + p.size / 2;
        for (size_t i = 0; i < buttons.Count(); ++i) {
            const GButton& b = buttons.At(i);
            // A picture pushes the row down only when it overlaps an answer button horizontally.
            if (IsAnswer(b.id) && b.x < right && b.x + b.width > left) bottom = std::max(bottom, p.y + p.size / 2);
        }
    }
    // With the row at 130 and text ending at 150, grow is 20. The box and its answer buttons then
    // move down 20, or by less when the screen is too short.
    const int grow = bottom - buttonTop;
    if (grow <= 0) return;
    const int screen = Registry::Get<Game>().screenHeight;
    const int room = std::max(0, std::min(grow, screen - static_cast<int>(height)));
    height += static_cast<float>(room);
    for (size_t i = 0; i < buttons.Count(); ++i)
        if (IsAnswer(buttons.At(i).id)) buttons.At(i).y += room;
}

const Person* DialogBox::Speaker() const {
    switch (request_.type) {
    case DialogRequest::kOutOfFuel:
    case DialogRequest::kHazardHold:
    case DialogRequest::kSmugglingHold:
    case DialogRequest::kDriveFailure:
    case DialogRequest::kCrewMessage:
        // For these types, the request's value holds a person id.
        return FindPerson(request_.value);
    default:
        return nullptr;
    }
}

const Person* DialogBox::Candidate() const {
    if (request_.type != DialogRequest::kHire && request_.type != DialogRequest::kWageTalk) return nullptr;
    // For hire and wage talk, the person id is in parameter, not in value.
    return FindPerson(request_.parameter);
}

bool DialogBox::JobQualifies(int job) const {
    const Person* p = Candidate();
    // Only jobs that Skill::IsJob accepts index the skills; whether a job qualifies is the skill's
    // own rule.
    if (!p || !Skill::IsJob(job)) return false;
    const Skill& s = p->skills[static_cast<size_t>(job)];
    return s.Qualifies();
}

std::vector<DialogBox::TextBlock> DialogBox::TextBlocks() const {
    std::vector<TextBlock> out;
    const Person* speaker = Speaker();
    // Offsets are relative to the dialog's top-left corner, and y is the top of a block's first
    // line.
    switch (request_.type) {
    case DialogRequest::kQuitGame:
        out.push_back(Wrapped(body_, 20, 40, static_cast<int>(width) - 40));
        break;
    case DialogRequest::kHire:
    case DialogRequest::kWageTalk: {
        const Person* p = Candidate();
        out.push_back(Single(Messages(53) + " " + (p ? p->name : std::string()), 40, 32));
        out.push_back(Single(Messages(109), 20, 120));
        out.push_back(Single(std::to_string(request_.wage) + " CR", 40, 140));
        // The skill values line up with the job buttons (53 against 50, with the same 24-pixel
        // step). A value is drawn in kUnskilledColour where the candidate does not qualify.
        for (int job = 0; job < 5 && p; ++job)
            out.push_back(Single(std::to_string(p->SkillValue(job)), 300, 53 + 24 * job,
                                 JobQualifies(job) ? kTextColour : kUnskilledColour));
        break;
    }
    case DialogRequest::kOutOfFuel: {
        std::string text = body_;
        ShipManager& ships = Registry::Get<ShipManager>();
        // The ship, the sentence, where the tow would take it and its price; a ship
        // gone or without a tow on offer leaves the sentence as it came.
        const Ship* ship = request_.parameter >= 0 && request_.parameter < ships.Count()
                               ? ships.GetShip(request_.parameter)
                               : nullptr;
        if (ship && ship->towTarget)
            text = ship->name + " " + body_ + " " + ship->towTarget->name + " " + Messages(59) + " " +
                   std::to_string(ship->towFee) + " CR";
        if (speaker) out.push_back(Single(Messages(92) + " " + speaker->name, 120, 35, kSpeakerColour));
        out.push_back(Wrapped(text, 120, 55, 260));
        break;
    }
    case DialogRequest::kHazardHold:
    case DialogRequest::kSmugglingHold:
        if (!speaker) {
            out.push_back(Wrapped(body_, 10, 30, 250));
            break;
        }
        out.push_back(Single("Message from " + speaker->name, 20, 35, kSpeakerColour));
        out.push_back(Wrapped(body_, 80, 55, 200));
        break;
    case DialogRequest::kBankrupt: {
        out.push_back(Wrapped(body_, 10, 40, 280));
        // The detail starts 12 pixels below the first block, and Pictures places its graphic from
        // the same point.
        const int below = out.back().Bottom() + 12;
        if (!request_.detail.empty()) out.push_back(Wrapped(request_.detail, 120, below, 190));
        break;
    }
    case DialogRequest::kOutOfTime: {
        out.push_back(Wrapped(body_, 10, 40, 280));
        // Here the detail follows straight on, with no gap.
        const int below = out.back().Bottom();
        if (!request_.detail.empty()) out.push_back(Wrapped(request_.detail, 10, below, 280));
        break;
    }
    case DialogRequest::kNotice:
    case DialogRequest::kAtmosphere:
        out.push_back(Wrapped(body_, 120, 45, 180));
        break;
    case DialogRequest::kLevelCompleted:
        out.push_back(Wrapped(body_, 120, 30, 190));
        break;
    case DialogRequest::kDriveFailure:
        if (speaker)
            out.push_back(Wrapped(body_, 80, 30, 180));
        else
            out.push_back(Wrapped(body_, 10, 30, 250));
        break;
    case DialogRequest::kLandingBribe:
        out.push_back(Wrapped(body_, 130, 40, 240));
        break;
    case DialogRequest::kBriefing:
        out.push_back(Wrapped(body_, 10, 30, 480));
        break;
    case DialogRequest::kNewFault:
    case DialogRequest::kSmugglingFine:
        out.push_back(Wrapped(body_, 120, 30, 170));
        break;
    case DialogRequest::kBriefingAgain:
        out.push_back(Wrapped(body_, 10, 30, 320));
        break;
    case DialogRequest::kCrewMessage:
        if (speaker)
            out.push_back(Wrapped(body_, 80, 30, 180));
        else
            out.push_back(Wrapped(body_, 10, 30, 250));
        break;
    default:
        break;
    }
    return out;
}

std::vector<DialogBox::Picture> DialogBox::Pictures() const {
    std::vector<Picture> out;
    const Person* speaker = Speaker();
    switch (request_.type) {
    case DialogRequest::kHire:
    case DialogRequest::kWageTalk:
        if (const Person* p = Candidate()) out.push_back(PortraitOf(*p, 51, 81));
        break;
    case DialogRequest::kOutOfFuel: out.push_back(Graphic(0.5f, 0.0f)); break;
    case DialogRequest::kHazardHold:
    case DialogRequest::kSmugglingHold:
        if (speaker) out.push_back(PortraitOf(*speaker, 41, 90));
        break;
    case DialogRequest::kBankrupt: {
        // Beside the end text, below however long the first message ran.
        const std::vector<TextBlock> text = TextBlocks();
        // Text ending at 150 puts the picture's centre at 162 + kPictureSize / 2, and never above
        // 130.
        const int below = text.empty() ? 0 : text.front().Bottom() + 12 + kPictureSize / 2;
        out.push_back(Graphic(0.25f, 0.5f, 60, std::max(130, below)));
        break;
    }
    case DialogRequest::kNotice: out.push_back(Graphic(0.5f, 0.5f)); break;
    case DialogRequest::kAtmosphere: out.push_back(Graphic(0.75f, 0.5f)); break;
    case DialogRequest::kLevelCompleted: out.push_back(Graphic(0.0f, 0.25f)); break;
    case DialogRequest::kDriveFailure:
        if (speaker) out.push_back(PortraitOf(*speaker, 41, 60));
        break;
    case DialogRequest::kLandingBribe: out.push_back(Graphic(0.0f, 0.0f)); break;
    case DialogRequest::kNewFault: out.push_back(Graphic(0.75f, 0.0f)); break;
    case DialogRequest::kSmugglingFine: out.push_back(Graphic(0.25f, 0.0f)); break;
    case DialogRequest::kCrewMessage:
        if (speaker) out.push_back(PortraitOf(*speaker, 41, 61));
        break;
    default:
        break;
    }
    return out;
}

void DialogBox::DrawContents() {
    // Nothing is drawn while the window manager does not allow drawing.
    if (!WindowManager::CanDraw()) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.FillBlack(clientRect);
    const float left = x, top = y;
    // Pictures come first, each from its own page; the text then draws from the "gui" page.
    for (const Picture& p : Pictures()) {
        renderer.SetTexture(p.page);
        Sprite s;
        s.axisAligned = true;
        s.width = s.height = static_cast<float>(p.size);
        s.SetPosition(left + static_cast<float>(p.x), top + static_cast<float>(p.y));
        s.SetUV(p.u0, p.v0, p.u1, p.v1);
        s.SetColour(0xFFFFFFFFu);
        s.Draw();
    }
    renderer.SetTexture("gui");
    TextEngine& text = Registry::Get<TextEngine>();
    for (const TextBlock& b : TextBlocks()) {
        float lineTop = top + static_cast<float>(b.y);
        for (const std::string& line : b.lines) {
            // Lines are queued, and ProcessTextQueue draws them together.
            text.AddQueueString(line, left + static_cast<float>(b.x), lineTop, b.colour);
            lineTop += kLineStep;
        }
    }
    text.ProcessTextQueue();
}

void DialogBox::Press(GButton& button) {
    switch (button.id) {
    case DialogRequest::kJobButton:
        // A job the candidate does not qualify for is ignored.
        if (JobQualifies(button.param)) request_.job = button.param;
        return;
    case DialogRequest::kWageUp:
        // The wage stays within 0 and the largest int.
        if (request_.wage < INT_MAX) ++request_.wage;
        return;
    case DialogRequest::kWageDown:
        if (request_.wage > 0) --request_.wage;
        return;
    default:
        break;
    }
    // Only the first answer counts; later presses, and presses after Dismiss or DismissAll, do
    // nothing.
    if (answered_) return;
    answered_ = true;
    Game& game = Registry::Get<Game>();
    game.PlaySound(kOpenSound);
    const int id = button.id;
    // The answer runs from a copy: the window is closed first (a question the
    // answer raises opens on top), and outside a click closing deletes it.
    DialogRequest answer = std::move(request_);
    Finished();
    answer.Choose(id);
    // Id 85 also unpauses the game, and kLeaveToMenu or 101 switches to the main menu after the
    // answer runs.
    if (id == 85) game.SetPaused(false);
    if (id == DialogRequest::kLeaveToMenu || id == 101) game.screenMode = Game::kMainMenu;
}

void DialogBox::Dismiss() {
    // The box is marked answered first, so no later press can answer a dismissed box.
    answered_ = true;
    Finished();
}

void DialogBox::Finished() {
    WindowManager& windows = Registry::Get<WindowManager>();
    bool modalLeft = false;
    for (int i = 0; i < windows.Count(); ++i) {
        const auto* other = dynamic_cast<const DialogBox*>(windows.GetWindow(i));
        // Only other dialogs that are still unanswered and have a modal form keep the game's flag
        // set.
        if (!other || other == this || other->answered_) continue;
        const Form* l = FormOf(other->request_.type);
        if (l && l->modal) modalLeft = true;
    }
    Game& game = Registry::Get<Game>();
    if (modalLeft)
        game.flags |= Game::kModalDialog;
    else
        game.flags &= ~static_cast<uint32_t>(Game::kModalDialog);
    // Last: outside a click this deletes the window.
    Close();
}
