#pragma once

#include <QTreeWidget>

#include "host/configurator.h"

/// The plug-in and, below it, its forms with their images.
class FormTree : public QTreeWidget {
public:
    FormTree();

    /// Adds the forms of the open project and makes the first one current.
    void Fill(const Configurator& configurator);
    /// -1 when the current item is no form.
    int CurrentForm() const;
};
