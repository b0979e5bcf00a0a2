#pragma once
// Answers every modal dialog as soon as it shows, the way a child would: a button, Enter,
// Space, Escape or the close box, picked at random among the answers that keep the program
// running (never No, which ends it after the puzzle's question; never Escape where that means
// No). An answer that leaves the box open is followed by another.

#include <QObject>
#include <QPointer>
#include <map>
#include <random>
#include <string>

class QDialog;

class DialogAnswerer : public QObject
{
public:
    // With trace, each box's first line is printed as it shows.
    DialogAnswerer(std::mt19937_64& random, bool trace);
    ~DialogAnswerer() override;

    int Answered() const { return answered_; }
    // How many boxes showed each first line of text, digits as #.
    const std::map<std::string, int>& Seen() const { return seen_; }
    // Empty while every box was answered; else what went wrong.
    const std::string& Failure() const { return failure_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(const QPointer<QDialog>& dialog, int attempt);

    std::mt19937_64& random_;
    bool trace_;
    int answered_ = 0;
    std::map<std::string, int> seen_;
    std::string failure_;
};
