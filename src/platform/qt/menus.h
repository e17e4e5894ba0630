// Qt menus mirroring MenuItem trees: a menu bar for a form's main menu and popup menus, rebuilt when items are
// inserted or deleted and updated when an item's caption, state or shortcut changes.
#pragma once

#include "platform/ui/menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

namespace qv::qtfe {

class MenuMirror : public QObject {
public:
    // Mirrors the sub-items of `root` into `bar` (a menu bar) or `menu` (a popup).
    MenuMirror(ui::MenuItem& root, QMenuBar* bar, QObject* parent);
    MenuMirror(ui::MenuItem& root, QMenu* menu, QObject* parent);
    ~MenuMirror() override;
    // The action of an item (nullptr when not shown).
    QAction* actionOf(const ui::MenuItem* item) const;

private:
    void observe(ui::MenuItem& item);
    void rebuild(ui::MenuItem& parent);
    void fill(ui::MenuItem& parent, QWidget* into);
    void update(ui::MenuItem& item);
    void onChange(ui::MenuItem& item, const ui::Change& c);
    void clearInto(QWidget* into);

    ui::MenuItem* root_;
    QPointer<QMenuBar> bar_;
    QPointer<QMenu> rootMenu_;
    std::map<ui::MenuItem*, int> observers_;
    std::map<ui::MenuItem*, QPointer<QAction>> actions_;
    std::map<ui::MenuItem*, QPointer<QMenu>> menus_;
    std::map<QWidget*, std::vector<QPointer<QObject>>> made_; // actions and submenus made per container
};

} // namespace qv::qtfe
