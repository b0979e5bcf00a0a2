#pragma once
// The places of a window that matter to a child: its pictures, its windowed controls, the
// game's own pieces. A press aimed at one lands at a random point inside it.

#include "Types.h"
#include "qt/QtTypes.h"

#include <QRect>
#include <string>
#include <vector>

class TForm;

struct Place
{
    std::string name;
    QRect area; // client pixels of the form
    double weight = 1;
    int piece = 0; // a tangram piece: the press looks for a pixel of its colour in the area
};

std::vector<Place> PlacesOf(const TForm* form);

// The name the program gives the form ("Form1" to "Form6").
std::string FormName(const TForm* form);
