#pragma once

#include <QWidget>

namespace kv {

/// The legend of the ground-water table's side panel: each level kind's full name beside the symbol
/// the table shows for it. It only shows text.
class WaterConventions : public QWidget
{
    Q_OBJECT

public:
    explicit WaterConventions(QWidget* parent = nullptr);
};

} // namespace kv
