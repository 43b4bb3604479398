// Every stored setting in one table: its name, the default that applies when
// the stored text is empty, and the range a number read back is kept within.
// Reading through a row keeps a damaged value from the code that uses it.
// The scanner's and the picture editor's settings are kept by app/import,
// which sits below this folder.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace wz::settings {

// How a row's stored text is read.
enum class Form {
  Text,      // as stored, through the engine's 260-character buffer
  Path,      // a file path of any length, in UTF-8
  Number,    // the leading decimal number, clamped into [low, high]
  Rounded,   // the leading decimal number rounded, halves to even, then clamped
  Position,  // a whole list position in [low, high]; anything else is the default
};

constexpr double Least32 = -2147483648.0, Most32 = 2147483647.0;

struct Setting {
  QString name;
  Form form = Form::Number;
  double fallback = 0;
  double low = Least32, high = Most32;
  // A text of blanks only reads as absent (otherwise it reads as 0).
  bool blankIsAbsent = false;

  // A row stands for its stored name wherever a name is wanted.
  operator const QString&() const { return name; }
};

constexpr int32_t DefaultGridColour = 9474192;         // mid grey
constexpr int32_t DefaultBackgroundColour = 16777215;  // white

// Read at start-up and by New.
inline const Setting GridColour{QStringLiteral("Grid Colour"), Form::Number, DefaultGridColour};
inline const Setting BackgroundColour{QStringLiteral("Background Colour"), Form::Number,
                                      DefaultBackgroundColour};
inline const Setting AutoSave{QStringLiteral("AutoSave"), Form::Number, 0};
inline const Setting UndoLevels{QStringLiteral("Undo Levels"), Form::Number, 1, 1, 100};

// The new design size dialog.
inline const Setting DefHolesPerInch{QStringLiteral("DefHolesPerInch"), Form::Number, 14, 0, 1000};
inline const Setting DefStitchesX{QStringLiteral("DefStitchesX"), Form::Number, 200, 10, 999};
inline const Setting DefStitchesY{QStringLiteral("DefStitchesY"), Form::Number, 200, 10, 999};

// The picture import wizard.
inline const Setting HolesPerInch{QStringLiteral("HolesPerInch"), Form::Number, 14, 4, 80};
inline const Setting ImportMargin{QStringLiteral("ImportMargin"), Form::Rounded, 0, 0, 5};
inline const Setting StitchesX{QStringLiteral("StitchesX"), Form::Rounded, 140, 10, 999};
inline const Setting StitchesY{QStringLiteral("StitchesY"), Form::Rounded, 140, 10, 999};
inline const Setting Threads{QStringLiteral("Threads"), Form::Rounded, 50, 5, 90};
inline const Setting ThreadIndex{QStringLiteral("Thread Index"), Form::Rounded, 1, 0, 9};

// The print studio: the style and size list positions and its check boxes,
// stored under the boxes' names.
inline const Setting PrintStyle{QStringLiteral("Print Style"), Form::Position, 1, 0, 4};
inline const Setting PrintSize{QStringLiteral("Print Size"), Form::Position, 4, 0, 11};
inline const Setting OptPrintFull{QStringLiteral("optPrintfull"), Form::Position, 1, 0, 1};
inline const Setting OptPrintHalf{QStringLiteral("optPrintHalf"), Form::Position, 1, 0, 1};
inline const Setting OptPrintBack{QStringLiteral("optPrintBack"), Form::Position, 1, 0, 1};
inline const Setting OptPrintFrench{QStringLiteral("optPrintFrench"), Form::Position, 1, 0, 1};
inline const Setting OptPrintGrid{QStringLiteral("optPrintGrid"), Form::Position, 1, 0, 1};
inline const Setting OptCentre{QStringLiteral("optCentre"), Form::Position, 1, 0, 1};
inline const Setting OptPageBorder{QStringLiteral("optPageBorder"), Form::Position, 1, 0, 1};
inline const Setting OptFooter{QStringLiteral("optFooter"), Form::Position, 1, 0, 1};
inline const Setting OptKey{QStringLiteral("optKey"), Form::Position, 0, 0, 1};
inline const Setting OptHeader{QStringLiteral("optHeader"), Form::Position, 1, 0, 1};
inline const Setting OptFullKey{QStringLiteral("optFullKey"), Form::Position, 1, 0, 1};

// The frame gallery. The two colours are stored crosswise: the upper frame's
// colour under "LowerFrameColour" and the lower's under "UpperFrameColour".
inline const Setting UpperFrameColour{
    QStringLiteral("UpperFrameColour"), Form::Number, 15728640, Least32, Most32, true};
inline const Setting LowerFrameColour{
    QStringLiteral("LowerFrameColour"), Form::Number, 9437184, Least32, Most32, true};
inline const Setting ShadowDepth{
    QStringLiteral("ShadowDepth"), Form::Number, 2, Least32, Most32, true};
inline const Setting UpperBorder{QStringLiteral("UpperBorder"), Form::Number, 2, 0, 80, true};
inline const Setting LowerBorder{QStringLiteral("LowerBorder"), Form::Number, 4, 0, 100, true};
inline const Setting FrameShape{QStringLiteral("FrameShape"), Form::Text};

// The program the about box starts to show the system's information.
inline const Setting SystemInfoProgram{QStringLiteral("SystemInfoProgram"), Form::Path};

// "0PrevFiles" to "5PrevFiles": the recent charts, most recent first.
constexpr int PrevFilesCount = 6;
const Setting& prevFiles(int i);

// Every row above, for the checks that the names are distinct.
std::span<const Setting* const> table();

// The stored text, empty when absent.
QString text(const Setting& s);
void write(const Setting& s, const QString& text);

// A Number or Rounded row's value: the default when absent, else the stored
// number kept within the range.
double number(const Setting& s);
// number() truncated toward zero.
int32_t whole(const Setting& s);
// A Position row's value.
int position(const Setting& s);
// The Position rule for one text: a whole number in [low, high], without
// blanks before it; otherwise `fallback`.
int positionOf(const QString& text, int low, int high, int fallback);

// The number a text's leading characters form, blanks before it skipped; 0
// when it does not start with a number.
double decimalValue(const QString& text);

// A number from a file or a setting as a 32-bit integer: truncated toward
// zero, and kept within the type however large the text's number is.
int32_t toInt32(double value);

// Halves to the even neighbour; 0 for a value that is not finite.
int roundToEven(double value);

}  // namespace wz::settings
