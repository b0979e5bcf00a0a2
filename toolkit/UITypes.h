#pragma once
// The small types the forms, controls and dialogs share: mouse buttons and the keys held with
// them, cursors, and the buttons and answers of message boxes.

#include <initializer_list>

enum TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};

// A set of keys and buttons held, one bit each.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

enum TCursor
{
    crDefault,
    crHandPoint,
    crCross
};

enum TMsgDlgType
{
    mtInformation
};
enum TMsgDlgBtn
{
    mbYes,
    mbNo,
    mbOK
};
using TMsgDlgButtons = std::initializer_list<TMsgDlgBtn>;

enum TModalResult
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7
};
