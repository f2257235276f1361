#pragma once
// Toolkit layer: start-up, close-down and the message loop.

// Message kinds.
enum KitMessageKind {
    MsgCommand = 2,
    MsgButton = 3,
    MsgMouseDown = 4,
    MsgMouseUp = 5,
    MsgMouseMove = 6,
    MsgPaint = 7,
    MsgResize = 8,
    MsgWindowClose = 9,
    MsgFieldChange = 10,
    MsgTabChange = 11,
    MsgWake = 12, // raised by no widget: a driver posts it to wake the loop, which ignores it
    MsgDoubleClick = 16,
};

// Value1 of the mouse messages: the button.
constexpr int MouseLeft = 1;
constexpr int MouseMiddle = 2;
constexpr int MouseRight = 3;

// The message record filled by EventWait.
struct KitMessage {
    int SourceId = 0;
    int Value1 = 0;
    int Value2 = 0;
    int Target = 0;
    int FieldId = 0;
    int Spare1 = 0, Spare2 = 0, Spare3 = 0, Spare4 = 0;
    float GraphicsX = 0.0f, GraphicsY = 0.0f;
    int Time = 0;
    int X = 0, Y = 0;
    int Spare5 = 0, Spare6 = 0;
};

void KitInit();
void KitClose();
// KitClose, and all else the toolkit keeps back to its start-up state, for a run that must not
// inherit the last one's: the common dialogs' answers, the trace file, the drawing state.
void KitReset();
bool KitRunning();
void EventMode(int mode);
void EventEnable(int kind, int on);
// Waits for the next message; kinds not enabled never arrive.
void EventWait(int &kind, KitMessage &message);
// True when a message is waiting; used by the scenario runner.
bool EventPending();
// Puts a message on the queue as if the toolkit had raised it.
void EventPost(int kind, const KitMessage &message);
// Lets the toolkit paint for the given time in hundredths of a second.
void EventPumpFor(int hundredths);
// Runs the toolkit's own event processing once without waiting.
void EventProcess();
