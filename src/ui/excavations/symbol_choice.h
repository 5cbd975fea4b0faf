#pragma once

#include "model/entities/gl_point_symbols.h"

#include <QTimer>

#include <functional>

namespace kv {

/// The colour of the plan's symbols, and of a symbol chosen in a list.
inline constexpr SpacePoint kPlanSymbolColour{0, 0, 1};
inline constexpr SpacePoint kChosenSymbolColour{0.5f, 0.5f, 1};

/// The symbol of a point chosen in a list: once the view has come to it, drawn three times its size
/// in the choice colour for a moment, then as before. One symbol is chosen at a time. The symbols
/// belong to the plan, which says when they go (`forget`).
class SymbolChoice
{
public:
    /// How long a chosen symbol stays enlarged.
    static constexpr int kMilliseconds = 500;

    /// `redraw` makes the plan's views again after a symbol changed its size.
    explicit SymbolChoice(std::function<void()> redraw);
    ~SymbolChoice();
    SymbolChoice(const SymbolChoice&) = delete;
    SymbolChoice& operator=(const SymbolChoice&) = delete;

    /// `symbol` is chosen; an earlier choice is restored at once. It is enlarged by `arrive`.
    void choose(GLPointSymbolDB* symbol, float diameter);
    /// The view has come to the chosen symbol: it is enlarged until the moment is over.
    void arrive();
    /// The symbols went: nothing is left to enlarge or restore.
    void forget();
    /// A symbol is chosen and not yet restored.
    bool isPending() const { return waiting_ || enlarged_; }

private:
    void restore();

    std::function<void()> redraw_;
    /// Chosen, the view still on its way to it.
    GLPointSymbolDB* waiting_ = nullptr;
    /// Enlarged until the timer restores it.
    GLPointSymbolDB* enlarged_ = nullptr;
    float diameter_ = 0;
    QTimer timer_;
};

} // namespace kv
