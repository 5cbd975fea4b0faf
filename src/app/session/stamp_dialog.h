#pragma once

#include "constants/codes.h"

#include <QDialog>

class QLineEdit;

namespace kv {

struct IDBStamp;
class ISettings;

/// The three title blocks of the project's drawings (main, narrow and side stamp) as forms of boxed
/// cells with their captions in the report language. The form keeps nothing: what is typed into its
/// cells is gone when it closes, and the stamp store is neither read nor written.
class StampDialog : public QDialog
{
    Q_OBJECT

public:
    /// The host passes the open project's stamp store, the settings and no parent.
    StampDialog(IDBStamp* stamp, const ISettings* settings, QWidget* parent = nullptr);
    /// The form with the captions of `language`.
    explicit StampDialog(Language language, QWidget* parent = nullptr);

    Language language() const { return language_; }

private:
    void build();

    Language language_ = Language::Russian;
};

} // namespace kv
