/*
 * Carries one symbol from waiting in `choose` to enlarged in `arrive` and back in `restore`, which
 * the timer or the next choice runs.
 */
#include "ui/excavations/symbol_choice.h"

namespace kv {

SymbolChoice::SymbolChoice(std::function<void()> redraw) : redraw_(std::move(redraw))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kMilliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] { restore(); });
}

SymbolChoice::~SymbolChoice()
{
    timer_.stop();
}

void SymbolChoice::choose(GLPointSymbolDB* symbol, float diameter)
{
    // Must come first: it gives the previous symbol back its size from the old `diameter_`.
    restore();
    waiting_ = symbol;
    diameter_ = diameter;
}

void SymbolChoice::arrive()
{
    if (!waiting_)
        return;
    enlarged_ = waiting_;
    waiting_ = nullptr;
    enlarged_->setSize(diameter_ * 3);
    enlarged_->setColor(kChosenSymbolColour);
    redraw_();
    timer_.start();
}

void SymbolChoice::forget()
{
    // The symbols themselves are not touched, as they may be gone.
    timer_.stop();
    waiting_ = nullptr;
    enlarged_ = nullptr;
}

void SymbolChoice::restore()
{
    timer_.stop();
    if (!enlarged_)
        return;
    enlarged_->setSize(diameter_);
    enlarged_->setColor(kPlanSymbolColour);
    enlarged_ = nullptr;
    redraw_();
}

} // namespace kv
