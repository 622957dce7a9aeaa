#pragma once

class GButton;

// The game's command vocabulary: one row per button id, naming what a press
// runs. Commands whose operation belongs to a part of the game that does not
// exist yet say what they wait for; their buttons stay disabled (their bubble
// help still shows) until the row gets its operation.
class CommandTable {
public:
    using Operation = void (*)(GButton&);
    struct Row {
        int id;
        Operation run;           // null: waiting
        const char* waitingFor;  // what the operation needs, for waiting rows
    };

    // The row of an id, or null (such ids do nothing but still take the press).
    static const Row* Find(int id);
    static bool IsWaiting(int id);
    // Runs the id's operation; false when the id waits or has no row.
    static bool Run(GButton& button);
    static const Row* Begin();
    static const Row* End();
};
